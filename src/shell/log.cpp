/*
 * Stamps a message with the local time and writes it to standard error under one process-wide
 * mutex.
 */
#include "shell/log.h"

#include <cstdio>
#include <ctime>
#include <mutex>

namespace shell {

void LogLine(std::string_view message) {
  static std::mutex mu;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y/%m/%d %H:%M:%S", &local);
  std::lock_guard lock(mu);
  // The explicit length is needed because a string_view need not be null-terminated.
  std::fprintf(stderr, "%s %.*s\n", stamp, static_cast<int>(message.size()), message.data());
  std::fflush(stderr);
}

}  // namespace shell
