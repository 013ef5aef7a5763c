#pragma once

// Instants in the store's queries. Stored times are texts in any RFC 3339
// offset; SQLite's julianday() reads each as an instant, to the millisecond.
// Bounds are bound as the same number, computed as julianday() computes it, so
// a stored moment equal to a bound compares equal.

#include <chrono>

namespace store {

using Millis = std::chrono::sys_time<std::chrono::milliseconds>;

inline double julianDay(Millis t) {
  // julianday() counts whole milliseconds from the Julian day epoch and
  // divides them by the milliseconds of a day.
  constexpr std::int64_t kUnixEpochMillis = 210'866'760'000'000;
  return static_cast<double>(t.time_since_epoch().count() + kUnixEpochMillis) / 86'400'000.0;
}

// The millisecond a moment falls in, and the first millisecond not before it:
// "not after t" is "not after floor(t)", "not before t" is "not before ceil(t)".
inline double julianDayFloor(std::chrono::system_clock::time_point t) {
  return julianDay(std::chrono::floor<std::chrono::milliseconds>(t));
}
inline double julianDayCeil(std::chrono::system_clock::time_point t) {
  return julianDay(std::chrono::ceil<std::chrono::milliseconds>(t));
}

}  // namespace store
