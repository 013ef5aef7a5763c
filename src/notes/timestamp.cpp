#include "notes/timestamp.h"

namespace notes {
namespace {

using namespace std::chrono;

// Reads exactly n decimal digits at pos.
std::optional<int> digits(std::string_view s, std::size_t pos, std::size_t n) {
  if (pos + n > s.size()) return std::nullopt;
  int v = 0;
  for (std::size_t i = pos; i < pos + n; ++i) {
    if (s[i] < '0' || s[i] > '9') return std::nullopt;
    v = v * 10 + (s[i] - '0');
  }
  return v;
}

bool at(std::string_view s, std::size_t pos, char c) { return pos < s.size() && s[pos] == c; }

// Fractional seconds after the full stop at pos: one digit or more; digits
// beyond nanoseconds are read and dropped. Advances pos past them.
std::optional<nanoseconds> fraction(std::string_view s, std::size_t& pos) {
  if (!at(s, pos, '.')) return nanoseconds{0};
  std::size_t i = pos + 1;
  std::int64_t ns = 0, scale = 100'000'000;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
    ns += (s[i] - '0') * scale;
    scale /= 10;
    ++i;
  }
  if (i == pos + 1) return std::nullopt;
  pos = i;
  return nanoseconds{ns};
}

// "Z" or a signed "HH:MM" that ends the text.
std::optional<minutes> offset(std::string_view s, std::size_t pos) {
  if (at(s, pos, 'Z')) return pos + 1 == s.size() ? std::optional(minutes{0}) : std::nullopt;
  if (!at(s, pos, '+') && !at(s, pos, '-')) return std::nullopt;
  auto h = digits(s, pos + 1, 2), m = digits(s, pos + 4, 2);
  if (!h || !at(s, pos + 3, ':') || !m || pos + 6 != s.size() || *h > 23 || *m > 59)
    return std::nullopt;
  minutes off = hours(*h) + minutes(*m);
  return s[pos] == '-' ? -off : off;
}

}  // namespace

std::optional<Timestamp> parseRfc3339(std::string_view s) {
  auto y = digits(s, 0, 4), mo = digits(s, 5, 2), d = digits(s, 8, 2);
  auto h = digits(s, 11, 2), mi = digits(s, 14, 2), se = digits(s, 17, 2);
  if (!y || !mo || !d || !h || !mi || !se) return std::nullopt;
  if (!at(s, 4, '-') || !at(s, 7, '-') || !at(s, 10, 'T') || !at(s, 13, ':') || !at(s, 16, ':'))
    return std::nullopt;
  const year_month_day date{year{*y}, month{static_cast<unsigned>(*mo)},
                            day{static_cast<unsigned>(*d)}};
  if (!date.ok() || *h > 23 || *mi > 59 || *se > 59) return std::nullopt;
  std::size_t pos = 19;
  auto frac = fraction(s, pos);
  if (!frac) return std::nullopt;
  auto off = offset(s, pos);
  if (!off) return std::nullopt;
  const sys_seconds local = sys_days{date} + hours(*h) + minutes(*mi) + seconds(*se);
  return Timestamp{.instant = {local - *off, *frac}, .year = *y, .month = *mo, .day = *d};
}

}  // namespace notes
