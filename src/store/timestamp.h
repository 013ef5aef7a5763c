#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

namespace store {

// An instant as whole seconds and a fraction: nanosecond time points would not
// reach the years before 1678 or after 2262 that a meeting may name.
struct Moment {
  std::chrono::sys_seconds seconds;
  std::chrono::nanoseconds fraction{0};
  auto operator<=>(const Moment&) const = default;
};

// A timestamp text read as RFC 3339: "YYYY-MM-DDTHH:MM:SS", optional fractional
// seconds, then "Z" or "+HH:MM"/"-HH:MM".
struct Timestamp {
  Moment instant;
  // The calendar date as written, in the text's own offset.
  std::int64_t year = 0, month = 0, day = 0;
};

std::optional<Timestamp> parseRfc3339(std::string_view text);

}  // namespace store
