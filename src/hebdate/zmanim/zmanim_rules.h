#pragma once

// The minute rules applied to a sunset: candle lighting drops the sunset's
// seconds, havdalah rounds them to the nearest minute first.

#include <chrono>
#include <cstdint>

namespace hebdate {

template <class Duration>
std::chrono::sys_time<std::chrono::minutes> candleLightingAt(std::chrono::sys_time<Duration> sunset,
                                                             std::int64_t candleMinutes) {
  return std::chrono::floor<std::chrono::minutes>(sunset) - std::chrono::minutes{candleMinutes};
}

template <class Duration>
std::chrono::sys_time<std::chrono::minutes> havdalahAt(std::chrono::sys_time<Duration> sunset,
                                                       std::int64_t afterMinutes) {
  using namespace std::chrono;
  auto minute = floor<minutes>(sunset);
  if (sunset - minute >= seconds{30}) minute += minutes{1};
  return minute + minutes{afterMinutes};
}

}  // namespace hebdate
