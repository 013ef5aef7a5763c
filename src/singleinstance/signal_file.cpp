/*
 * Asks the running copy to show its window by rewriting the signal file in the configuration
 * folder. The watcher goes by the file's modification time, so the timestamp written is not what
 * triggers it.
 */
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <string>

#include "singleinstance/singleinstance.h"

namespace singleinstance {

namespace {

// Local time in RFC 3339 form with up to nine fraction digits, trailing zeros dropped.
std::string localTimestamp() {
  timespec ts{};
  ::clock_gettime(CLOCK_REALTIME, &ts);
  tm local{};
  ::localtime_r(&ts.tv_sec, &local);
  char base[32];
  std::strftime(base, sizeof base, "%Y-%m-%dT%H:%M:%S", &local);
  // Padding to nine digits keeps the leading zeros: 5000000 ns becomes "005000000", then "005". A
  // whole second leaves nothing, and the dot is dropped too.
  std::string frac = fmt::format("{:09d}", ts.tv_nsec);
  while (!frac.empty() && frac.back() == '0') frac.pop_back();
  long off = local.tm_gmtoff;
  // An offset of -12600 seconds gives "-03:30"; the sign is written apart because the divisions
  // use the absolute value.
  std::string zone = off == 0 ? "Z"
                              : fmt::format("{}{:02d}:{:02d}", off < 0 ? '-' : '+',
                                            std::labs(off) / 3600, std::labs(off) % 3600 / 60);
  return std::string(base) + (frac.empty() ? "" : "." + frac) + zone;
}

}  // namespace

Status SignalShow(const ConfigDirFunc& configDir) {
  if (!configDir) return tamrivo::Fail("singleinstance: ConfigDirFunc is required");
  auto dir = configDir();
  if (!dir) return std::unexpected(dir.error());
  auto path = *dir / kSignalFile;
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return tamrivo::Fail(fmt::format("open {}: {}", path.string(), std::strerror(errno)));
  std::string text = localTimestamp();
  ssize_t n = ::write(fd, text.data(), text.size());
  // errno is saved before close, which could overwrite it.
  int err = errno;
  ::close(fd);
  if (n != static_cast<ssize_t>(text.size()))
    return tamrivo::Fail(fmt::format("write {}: {}", path.string(), std::strerror(err)));
  return {};
}

}  // namespace singleinstance
