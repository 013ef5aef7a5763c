// The installation identifier: a small file, read without a lock (two first
// calls at once may both write; the last one renamed into place stays).

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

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

// What is at the identifier's path: a usable identifier, nothing, or
// something that must not be used (named in `refused`).
struct Stored {
  std::optional<std::string> text;
  std::string refused;
};

// Never follows a link and never waits on a FIFO or a device: only a regular
// file of identifier size is read. Read through the descriptor that was
// opened, so the mode narrowed is that of the file read; one left readable by
// others is made owner-only.
Stored readStored(const fs::path& file) {
  Fd f{::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK)};
  if (f.fd < 0) {
    if (errno == ENOENT) return {};
    return {std::nullopt, errno == ELOOP ? "a symbolic link" : std::strerror(errno)};
  }
  struct stat st {};
  if (::fstat(f.fd, &st) != 0) return {std::nullopt, std::strerror(errno)};
  if (!S_ISREG(st.st_mode)) return {std::nullopt, "not a regular file"};
  if (st.st_size > static_cast<off_t>(kMaxRead))
    return {std::nullopt, fmt::format("{} bytes, more than an identifier", st.st_size)};
  std::string text(kMaxRead, '\0');
  const ssize_t n = ::read(f.fd, text.data(), text.size());
  if (n < 0) return {std::nullopt, std::strerror(errno)};
  text.resize(static_cast<size_t>(n));
  if ((st.st_mode & 077) != 0) (void)::fchmod(f.fd, st.st_mode & 0700);
  return {std::move(text), {}};
}

bool writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    text.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// Written beside the file (rw for the owner only, as mkstemp makes it) and
// renamed over it: whatever was at the path, a link or a FIFO included, is
// replaced without being opened.
bool writePrivate(const fs::path& file, std::string_view text) {
  std::string temp = file.string() + ".XXXXXX";
  Fd f{::mkstemp(temp.data())};
  if (f.fd < 0) return false;
  const bool written = writeAll(f.fd, text) && ::close(std::exchange(f.fd, -1)) == 0 &&
                       ::rename(temp.c_str(), file.c_str()) == 0;
  if (!written) ::unlink(temp.c_str());
  return written;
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
  const Stored stored = readStored(file);
  if (stored.text) {
    const std::string id(tamrivo::trimSpace(*stored.text));
    if (!id.empty()) return id;
  }
  if (!stored.refused.empty())
    fmt::print(stderr, "feed: {} is unusable ({}); a new installation identifier replaces it\n",
               file.string(), stored.refused);
  std::string id = newSerialID();
  (void)writePrivate(file, id + "\n");  // unwritable: a new one is made next time
  return id;
}

}  // namespace feed
