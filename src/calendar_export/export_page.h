#pragma once

// The page of one exported view: what the export command renders, built from
// records fetched through the callables it is handed (so this module never
// sees the App).

#include <date/tz.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/result.h"
#include "hebdate/hebdate.h"
#include "store/meeting.h"
#include "store/note.h"

namespace calendar_export {

using tamrivo::Result;

enum class View { Day, Week, Month, Year };
enum class Orientation { Portrait, Landscape };

// Where the page's records come from. Lookups of personal items are asked only
// when `storeOpen`; a failed lookup contributes no items.
struct ExportSources {
  std::function<Result<hebdate::MonthGrid>(std::int64_t year, std::int64_t month)> monthGrid;
  std::function<Result<std::vector<hebdate::DayInfo>>(std::int64_t year, std::int64_t month,
                                                      std::int64_t day)>
      weekDays;
  std::function<Result<hebdate::DayInfo>(std::int64_t year, std::int64_t month, std::int64_t day)>
      dayInfo;
  std::function<Result<std::vector<hebdate::YearMonthSummary>>(std::int64_t year)> yearSummary;
  bool storeOpen = false;
  std::function<Result<std::vector<store::Note>>(std::int64_t year, std::int64_t month)>
      notesForMonth;
  std::function<Result<std::vector<store::Note>>(std::int64_t year, std::int64_t month,
                                                 std::int64_t day)>
      notesForDay;
  std::function<Result<std::vector<store::Meeting>>(std::int64_t year, std::int64_t month)>
      meetingsForMonth;
  std::function<Result<std::vector<store::Meeting>>(std::int64_t year, std::int64_t month,
                                                    std::int64_t day)>
      meetingsForDay;
  // The zone in which the meetings were listed (the chosen city's).
  std::function<Result<const date::time_zone*>()> meetingZone;
  // The chosen city's Hebrew name, or empty.
  std::function<std::string()> cityNameHe;
};

struct ExportPage {
  std::string html;      // the page body, every outside text escaped
  std::string title;     // the PDF's document title
  std::string fileStem;  // the proposed file name before sanitising and ".pdf"
  Orientation orientation = Orientation::Landscape;
};

// The view's page for `date` (month ignores the day; year uses only the year).
// A record that cannot be fetched fails with the calendar's message.
[[nodiscard]] Result<ExportPage> BuildExportPage(View view, const hebdate::JewishDate& date,
                                                 const ExportSources& sources);

// The print stylesheet every exported page is rendered with.
const std::string& PrintStylesheet();

}  // namespace calendar_export
