#include "store/timestamp.h"

#include <date/date.h>

#include <regex>
#include <sstream>
#include <string>

namespace store {
namespace {

using namespace std::chrono;

// The shape of RFC 3339 as the store takes it: two-digit fields, a "T", optional
// fractional seconds, then "Z" or a numeric offset of at most 14:59, the most
// SQLite's date functions read (a larger one would be stored and then never
// found by a time query). The values (a real day of the month, hours below
// 24 ...) are date::parse's to check.
const std::regex& shape() {
  static const std::regex re(
      "([0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2})(?:\\.([0-9]+))?"
      "(Z|[+-](?:0[0-9]|1[0-4]):[0-5][0-9])");
  return re;
}

// The regex engine recurses per character, so a text of thousands of digits
// would exhaust the stack; no real timestamp comes near this length.
constexpr std::size_t kLongestText = 64;

// Digits after the full stop as nanoseconds; digits beyond the ninth are dropped.
nanoseconds fraction(std::string digits) {
  digits.resize(9, '0');
  return nanoseconds{std::stoll(digits)};
}

// The last moment SQLite's date functions can place, which compare stored texts.
// They round to the millisecond, so a fraction that rounds up past the last
// second is out of reach too.
constexpr sys_seconds kLastPlaceable =
    sys_days{year{9999} / December / 31} + hours(23) + minutes(59) + seconds(59);
constexpr nanoseconds kRoundsToNextSecond{999'500'000};

bool placeable(const Moment& m) {
  return m.seconds < kLastPlaceable ||
         (m.seconds == kLastPlaceable && m.fraction < kRoundsToNextSecond);
}

}  // namespace

std::optional<Timestamp> parseRfc3339(std::string_view text) {
  if (text.size() > kLongestText) return std::nullopt;
  std::match_results<std::string_view::const_iterator> m;
  if (!std::regex_match(text.begin(), text.end(), m, shape())) return std::nullopt;
  const std::string zone = m[3].str();
  std::istringstream in(m[1].str() + (zone == "Z" ? "+00:00" : zone));
  // Whole seconds and the fraction apart: nanosecond time points would not
  // reach the years before 1678 or after 2262 that a meeting may name.
  date::local_seconds local;
  minutes offset{0};
  in >> date::parse("%FT%T%Ez", local, offset);
  if (in.fail()) return std::nullopt;
  const Moment instant{sys_seconds{local.time_since_epoch()} - offset,
                       m[2].matched ? fraction(m[2].str()) : nanoseconds{0}};
  if (!placeable(instant)) return std::nullopt;
  const year_month_day date{floor<days>(sys_seconds{local.time_since_epoch()})};
  return Timestamp{.instant = instant,
                   .year = static_cast<int>(date.year()),
                   .month = static_cast<unsigned>(date.month()),
                   .day = static_cast<unsigned>(date.day())};
}

}  // namespace store
