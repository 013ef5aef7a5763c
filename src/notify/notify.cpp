/*
 * Shows desktop notifications through the platform's deliver, using an identity, icon and launcher
 * id kept in one process-wide state. The first Init fixes the identity and the icon, and Toast
 * runs Init itself, so no separate call is required beforehand. A failed delivery is written to
 * stderr and not reported to the caller.
 */
#include "notify/notify.h"

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "common/html_escape.h"
#include "common/white_space.h"
#include "notify/delivery.h"

namespace notify {
namespace {

// Relies on Linux's /proc; an empty path means the link could not be read.
std::filesystem::path executableDir() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe.parent_path();
}

// Set once by the first Init, read-only afterwards.
struct ModuleState {
  std::once_flag once;
  std::string identity;
  std::string iconPath;
  std::string desktopEntry;  // written before any notification thread starts
};

// Built on first use, so it does not depend on the order in which other static objects are
// initialized.
ModuleState& state() {
  static ModuleState s;
  return s;
}

}  // namespace

// Takes no lock, so it must not run alongside a Toast. Toast reads the value on each call, so it
// may be set before or after Init.
void SetDesktopEntry(std::string_view id) { state().desktopEntry = tamrivo::trimSpace(id); }

void Init(std::string_view identity, std::string_view iconPath) {
  auto& s = state();
  // Later calls leave the state alone, even with other arguments; threads arriving during the
  // first call wait until it is done.
  std::call_once(s.once, [&] {
    s.identity = tamrivo::trimSpace(identity);
    if (s.identity.empty()) s.identity = "Desktop App";
    s.iconPath = tamrivo::trimSpace(iconPath);
    if (s.iconPath.empty()) {
      std::error_code ec;
      auto beside = executableDir() / "appicon.png";
      // With an empty directory, `beside` would be the bare file name and would be looked up in
      // the current directory.
      if (!executableDir().empty() && std::filesystem::exists(beside, ec))
        s.iconPath = beside.string();
    }
    initPlatform(s.identity, s.iconPath);
  });
}

std::string Identity() { return state().identity; }
std::string IconPath() { return state().iconPath; }

void Toast(std::string_view identity, std::string_view iconPath, std::string_view title,
           std::string_view text) {
  Toast(identity, iconPath, Content{.title = std::string(title), .text = std::string(text)});
}

void Toast(std::string_view identity, std::string_view iconPath, const Content& content) {
  Init(identity, iconPath);
  std::string id(tamrivo::trimSpace(identity));
  // The identity given here applies to this one toast, whereas `iconPath` has an effect only if
  // this call is the one that initializes the state.
  if (id.empty()) id = state().identity;
  // The message mostly holds views into `id`, `content` and the state, so they must stay alive
  // until deliver returns.
  if (auto r = deliver({.identity = id,
                        .title = content.title,
                        .text = content.text,
                        .iconPath = state().iconPath,
                        .desktopEntry = state().desktopEntry,
                        .actions = content.actions,
                        .onAction = content.onAction});
      !r) {
    std::fprintf(stderr, "notify toast: %s\n", r.error().message.c_str());
    std::fflush(stderr);
  }
}

std::string buildToastXML(std::string_view title, std::string_view text,
                          std::string_view iconPath) {
  // The path goes inside a quoted attribute, so it is escaped like the texts. Without an icon the
  // placeholder leaves only a line of blanks.
  std::string icon = iconPath.empty()
                         ? ""
                         : fmt::format("<image placement=\"appLogoOverride\" src=\"{}\"/>",
                                       tamrivo::escapeHTML(iconPath));
  return fmt::format(
      "<toast duration=\"long\">\n"
      "  <visual>\n"
      "    <binding template=\"ToastGeneric\">\n"
      "      {}\n"
      "      <text>{}</text>\n"
      "      <text>{}</text>\n"
      "    </binding>\n"
      "  </visual>\n"
      "  <audio src=\"ms-winsoundevent:Notification.Default\"/>\n"
      "</toast>",
      icon, tamrivo::escapeHTML(title), tamrivo::escapeHTML(text));
}

}  // namespace notify
