#include "notes/timestamp.h"

#include <regex>
#include <sstream>
#include <string>

#include <date/date.h>

namespace notes {
namespace {

using namespace std::chrono;

// The shape of RFC 3339 as the store takes it: two-digit fields, a "T", optional
// fractional seconds, then "Z" or a numeric offset within a day. The values
// (a real day of the month, hours below 24 ...) are date::parse's to check.
const std::regex& shape() {
  static const std::regex re(
      "([0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2})(?:\\.([0-9]+))?"
      "(Z|[+-](?:[01][0-9]|2[0-3]):[0-5][0-9])");
  return re;
}

// Digits after the full stop as nanoseconds; digits beyond the ninth are dropped.
nanoseconds fraction(std::string digits) {
  digits.resize(9, '0');
  return nanoseconds{std::stoll(digits)};
}

// The last moment SQLite's date functions can place, which compare stored texts.
constexpr sys_seconds kLastPlaceable = sys_days{year{9999} / December / 31} + hours(23) +
                                       minutes(59) + seconds(59);

}  // namespace

std::optional<Timestamp> parseRfc3339(std::string_view text) {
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
  if (instant.seconds > kLastPlaceable) return std::nullopt;
  const year_month_day date{floor<days>(sys_seconds{local.time_since_epoch()})};
  return Timestamp{.instant = instant,
                   .year = static_cast<int>(date.year()),
                   .month = static_cast<unsigned>(date.month()),
                   .day = static_cast<unsigned>(date.day())};
}

}  // namespace notes
