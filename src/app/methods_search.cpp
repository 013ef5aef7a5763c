// The unified search: notes, then meetings, then the holidays of one year.

#include <fmt/format.h>

#include "app/anniversary_days.h"
#include "app/app.h"
#include "app/binding.h"
#include "common/white_space.h"
#include "store/search_hit.h"
#include "store/text.h"

namespace app {
namespace {

// The subtitle puts day before month in both calendars: day 15, month 7 of 5785 begins it with
// 15/7/5785. A holiday has no id, so that field keeps its default, and the colour field carries
// the holiday's kind instead of a colour.
store::SearchHit hitFromHoliday(const hebdate::HolidayHit& h) {
  return store::SearchHit{
      .kind = "holiday",
      .title = h.name,
      .subtitle = fmt::format("{}/{}/{} · {}/{}/{}", h.jewish.day, h.jewish.month, h.jewish.year,
                              h.gregorian.day, h.gregorian.month, h.gregorian.year),
      .hy = h.jewish.year,
      .hm = h.jewish.month,
      .hd = h.jewish.day,
      .color = h.kind};
}

// Appends the store's hits; without a store there are none and no failure.
Status appendStoreHits(store::Store* store, std::string_view q,
                       std::vector<store::SearchHit>& hits) {
  if (!store) return {};
  auto found = store->SearchNotes(q);
  if (!found) return std::unexpected(found.error());
  // A successful search may still hold no list, so the result is opened twice: once for failure,
  // once for absence.
  if (*found)
    for (const auto& n : **found) hits.push_back(store::hitFromNote(n));
  // If this search fails, the note hits are already in the vector; SearchAll returns the error and
  // drops them.
  auto meetings = store->SearchMeetings(q);
  if (!meetings) return std::unexpected(meetings.error());
  if (*meetings)
    for (const auto& m : **meetings) hits.push_back(store::hitFromMeeting(m));
  return {};
}

// Anniversaries whose name holds the query, each on its day in `year`.
Status appendAnniversaryHits(store::Store* store, std::string_view q, std::int64_t year,
                             std::vector<store::SearchHit>& hits) {
  if (!store) return {};
  auto all = store->SearchAnniversaries(q);
  if (!all) return std::unexpected(all.error());
  if (!*all) return {};
  for (const auto& a : **all) {
    auto rule = ruleOf(a);
    // A record that yields no rule is passed over, so one such row does not fail the whole search.
    if (!rule) continue;
    // Only years after the first have an observed day to work out; the first year and earlier ones
    // show the original date. With hy 5750, a search in 5785 asks observedIn, while 5750 and 5740
    // both give the date in 5750.
    const auto kept = year > a.hy ? hebdate::observedIn(*rule, year)
                                  : std::vector<hebdate::JewishDate>{rule->original};
    // One anniversary makes one hit, even when the year observes it on more than one day;
    // GetYearSummary counts each of those days.
    const hebdate::JewishDate& d = kept[0];
    auto g = hebdate::JewishToGregorian(d.year, d.month, d.day);
    if (!g) continue;
    // Dated as a holiday's hit is.
    hits.push_back({.kind = "anniversary",
                    .id = a.id,
                    .title = a.name,
                    .subtitle = fmt::format("{}/{}/{} · {}/{}/{}", d.day, d.month, d.year, g->day,
                                            g->month, g->year),
                    .body = a.note,
                    .hy = d.year,
                    .hm = d.month,
                    .hd = d.day});
  }
  return {};
}

}  // namespace

// The helpers append to one vector in turn, so hits are grouped as notes, meetings, anniversaries
// and holidays, with no sorting across the groups.
store::List<store::SearchHit> App::SearchAll(std::string query, std::int64_t year) {
  const std::string q(tamrivo::trimSpace(query));
  // Zero or a negative year stands for the current Jewish year.
  if (year <= 0) {
    auto today = Today();
    if (!today) return std::unexpected(today.error());
    year = today->year;
  }
  auto settings = currentSettings();
  if (!settings) return std::unexpected(settings.error());
  const bool inIsrael = settings->inIsrael;
  std::vector<store::SearchHit> hits;
  // The store is loaded once and held for the whole search, so both helpers query the same store
  // even if store_ is replaced meanwhile. It may be null, which both accept.
  const auto st = store_.load();
  if (auto s = appendStoreHits(st.get(), q, hits); !s) return std::unexpected(s.error());
  if (auto s = appendAnniversaryHits(st.get(), q, year, hits); !s)
    return std::unexpected(s.error());
  // The holiday search fails only on an impossible year; that adds no hits.
  if (auto holidays = hebdate::SearchHolidaysInYear(year, inIsrael, q); holidays && *holidays)
    for (const auto& h : **holidays) hits.push_back(hitFromHoliday(h));
  // No hits are answered as an absent list, the same form the store's own searches may give.
  if (hits.empty()) return std::nullopt;
  return hits;
}

void registerSearchMethods(MethodTable& t) {
  t.add("SearchAll", &App::SearchAll, {"query", "year"});
}

}  // namespace app
