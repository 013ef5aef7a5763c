#include "app/replace_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace app {

namespace fs = std::filesystem;

namespace {

std::string errnoText() { return std::strerror(errno); }

// The process's umask, read without changing it (umask() would, for every thread).
mode_t currentUmask() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("Umask:"))
      return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
  return 022;
}

mode_t modeFor(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
  return 0666 & ~currentUmask();
}

// Temporary files are named by this prefix and six letters: short, so a
// name of 255 bytes still fits beside them, and known, so those a killed
// export left are found.
constexpr std::string_view kTempPrefix = ".tamrivo-";
constexpr size_t kTempLetters = 6;

// The temporary file, removed unless it was renamed into place. It is locked
// while it is written, so another export's clean-up leaves it alone.
class TempFile {
 public:
  explicit TempFile(const fs::path& folder)
      : path_((folder / (std::string(kTempPrefix) + std::string(kTempLetters, 'X'))).string()) {
    fd_ = ::mkstemp(path_.data());
    if (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0) {
      ::close(fd_);
      ::unlink(path_.c_str());
      fd_ = -1;
    }
  }
  ~TempFile() {
    if (fd_ >= 0) ::close(fd_);
    if (fd_ != kRenamed && !failedToCreate()) ::unlink(path_.c_str());
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  bool failedToCreate() const { return fd_ == -1; }
  int fd() const { return fd_; }
  const std::string& path() const { return path_; }
  // Closes the descriptor; a failed close is a failed write.
  bool close() {
    const int fd = fd_;
    // Set before closing, so the destructor never closes the same number again, even after a
    // failure.
    fd_ = kClosed;
    return ::close(fd) == 0;
  }
  void renamed() { fd_ = kRenamed; }

 private:
  // fd_ doubles as the state. mkstemp's failure is -1, so these need other negative values.
  static constexpr int kClosed = -2;
  static constexpr int kRenamed = -3;
  std::string path_;
  int fd_ = -1;
};

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // write may take only part: of 10 bytes with 6 taken, 4 remain for the next turn.
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

bool isTempName(const std::string& name) {
  return name.size() == kTempPrefix.size() + kTempLetters && name.starts_with(kTempPrefix);
}

// Temporary files of exports that were killed: regular files by our name that
// no running export holds locked. Checked through the descriptor opened, so
// only the file that was found unlocked is removed.
void removeLeftovers(const fs::path& folder) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!isTempName(it->path().filename().string())) continue;
    const int fd = ::open(it->path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) continue;
    struct stat held {
    }, named{};
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::lstat(it->path().c_str(), &named) == 0 && named.st_ino == held.st_ino &&
        named.st_dev == held.st_dev)
      ::unlink(it->path().c_str());
    ::close(fd);
  }
}

}  // namespace

tamrivo::Status replaceFile(const std::string& path, std::string_view bytes) {
  const fs::path target(path);
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return tamrivo::Fail(fmt::format("mkdir {}: {}", folder.string(), ec.message()));

  removeLeftovers(folder);
  TempFile temp(folder);
  if (temp.failedToCreate()) return tamrivo::Fail(fmt::format("open {}: {}", path, errnoText()));
  if (::fchmod(temp.fd(), modeFor(path)) != 0 || !writeAll(temp.fd(), bytes) ||
      ::fsync(temp.fd()) != 0)
    return tamrivo::Fail(fmt::format("write {}: {}", path, errnoText()));
  if (!temp.close()) return tamrivo::Fail(fmt::format("write {}: {}", path, errnoText()));
  if (::rename(temp.path().c_str(), path.c_str()) != 0)
    return tamrivo::Fail(fmt::format("rename {}: {}", path, errnoText()));
  temp.renamed();
  return {};
}

}  // namespace app
