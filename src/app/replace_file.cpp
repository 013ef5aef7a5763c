#include "app/replace_file.h"

#include <fcntl.h>
#include <fmt/format.h>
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

// The temporary file, removed unless it was renamed into place.
class TempFile {
 public:
  explicit TempFile(std::string pattern) : path_(std::move(pattern)) {
    fd_ = ::mkstemp(path_.data());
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
    fd_ = kClosed;
    return ::close(fd) == 0;
  }
  void renamed() { fd_ = kRenamed; }

 private:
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
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

tamrivo::Status replaceFile(const std::string& path, std::string_view bytes) {
  const fs::path target(path);
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return tamrivo::Fail(fmt::format("mkdir {}: {}", folder.string(), ec.message()));

  // Hidden, and named after its target, so a leftover says where it came from.
  TempFile temp((folder / ("." + target.filename().string() + ".XXXXXX")).string());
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
