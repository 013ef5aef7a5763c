#include "hebdate/views/year_summary.h"

#include <unordered_set>

#include "common/ascii.h"
#include "common/record_json.h"
#include "common/white_space.h"
#include "hebdate/hebrew_points.h"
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

// A query matches the lower-cased name or base name as typed, or the name
// with its points removed against the query with its points removed, so
// unpointed Hebrew ("חנוכה") finds the pointed names. When that finds nothing
// in the whole year, the spellings are folded on both sides, so full spelling
// ("סוכות", "יום כיפור") and typed quotes ("ט"ו בשבט") find the names too;
// only as a second pass, since folding lets short queries match more.
struct HolidayQuery {
  std::string text;    // lower-cased
  std::string bare;    // lower-cased, without Hebrew points
  std::string folded;  // bare, with the spelling folded

  explicit HolidayQuery(std::string_view query)
      : text(lowerAscii(tamrivo::trimSpace(query))),
        bare(withoutHebrewPoints(text)),
        folded(foldedHebrewSpelling(bare)) {}

  bool matches(const Holiday& h) const {
    if (text.empty()) return true;
    if (lowerAscii(h.name).find(text) != std::string::npos) return true;
    if (lowerAscii(h.id).find(text) != std::string::npos) return true;
    return !bare.empty() && withoutHebrewPoints(lowerAscii(h.name)).find(bare) != std::string::npos;
  }

  // Worth a second pass: the folding changed the query and left something.
  bool foldable() const { return !folded.empty() && folded != bare; }

  bool matchesFolded(const Holiday& h) const {
    return foldedHebrewSpelling(withoutHebrewPoints(h.name)).find(folded) != std::string::npos;
  }
};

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
  const HolidayQuery q(query);
  auto hits = holidayHits(year, inIsrael, [&](const Holiday& h) { return q.matches(h); });
  if (hits && hits->empty() && q.foldable())
    hits = holidayHits(year, inIsrael, [&](const Holiday& h) { return q.matchesFolded(h); });
  if (!hits) return std::unexpected(hits.error());
  if (hits->empty()) return std::optional<std::vector<HolidayHit>>{};
  return std::optional(std::move(*hits));
}

void to_json(nlohmann::json& j, const YearDayCell& c) { tamrivo::json::writeFields(j, c); }
void to_json(nlohmann::json& j, const YearMonthSummary& m) { tamrivo::json::writeFields(j, m); }
void to_json(nlohmann::json& j, const HolidayHit& h) { tamrivo::json::writeFields(j, h); }

}  // namespace hebdate
