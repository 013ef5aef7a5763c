#include "hebdate/parsing/jump.h"

#include <fmt/format.h>

#include <optional>
#include <string>
#include <vector>

#include "common/integer_text.h"
#include "common/white_space.h"
#include "hebdate/holidays/holiday_names.h"
#include "hebdate/parsing/numeral_reading.h"

namespace hebdate {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::optional<std::int64_t> leadingInt(std::string_view s) {
  auto v = tamrivo::readLeadingInteger(s);
  return v ? std::optional(v->value) : std::nullopt;
}

// A whole part of a numeric date; the last part may carry trailing text.
std::optional<std::int64_t> readPart(std::string_view part, bool trailingAllowed) {
  auto v = tamrivo::readLeadingInteger(tamrivo::trimSpace(part));
  if (!v || (!trailingAllowed && !v->rest.empty())) return std::nullopt;
  return v->value;
}

std::vector<std::string_view> split(std::string_view s, char sep) {
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    size_t at = s.find(sep, start);
    parts.push_back(
        s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

bool isLeapProleptic(std::int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

constexpr int kCivilMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr const char* kCivilMonthNames[] = {"January",   "February", "March",    "April",
                                            "May",       "June",     "July",     "August",
                                            "September", "October",  "November", "December"};

// Exactly YYYY-MM-DD, a valid date of the proleptic Gregorian calendar.
std::optional<GregorianDate> isoDate(std::string_view t) {
  if (t.size() != 10 || t[4] != '-' || t[7] != '-') return std::nullopt;
  for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (!isDigit(t[i])) return std::nullopt;
  auto num = [&](size_t at, size_t n) { return *leadingInt(t.substr(at, n)); };
  GregorianDate g{num(0, 4), num(5, 2), num(8, 2)};
  if (g.month < 1 || g.month > 12 || g.day < 1) return std::nullopt;
  std::int64_t len = kCivilMonthDays[g.month - 1] + (g.month == 2 && isLeapProleptic(g.year));
  if (g.day > len) return std::nullopt;
  return g;
}

// The days of a civil month: the British calendar was Julian, with a leap
// day every fourth year, up to 1752.
std::int64_t civilMonthDays(std::int64_t year, std::int64_t month) {
  const bool leap = year <= 1752 ? year % 4 == 0 : isLeapProleptic(year);
  return kCivilMonthDays[month - 1] + (month == 2 && leap);
}

// A numeric date names a real day, or the failure names the field that does not.
Result<JewishDate> civilDay(std::int64_t year, std::int64_t month, std::int64_t day) {
  if (month < 1 || month > 12)
    return tamrivo::Fail(fmt::format("no month {} in {}", month, year),
                         std::string(kJumpNoSuchMonth));
  if (day < 1 || day > civilMonthDays(year, month))
    return tamrivo::Fail(fmt::format("no day {} in {} {}", day, kCivilMonthNames[month - 1], year),
                         std::string(kJumpNoSuchDay));
  return GregorianToJewish(year, month, day);
}

// Day / month / year or year / month / day with one separator; nothing when
// the text does not read that way.
std::optional<Result<JewishDate>> numericDate(std::string_view t) {
  for (char sep : {'/', '.', '-'}) {
    auto parts = split(t, sep);
    if (parts.size() != 3) continue;
    auto a = readPart(parts[0], false), b = readPart(parts[1], false), c = readPart(parts[2], true);
    if (!a || !b || !c) continue;
    if (*c > 1500) return civilDay(*c, *b, *a);
    if (*a > 1500) return civilDay(*a, *b, *c);
  }
  return std::nullopt;
}

// A day or year in digits ("15", "5786") or in letters ("ט״ו", "תשפ״ו").
std::int64_t dayOf(std::string_view word) {
  if (auto n = leadingInt(word)) return *n;
  return readHebrewNumeral(word).value_or(0);
}

std::int64_t yearOf(std::string_view word) {
  if (auto n = leadingInt(word)) return *n;
  return readHebrewYear(word).value_or(0);
}

std::optional<JewishDate> hebrewWords(std::string_view t) {
  auto w = tamrivo::splitFields(t);
  if (w.size() < 3) return std::nullopt;
  const std::int64_t day = dayOf(w.front());
  const std::int64_t year = yearOf(w.back());
  if (year <= 4000 || day <= 0) return std::nullopt;
  std::string name(w[1]);
  for (size_t i = 2; i + 1 < w.size(); ++i) name += " " + std::string(w[i]);
  if (int m = monthFromName(name)) return JewishDate{year, m, day};
  if (auto m = leadingInt(w[1]); m && *m >= 1 && *m <= 13) return JewishDate{year, *m, day};
  return std::nullopt;
}

// A Hebrew date names a real day of its month, or the failure says which.
// The month stays as typed: month 13 of a common year is its Adar.
Result<JewishDate> hebrewDay(const JewishDate& typed) {
  auto date = normalizeJewish(typed.year, typed.month, 1);
  if (!date) return std::unexpected(date.error());
  if (typed.day > monthLength(date->year, date->month)) {
    const auto month = observance::englishMonthWord(date->month, isLeapYear(date->year));
    return tamrivo::Fail(fmt::format("no day {} in {} {}", typed.day, month, date->year),
                         std::string(kJumpNoSuchDay));
  }
  return typed;
}

}  // namespace

Result<JewishDate> ParseJump(std::string_view text) {
  std::string_view t = tamrivo::trimSpace(text);
  if (t.empty()) return tamrivo::Fail("empty date", std::string(kJumpEmpty));
  if (auto g = isoDate(t)) return GregorianToJewish(g->year, g->month, g->day);
  if (auto numeric = numericDate(t)) return *numeric;
  if (auto hebrew = hebrewWords(t)) return hebrewDay(*hebrew);
  return tamrivo::Fail("unrecognized date: " + std::string(text), std::string(kJumpUnrecognized));
}

}  // namespace hebdate
