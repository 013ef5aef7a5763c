// Stand-in until the page builders land: a heading per view, with the title,
// file name stem and orientation each view exports with, so the export command
// can be built and run before the real pages exist.

#include <fmt/format.h>

#include "calendar_export/export_page.h"
#include "common/html_escape.h"

namespace calendar_export {

namespace {

// The text is escaped because month and holiday-style names arrive as plain text; a "<" or "&" in
// them would otherwise be read as markup.
std::string heading(std::string_view text) {
  return "<h1>" + tamrivo::escapeHTML(text) + "</h1>";
}

}  // namespace

// Every view asks its one calendar callable for a record, passes that callable's error on
// unchanged, and puts the title in a heading. The callable of the requested view must be set,
// since calling an empty std::function throws. Notes, meetings and storeOpen are not read here.
Result<ExportPage> BuildExportPage(View view, const hebdate::JewishDate& date,
                                   const ExportSources& sources) {
  switch (view) {
    case View::Month: {
      auto grid = sources.monthGrid(date.year, date.month);
      if (!grid) return std::unexpected(grid.error());
      // The title puts the month before the year, while the file stem puts the year first and
      // joins the parts with hyphens.
      const auto title = fmt::format("לוח {} {}", grid->MonthNameHe, grid->YearLetters);
      return ExportPage{heading(title), title,
                        fmt::format("לוח-{}-{}", grid->YearLetters, grid->MonthNameHe),
                        Orientation::Landscape};
    }
    case View::Week: {
      auto days = sources.weekDays(date.year, date.month, date.day);
      if (!days) return std::unexpected(days.error());
      // front() and back() below need at least one day, so an empty week becomes an error first.
      if (days->empty()) return tamrivo::Fail("אין נתוני שבוע");
      const auto title =
          fmt::format("שבוע {}–{}", days->front().HebrewDateLong, days->back().DayLetters);
      return ExportPage{heading(title), title,
                        fmt::format("שבוע-{}-{}-{}", date.year, date.month, date.day),
                        Orientation::Landscape};
    }
    case View::Day: {
      auto day = sources.dayInfo(date.year, date.month, date.day);
      if (!day) return std::unexpected(day.error());
      return ExportPage{heading(day->HebrewDateLong), day->HebrewDateLong,
                        "יום-" + day->HebrewDateLong, Orientation::Portrait};
    }
    case View::Year: {
      auto months = sources.yearSummary(date.year);
      if (!months) return std::unexpected(months.error());
      if (months->empty()) return tamrivo::Fail("אין נתוני שנה");
      // Years 5000 to 5999 are written without their thousands: 5785 is passed on as 785. A year
      // outside that range, such as 6000, is passed whole.
      const auto letters =
          hebdate::hebrewNumeral(date.year >= 5000 && date.year <= 5999 ? date.year - 5000 : date.year);
      const auto title = "שנת " + letters;
      return ExportPage{heading(title), title, "שנה-" + letters, Orientation::Landscape};
    }
  }
  // Reached only when view holds a value outside the four enumerators, since each case returns.
  return tamrivo::Fail("unknown view");
}

const std::string& PrintStylesheet() {
  // Built on the first call and kept for the rest of the program, so the returned reference stays
  // valid.
  static const std::string css = "h1{font-size:20pt;margin:0;}\n";
  return css;
}

}  // namespace calendar_export
