#include "hebdate/views/year_summary.h"

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "common/ascii.h"
#include "common/record_json.h"
#include "common/white_space.h"
#include "hebdate/hebrew_points.h"
#include "hebdate/holidays/holiday_aliases.h"
#include "hebdate/views/week_rows.h"

namespace hebdate {
namespace {

Result<YearMonthSummary> summarizeMonth(std::int64_t year, std::int64_t month,
                                        const Result<JewishDate>& today) {
  auto first = fixedFromJewish(year, month, 1);
  if (!first) return std::unexpected(first.error());
  std::int64_t n = monthLength(year, month);
  YearMonthSummary s;
  s.month = month;
  s.monthNameHe = hebrewMonthName(year, month);
  s.days = n;
  s.gregorianFrom = gregorianFromFixed(*first);
  s.gregorianTo = gregorianFromFixed(*first + n - 1);

  std::vector<YearDayCell> cells(static_cast<size_t>(weekdayOf(*first)));
  for (std::int64_t j = 1; j <= n; ++j) {
    std::int64_t fixed = *first + j - 1;
    GregorianDate g = gregorianFromFixed(fixed);
    cells.push_back({.day = j,
                     .dayLetters = hebrewNumeral(j),
                     .gregDay = g.day,
                     .gregMonth = g.month,
                     .inMonth = true,
                     .isToday = today && *today == JewishDate{year, month, j},
                     .isShabbat = weekdayOf(fixed) == 6});
  }
  s.weeks = weekRows(std::move(cells));
  return s;
}

// Lower-cases ASCII letters only, as the holiday names are matched.
std::string lowerAscii(std::string_view s) { return tamrivo::asciiLower(s); }

// What a query and an alias are compared in: lower case, no points, the
// spelling folded and the quotes dropped ("Tisha B'Av" as "tisha bav").
std::string searchForm(std::string_view s) {
  return foldedHebrewSpelling(withoutHebrewPoints(lowerAscii(s)));
}

// The aliases a query names: those whose spelling contains it. A query
// shorter than three bytes names none, or "a" would find every alias.
std::vector<const observance::HolidayAlias*> aliasesNamed(std::string_view form) {
  static const auto forms = [] {
    std::vector<std::string> out;
    for (const auto& a : observance::holidayAliases()) out.push_back(searchForm(a.spelling));
    return out;
  }();
  std::vector<const observance::HolidayAlias*> named;
  if (form.size() < 3) return named;
  const auto aliases = observance::holidayAliases();
  for (std::size_t i = 0; i < aliases.size(); ++i)
    if (forms[i].find(form) != std::string::npos) named.push_back(&aliases[i]);
  return named;
}

// A query matches the lower-cased name or base name as typed, or the name
// with its points removed against the query with its points removed, so
// unpointed Hebrew ("חנוכה") finds the pointed names, or it names an alias
// of the holiday ("Passover", "ערב"). When that finds nothing in the whole
// year, the spellings are folded on both sides, so full and defective
// spelling ("סוכות", "חנכה") and typed quotes ("ט"ו בשבט") find the names
// too; only as a second pass, since folding lets short queries match more.
struct HolidayQuery {
  std::string text;    // lower-cased
  std::string bare;    // lower-cased, without Hebrew points
  std::string folded;  // bare, with the spelling folded
  bool inIsrael = false;
  std::vector<const observance::HolidayAlias*> aliases;

  HolidayQuery(std::string_view query, bool israel)
      : text(lowerAscii(tamrivo::trimSpace(query))),
        bare(withoutHebrewPoints(text)),
        folded(foldedHebrewSpelling(bare)),
        inIsrael(israel),
        aliases(aliasesNamed(folded)) {}

  bool matches(const Holiday& h) const {
    if (text.empty()) return true;
    if (lowerAscii(h.name).find(text) != std::string::npos) return true;
    if (lowerAscii(h.id).find(text) != std::string::npos) return true;
    for (const auto* a : aliases)
      if (observance::aliasFinds(*a, h, inIsrael)) return true;
    return !bare.empty() && withoutHebrewPoints(lowerAscii(h.name)).find(bare) != std::string::npos;
  }

