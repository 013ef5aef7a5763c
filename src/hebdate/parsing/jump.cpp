#include "hebdate/parsing/jump.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/integer_text.h"
#include "common/white_space.h"
#include "hebdate/hebrew_points.h"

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

// Exactly YYYY-MM-DD, a valid date of the proleptic Gregorian calendar.
std::optional<GregorianDate> isoDate(std::string_view t) {
  if (t.size() != 10 || t[4] != '-' || t[7] != '-') return std::nullopt;
  for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (!isDigit(t[i])) return std::nullopt;
  auto num = [&](size_t at, size_t n) { return *leadingInt(t.substr(at, n)); };
  GregorianDate g{num(0, 4), num(5, 2), num(8, 2)};
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (g.month < 1 || g.month > 12 || g.day < 1) return std::nullopt;
  std::int64_t len = kDays[g.month - 1] + (g.month == 2 && isLeapProleptic(g.year) ? 1 : 0);
  if (g.day > len) return std::nullopt;
  return g;
}

// The first two code points, ASCII letters lower-cased.
std::pair<UChar32, UChar32> firstTwo(std::string_view s) {
  UChar32 cp[2] = {0, 0};
  int32_t i = 0, n = static_cast<int32_t>(s.size());
  for (int k = 0; k < 2 && i < n; ++k) {
    UChar32 c;
    U8_NEXT(s.data(), i, n, c);
    cp[k] = (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c;
  }
  return {cp[0], cp[1]};
}

// A regular expression searched in a whole month name.
class NamePattern {
 public:
  explicit NamePattern(const char* pattern) {
    UErrorCode status = U_ZERO_ERROR;
    UParseError pe;
    pattern_.reset(icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(pattern), pe, status));
  }

  bool foundIn(std::string_view name) const {
    if (!pattern_) return false;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> m(
        pattern_->matcher(icu::UnicodeString::fromUTF8(name), status));
    return U_SUCCESS(status) && m->find();
  }

 private:
  std::unique_ptr<icu::RegexPattern> pattern_;
};

int adarRule(std::string_view name) {
  // "Sheni" ends like "I" but means the second Adar, as "Bet", "II", "ב׳"
  // and "שני" do.
  static const NamePattern second("(?i)\\s(sheni|bet|ii|ב|שני)[׳'’]?$");
  // "א'" typed with an apostrophe means the first, as "א׳" does.
  static const NamePattern firstWithApostrophe("\\sא['’]$");
  // The rule every other name has always been read by: a name ending in "1",
  // "a", "א" or a letter and "i" (so "I" but not "II") is the first Adar.
  static const NamePattern first("(?i)(1|[^i]i|a|א)(׳?)$");
  if (second.foundIn(name)) return 13;
  if (firstWithApostrophe.foundIn(name) || first.foundIn(name)) return 12;
  return 13;
}

// The month a name spells from its first two letters, or 0.
int monthFromSpelling(std::string_view name) {
  auto [a, b] = firstTwo(name);
  switch (a) {
    case 'a':
      return b == 'd' ? adarRule(name) : b == 'v' ? 5 : 0;
    case 'c':
    case U'ח':
      return 8;
    case 'e':
      return 6;
    case 'k':
    case U'כ':
      return 9;
    case 'n':
      return b != 'o' ? 1 : 0;
    case U'נ':
      return 1;
    case 's':
      return b == 'h' ? 11 : b == 'i' ? 3 : 0;
    case U'ש':
      return 11;
    case 't':
      return b == 'a' ? 4 : b == 'e' ? 10 : b == 'i' ? 7 : 0;
    case U'ט':
      return 10;
    case 'i':
      return 2;
    case U'א':
      return b == U'ב' ? 5 : b == U'ד' ? adarRule(name) : b == U'י' ? 2 : b == U'ל' ? 6 : 0;
    case U'ס':
      return 3;
    case U'ת':
      return b == U'מ' ? 4 : b == U'ש' ? 7 : 0;
    default:
      return 0;
  }
}

constexpr std::string_view kInPrefix = "ב";

}  // namespace

int monthFromName(std::string_view name) {
  // Points are dropped first: "אֲדָר" is read as "אדר".
  const std::string bare = withoutHebrewPoints(name);
  if (int m = monthFromSpelling(bare)) return m;
  // "בניסן": the month with the prefix "in", as a date is written in Hebrew.
  // No month's name starts with that letter, so nothing else is read anew.
  if (bare.starts_with(kInPrefix))
    return monthFromSpelling(std::string_view(bare).substr(kInPrefix.size()));
  return 0;
}

namespace {

// Day / month / year or year / month / day with one separator; nothing when
// the text does not read that way.
std::optional<Result<JewishDate>> numericDate(std::string_view t) {
  for (char sep : {'/', '.', '-'}) {
    auto parts = split(t, sep);
    if (parts.size() != 3) continue;
    auto a = readPart(parts[0], false), b = readPart(parts[1], false), c = readPart(parts[2], true);
    if (!a || !b || !c) continue;
    if (*c > 1500) return GregorianToJewish(*c, *b, *a);
    if (*a > 1500) return GregorianToJewish(*a, *b, *c);
  }
  return std::nullopt;
}

std::optional<JewishDate> hebrewWords(std::string_view t) {
  auto w = tamrivo::splitFields(t);
  if (w.size() < 3) return std::nullopt;
  std::int64_t day = leadingInt(w.front()).value_or(0);
  std::int64_t year = leadingInt(w.back()).value_or(0);
  if (year <= 4000 || day <= 0) return std::nullopt;
  std::string name(w[1]);
  for (size_t i = 2; i + 1 < w.size(); ++i) name += " " + std::string(w[i]);
  if (int m = monthFromName(name)) return JewishDate{year, m, day};
  if (auto m = leadingInt(w[1]); m && *m >= 1 && *m <= 13) return JewishDate{year, *m, day};
  return std::nullopt;
}

}  // namespace

Result<JewishDate> ParseJump(std::string_view text) {
  std::string_view t = tamrivo::trimSpace(text);
  if (t.empty()) return tamrivo::Fail("empty date");
  if (auto g = isoDate(t)) return GregorianToJewish(g->year, g->month, g->day);
  if (auto numeric = numericDate(t)) return *numeric;
  if (auto hebrew = hebrewWords(t)) return *hebrew;
  return tamrivo::Fail("unrecognized date: " + std::string(text));
}

}  // namespace hebdate
