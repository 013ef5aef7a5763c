// The installation identifier: a small file, read without a lock (two first
// calls at once may both write; the last one stays).

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "common/white_space.h"
#include "feed/feed.h"
#include "paths/paths.h"
#include "publisher/build_settings.h"

namespace feed {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// Far more than an identifier needs; a stray large file is not read whole.
constexpr size_t kMaxRead = 4096;

struct Fd {
  int fd;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

// Read through the descriptor that was opened, so the mode narrowed is that
// of the file read; one left readable by others is made owner-only.
std::optional<std::string> readSmall(const fs::path& file) {
  Fd f{::open(file.c_str(), O_RDONLY | O_CLOEXEC)};
  if (f.fd < 0) return std::nullopt;
  std::string text(kMaxRead, '\0');
  const ssize_t n = ::read(f.fd, text.data(), text.size());
  if (n < 0) return std::nullopt;
  text.resize(static_cast<size_t>(n));
  struct stat st {};
  if (::fstat(f.fd, &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 077) != 0)
    (void)::fchmod(f.fd, st.st_mode & 0700);
  return text;
}

// Created rw for the owner only; an older blank file keeps its content no
// longer than this write, and its mode is narrowed too.
bool writePrivate(const fs::path& file, std::string_view text) {
  Fd f{::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600)};
  if (f.fd < 0 || ::fchmod(f.fd, 0600) != 0) return false;
  while (!text.empty()) {
    const ssize_t n = ::write(f.fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    text.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

std::string newSerialID() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  unsigned char bytes[4];
  std::string letters;
  if (getrandom(bytes, sizeof bytes, 0) == static_cast<ssize_t>(sizeof bytes)) {
    for (unsigned char b : bytes) letters += kLetters[b % 26];
  } else {
    // No random source: the lowest base-26 digits of the time, lowest first.
    auto ns = static_cast<unsigned long long>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    for (int i = 0; i < 4; ++i, ns /= 26) letters += kLetters[ns % 26];
  }
  return fmt::format("{}-{}", letters,
                     std::chrono::duration_cast<std::chrono::seconds>(now).count());
}

std::string loadOrCreateInstanceID(std::string_view appID, std::string_view folder) {
  const std::string app(tamrivo::trimSpace(appID));
  fs::path dir(std::string(tamrivo::trimSpace(folder)));
  if (dir.empty()) {
    auto base = paths::UserConfigDir();
    if (!base || base->empty()) return newSerialID();
    dir = *base / (std::string(publisher::kInstanceFolderPrefix) + (app.empty() ? "app" : app));
  }
  if (!paths::MakeFolders(dir)) return newSerialID();
  const fs::path file = dir / "instance.id";
  if (auto stored = readSmall(file)) {
    const std::string id(tamrivo::trimSpace(*stored));
    if (!id.empty()) return id;
  }
  std::string id = newSerialID();
  (void)writePrivate(file, id + "\n");  // unwritable: a new one is made next time
  return id;
}

}  // namespace feed