  bool foldable() const { return !folded.empty(); }

  bool matchesFolded(const Holiday& h) const {
    return foldedHebrewSpelling(withoutHebrewPoints(h.name)).find(folded) != std::string::npos;
  }
};

// The one-letter prefixes Hebrew writes before a word: "בחנוכה", "לפסח",
// "ובשבועות".
constexpr std::string_view kHebrewPrefixes[] = {"ב", "ל", "ו", "ה", "מ", "כ", "ש"};

// The query without its first prefix letter, if at least two letters remain.
std::optional<std::string> withoutPrefix(std::string_view query) {
  for (std::string_view p : kHebrewPrefixes)
    if (query.starts_with(p) && query.size() >= p.size() + 4)
      return std::string(query.substr(p.size()));
  return std::nullopt;
}

// Every holiday of the year the test accepts, in calendar order, each
// (base name, day) once.
template <typename Match>
Result<std::vector<HolidayHit>> holidayHits(std::int64_t year, bool inIsrael, const Match& match) {
  std::vector<HolidayHit> hits;
  std::unordered_set<std::string> keys;
  for (std::int64_t m : MonthOrderForYear(year)) {
    std::int64_t n = monthLength(year, m);
    for (std::int64_t d = 1; d <= n; ++d) {
      auto holidays = holidaysFor({year, m, d}, inIsrael);
      if (!holidays) return std::unexpected(holidays.error());
      for (const auto& h : *holidays) {
        std::string key =
            h.id + "-" + std::to_string(year) + "-" + std::to_string(m) + "-" + std::to_string(d);
        if (keys.contains(key)) continue;
        if (!match(h)) continue;
        keys.insert(std::move(key));
        auto fixed = fixedFromJewish(year, m, d);
        hits.push_back({h.id, h.name, h.kind, {year, m, d}, gregorianFromFixed(*fixed)});
      }
    }
  }
  return hits;
}

Result<std::vector<HolidayHit>> searchYear(std::int64_t year, bool inIsrael,
                                           std::string_view query) {
  const HolidayQuery q(query, inIsrael);
  auto hits = holidayHits(year, inIsrael, [&](const Holiday& h) { return q.matches(h); });
  if (hits && hits->empty() && q.foldable())
    hits = holidayHits(year, inIsrael, [&](const Holiday& h) { return q.matchesFolded(h); });
  return hits;
}

}  // namespace

Result<std::vector<YearMonthSummary>> YearSummary(std::int64_t year, std::string_view zoneName) {
  if (auto y = checkHebrewYear(year); !y) return std::unexpected(y.error());
  auto today = TodayJewish(zoneName);
  std::vector<YearMonthSummary> months;
  for (std::int64_t m : MonthOrderForYear(year)) {
    auto s = summarizeMonth(year, m, today);
    if (!s) return std::unexpected(s.error());
    months.push_back(std::move(*s));
  }
  return months;
}

Result<std::optional<std::vector<HolidayHit>>> SearchHolidaysInYear(std::int64_t year,
                                                                    bool inIsrael,
                                                                    std::string_view query) {
  if (auto y = checkHebrewYear(year); !y) return std::unexpected(y.error());
  std::string typed(tamrivo::trimSpace(query));
  auto hits = searchYear(year, inIsrael, typed);
  // "לפסח": a query that finds nothing is tried again without its prefixes.
  for (auto rest = withoutPrefix(typed); hits && hits->empty() && rest; rest = withoutPrefix(*rest))
    hits = searchYear(year, inIsrael, *rest);
  if (!hits) return std::unexpected(hits.error());
  if (hits->empty()) return std::optional<std::vector<HolidayHit>>{};
  return std::optional(std::move(*hits));
}

void to_json(nlohmann::json& j, const YearDayCell& c) { tamrivo::json::writeFields(j, c); }
void to_json(nlohmann::json& j, const YearMonthSummary& m) { tamrivo::json::writeFields(j, m); }
void to_json(nlohmann::json& j, const HolidayHit& h) { tamrivo::json::writeFields(j, h); }

}  // namespace hebdate
