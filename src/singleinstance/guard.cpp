#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "singleinstance/singleinstance.h"

namespace singleinstance {

namespace {

// The lock lives per login session: $XDG_RUNTIME_DIR, else the configuration folder.
Result<std::filesystem::path> lockFolder(const ConfigDirFunc& configDir) {
  if (const char* rt = std::getenv("XDG_RUNTIME_DIR"); rt && *rt) return std::filesystem::path(rt);
  if (!configDir) return tamrivo::Fail("singleinstance: ConfigDirFunc is required");
  return configDir();
}

// The name becomes a file name, so it may not reach outside its folder.
bool validName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

}  // namespace

bool IsAlreadyRunning(const tamrivo::Error& e) { return e.message == kAlreadyRunning; }

Result<ReleaseFunc> Acquire(std::string_view name, const ConfigDirFunc& configDir,
                            WhenRunning whenRunning) {
  if (!validName(name))
    return tamrivo::Fail(fmt::format("singleinstance: invalid guard name {:?}", name));
  auto folder = lockFolder(configDir);
  if (!folder) return std::unexpected(folder.error());
  auto path = *folder / std::string(name);
  // Close-on-exec: a browser or viewer we launch must not inherit the guard.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return tamrivo::Fail(fmt::format("open {}: {}", path.string(), std::strerror(errno)));
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) {
      if (whenRunning == WhenRunning::Show) (void)SignalShow(configDir);
      return tamrivo::Fail(std::string(kAlreadyRunning));
    }
    return tamrivo::Fail(fmt::format("flock {}: {}", path.string(), std::strerror(err)));
  }
  return ReleaseFunc([fd, done = std::make_shared<bool>(false)] {
    if (*done) return;
    *done = true;
    ::flock(fd, LOCK_UN);
    ::close(fd);
  });
}

}  // namespace singleinstance
