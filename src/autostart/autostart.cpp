#include "autostart/autostart.h"

#include <fmt/format.h>
#include <unistd.h>

#include <fstream>
#include <system_error>

namespace autostart {
namespace {

// The path quoted as a desktop entry's Exec takes an argument: inside the
// quotes '"', '`', '$' and the backslash are escaped with a backslash, and "%" is
// doubled since it starts a field code. The file's own string escapes then
// double every backslash.
std::string execArgument(const std::string& arg) {
  std::string quoted = "\"";
  for (char c : arg) {
    if (c == '%') quoted += '%';
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
  }
  quoted += '"';
  std::string out;
  for (char c : quoted) out += c == '\\' ? std::string("\\\\") : std::string(1, c);
  return out;
}

}  // namespace

std::filesystem::path EntryPath(const std::filesystem::path& configHome) {
  return configHome / "autostart" / "tamrivo.desktop";
}

std::string EntryText(const Entry& e) {
  std::string text = fmt::format(
      "[Desktop Entry]\n"
      "Type=Application\n"
      "Name={}\n"
      "Exec={} {}\n"
      "Terminal=false\n"
      "NoDisplay=true\n"
      "X-GNOME-Autostart-enabled=true\n",
      e.name, execArgument(e.executable.string()), kHiddenArgument);
  if (!e.icon.empty()) text += fmt::format("Icon={}\n", e.icon);
  return text;
}

tamrivo::Status Enable(const std::filesystem::path& configHome, const Entry& entry) {
  const auto path = EntryPath(configHome);
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  if (ec)
    return tamrivo::Fail(
        fmt::format("autostart: cannot create {}: {}", path.parent_path().string(), ec.message()));
  // Written beside and renamed over, so the session never reads half an entry.
  auto temp = path;
  temp += fmt::format(".{}.tmp", getpid());
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << EntryText(entry);
    out.close();
    if (!out) {
      std::filesystem::remove(temp, ec);
      return tamrivo::Fail(fmt::format("autostart: cannot write {}", temp.string()));
    }
  }
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    return tamrivo::Fail(
        fmt::format("autostart: cannot write {}: {}", path.string(), ec.message()));
  }
  return {};
}

tamrivo::Status Disable(const std::filesystem::path& configHome) {
  std::error_code ec;
  std::filesystem::remove(EntryPath(configHome), ec);
  if (ec)
    return tamrivo::Fail(fmt::format("autostart: cannot remove {}: {}",
                                     EntryPath(configHome).string(), ec.message()));
  return {};
}

}  // namespace autostart
