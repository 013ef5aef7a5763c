#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

namespace notes {

// A timestamp text read as RFC 3339: "YYYY-MM-DDTHH:MM:SS", optional fractional
// seconds, then "Z" or "+HH:MM"/"-HH:MM".
struct Timestamp {
  std::chrono::sys_time<std::chrono::nanoseconds> instant;
  // The calendar date as written, in the text's own offset.
  std::int64_t year = 0, month = 0, day = 0;
};

std::optional<Timestamp> parseRfc3339(std::string_view text);

}  // namespace notes
