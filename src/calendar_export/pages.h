#pragma once

// The page builders behind BuildExportPage and the pieces they share. Each
// builder writes its elements with no whitespace between them and passes every
// text from the user or the calendar through pdf::Esc.

#include <date/tz.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hebdate/hebdate.h"
#include "store/meeting.h"
#include "store/note.h"

namespace calendar_export {

// Month page: items keyed by the Hebrew day of the month (1-30).
using NotesByDay = std::map<std::int64_t, std::vector<store::Note>>;
using MeetingsByDay = std::map<std::int64_t, std::vector<store::Meeting>>;
// Week page: items keyed by the day's Hebrew date as "year-month-day".
using NotesByKey = std::map<std::string, std::vector<store::Note>>;
using MeetingsByKey = std::map<std::string, std::vector<store::Meeting>>;

std::string buildMonthPDFHTML(const NotesByDay& notes, const MeetingsByDay& meetings,
                              const hebdate::MonthGrid& grid);
std::string monthCellHTML(const std::vector<store::Note>& notes,
                          const std::vector<store::Meeting>& meetings,
                          const hebdate::MonthCell& cell);

std::string weekDayKey(const hebdate::JewishDate& date);
std::string buildWeekPDFHTML(const std::vector<hebdate::DayInfo>& days, const NotesByKey& notes,
                             const MeetingsByKey& meetings);

// A moment as the wall clock of `zone` shows it (UTC when there is no zone).
struct LocalTime {
  std::int64_t fixed = 0;  // the civil day, as a fixed day number
  int hour = 0, minute = 0;
};
// Absent when the text is not RFC 3339.
std::optional<LocalTime> localTimeOf(std::string_view rfc3339, const date::time_zone* zone);

// What the day page needs beside the day's record.
struct DayPageInput {
  std::vector<store::Note> notes;
  std::vector<store::Meeting> meetings;
  std::string cityName;                   // shown in the meta line when the day has zmanim
  const date::time_zone* zone = nullptr;  // the meetings' zone; UTC when absent
};
std::string buildDayPDFHTML(const DayPageInput& input, const hebdate::DayInfo& day);

// "HH:MM–HH:MM" in `zone`. A time that is not on `pageDay` (the civil day the
// page shows) carries its date as "d/m", and so does an end on another date
// than its start, so a meeting running over midnight does not read as short
// ("22:00 – 07:30 18/12").
std::string formatMeetTimeRange(std::string_view start, std::string_view end,
                                const date::time_zone* zone, const hebdate::GregorianDate& pageDay);

std::string buildYearPDFHTML(std::string_view yearLetters, std::string_view cityName,
                             const std::vector<hebdate::YearMonthSummary>& months);
std::string miniMonthPDFHTML(const hebdate::YearMonthSummary& month);

// Shared pieces.

// Trimmed, then cut to n code points with "…" as the last one.
std::string truncateRunes(std::string_view text, std::size_t n);
// The class attribute of a holiday of the given kind.
std::string_view holidayClass(std::string_view kind);
// The rules of a month cell that the page's month view keeps too (cellFoot
// and holidayLimit in frontend/src/views/month/cellContent.ts), both pinned by
// tests/fixtures/month-cell-rules.json.
//
// A cell's foot: candle lighting on Friday, havdalah on Shabbat, else the
// day's sunrise and sunset; none when the times it needs are missing.
enum class FootKind { None, Candle, Fast, Havdalah, Sun };
struct CellFoot {
  FootKind kind = FootKind::None;
  std::string_view time;             // candle lighting, the fast's end or havdalah
  std::string_view sunrise, sunset;  // the sun line
};
struct FootTimes {
  bool erevShabbat = false, shabbat = false;
  std::string_view candleLighting, havdalah, sunrise, sunset;
  std::string_view fastEnds;  // empty on a day without a fast
};
CellFoot cellFoot(const FootTimes& day);
// How many holidays a month cell lists: three, or two when it also carries a
// portion, an omer line or a Chanukah line.
std::size_t holidayLimit(const hebdate::MonthCell& cell);

// The foot line of a month or week cell, or empty text.
std::string cellFootHTML(const FootTimes& day);
std::string fmtGregSpan(const hebdate::GregorianDate& from, const hebdate::GregorianDate& to);
// Sunday first; the seventh is Shabbat.
extern const std::string_view kWeekdayHeads[7];
// The separator of the pills and chips lines: no-break space, middle dot, no-break space.
inline constexpr std::string_view kPillSeparator = "\u00A0\u00B7\u00A0";

// A meeting's chip colour as a style value: its own colour when CSS can read
// it, re-written from the parsed value so no stored text reaches the page;
// otherwise (unreadable, empty or fully transparent) its palette colour.
std::string meetingBackground(const store::Meeting& meeting);
// The text a note shows: its title, or its body when the title is empty.
const std::string& noteText(const store::Note& note);

// The marks and items of a month or week cell: the omer and Chanukah lines,
// then at most `limit` meeting chips and `limit` notes, titles cut at `runes`.
std::string countLinesHTML(std::int64_t omerDay, std::int64_t chanukahDay);
std::string cellItemsHTML(const std::vector<store::Meeting>& meetings,
                          const std::vector<store::Note>& notes, std::size_t limit,
                          std::size_t runes);

}  // namespace calendar_export
