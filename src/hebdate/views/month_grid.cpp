/*
 * Builds a Jewish month as rows of seven day cells plus the header data above them. BuildMonthGrid
 * normalises the month, fetches the year's holiday lists and the place once, then hands each day
 * to buildCell, which returns the cell and also adds to the grid's parsha and holiday name lists.
 * The finished cells, after the leading blanks, go to weekRows. The first error from a date or a
 * parsha ends the build with no partial grid.
 */
#include "hebdate/views/month_grid.h"

#include <algorithm>

#include "common/record_json.h"
#include "hebdate/holidays/holiday_cache.h"
#include "hebdate/views/week_rows.h"

namespace hebdate {
namespace {

// The list stays null until a first text arrives, which keeps the header fields null when nothing
// was added. A text met again on a later day keeps its first position.
void addOnce(std::optional<std::vector<std::string>>& list, const std::string& text) {
  if (!list) list.emplace();
  if (std::find(list->begin(), list->end(), text) == list->end()) list->push_back(text);
}

bool namedInHeader(const Holiday& h) {
  return h.kind == "chag" || h.kind == "tzom" || h.kind == "national";
}

struct DayContext {
  std::int64_t year, month, day;
  JewishDate date;  // normalised
  std::int64_t fixed;
  const ViewSettings& view;
  const std::optional<ZmanimPlace>& place;
  const Result<JewishDate>& today;
};

// The month's holiday lists, fetched once for all its days: the place's, and
// Israel's for the Chanukah days, which are the same everywhere.
struct MonthObservances {
  std::shared_ptr<const observance::YearObservances> place, chanukah;
  std::int64_t omerCountStart;
};

CellEvening eveningOf(std::int64_t weekday) {
  if (weekday == 5) return CellEvening::CandleLighting;
  if (weekday == 6) return CellEvening::Havdalah;
  return CellEvening::Plain;
}

// Days must be built in ascending order, since the grid's header lists follow the order of the
// calls.
Result<MonthCell> buildCell(const DayContext& c, const MonthObservances& years, MonthGrid& grid) {
  MonthCell cell;
  std::int64_t w = weekdayOf(c.fixed);
  GregorianDate g = gregorianFromFixed(c.fixed);
  if (w == 6) {
    auto parsha = parshaFor(c.date, c.view.inIsrael);
    if (!parsha) return std::unexpected(parsha.error());
    if (*parsha && !(*parsha)->he.empty()) {
      cell.parshaHe = (*parsha)->he;
      addOnce(grid.parshiot, cell.parshaHe);
    }
  }
  std::vector<Holiday> holidays = observance::holidaysOn(*years.place, c.fixed);
  for (const auto& h : holidays)
    if (namedInHeader(h)) addOnce(grid.holidayNames, h.name);
  cell.omerDay = omerDayOn(years.omerCountStart, c.fixed);
  cell.chanukahDay = observance::chanukahDayOn(*years.chanukah, c.fixed);
  // When today could not be worked out no cell is marked, and the month is still built.
  cell.isToday = c.today && *c.today == JewishDate{c.year, c.month, c.day};
  cell.dayLetters = hebrewNumeral(c.day);
  if (c.place) {
    // Only the four times a cell shows, not the whole day's zmanim.
    CellZmanim z = cellZmanimOn(*c.place, c.fixed, eveningOf(w));
    cell.sunrise = std::move(z.sunrise);
    cell.sunset = std::move(z.sunset);
    cell.candleLighting = std::move(z.candleLighting);
    cell.havdalah45 = std::move(z.havdalah45);
    cell.fast = fastTimesOn(observance::fastKindOn(*years.place, c.fixed), *c.place, c.fixed);
  }
  cell.inMonth = true;
  cell.isShabbat = w == 6;
  cell.isErevShabbat = w == 5;
  cell.jewish = {c.year, c.month, c.day};
  cell.gregorian = g;
  cell.holidays = std::move(holidays);
  return cell;
}

}  // namespace

Result<MonthGrid> BuildMonthGrid(std::int64_t year, std::int64_t month, const ViewSettings& view) {
  // The month asked for may normalise to another, as month 13 of a common year becomes 12. d1
  // drives the month's length, name and holiday lookups, while the grid and its cells report the
  // year and month as asked.
  auto d1 = normalizeJewish(year, month, 1);
  if (!d1) return std::unexpected(d1.error());
  auto first = fixedFromJewish(d1->year, d1->month, 1);
  if (!first) return std::unexpected(first.error());
  std::int64_t n = monthLength(d1->year, d1->month);
  auto today = TodayJewish(view.zoneName);
  std::optional<ZmanimPlace> place;
  if (view.location) place = placeOf(*view.location, view.candleMinutes);
  MonthObservances years{observance::observancesOf(d1->year, view.inIsrael),
                         observance::observancesOf(d1->year, true), omerCountStart(d1->year)};

  MonthGrid grid;
  grid.year = year;
  grid.month = month;
  grid.monthNameHe = hebrewMonthName(d1->year, d1->month);
  grid.yearLetters = yearLetters(year);
  grid.daysInMonth = n;
  grid.gregorianFrom = gregorianFromFixed(*first);
  // The first day counts itself, so 29 days end at first + 28.
  grid.gregorianTo = gregorianFromFixed(*first + n - 1);
  grid.cityName = view.location ? view.location->name : "";

  std::vector<MonthCell> cells;
  // At most 6 blanks and 30 days make 36 cells, which weekRows pads to 42.
  cells.reserve(42);  // six weeks: the cells are never moved for growth
  cells.resize(static_cast<size_t>(weekdayOf(*first)));  // leading blanks
  for (std::int64_t j = 1; j <= n; ++j) {
    DayContext c{year, month, j, {d1->year, d1->month, j}, *first + j - 1, view, place, today};
    auto cell = buildCell(c, years, grid);
    if (!cell) return std::unexpected(cell.error());
    cells.push_back(std::move(*cell));
  }
  grid.weeks = weekRows(std::move(cells));
  return grid;
}

void to_json(nlohmann::json& j, const MonthCell& c) { tamrivo::json::writeFields(j, c); }
void to_json(nlohmann::json& j, const MonthGrid& g) { tamrivo::json::writeFields(j, g); }

}  // namespace hebdate
