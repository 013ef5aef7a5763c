// The monthly families: Rosh Chodesh, Shabbat Mevarchim and Yom Kippur Katan.

#include <string>

#include "hebdate/dates.h"
#include "hebdate/holidays/holiday_names.h"
#include "hebdate/holidays/holiday_source.h"

namespace hebdate::observance {

namespace {

constexpr std::int64_t kNisan = 1, kElul = 6, kTishrei = 7, kCheshvan = 8, kTevet = 10;
constexpr std::int64_t kThursday = 4, kFriday = 5;

// The month that follows `month` inside the year (Elul is followed by the
// next year's Tishrei).
std::int64_t monthAfter(std::int64_t month, bool leap) {
  if (month == 12) return leap ? 13 : kNisan;
  if (month == 13) return kNisan;
  return month + 1;
}

// Tishrei would give Elul of the same year, which comes at its end and not before Tishrei;
// addRoshChodesh leaves before asking for it.
std::int64_t monthBefore(std::int64_t month, bool leap) {
  if (month == kNisan) return leap ? 13 : 12;
  return month - 1;
}

// The catalogue name stays empty, as hebrewNameOf forms the Hebrew from the phrase and namedMonth.
HolidayEvent monthlyEvent(std::int64_t fixed, std::string description, unsigned classes,
                          NameForm form, std::int64_t namedMonth) {
  HolidayEvent e;
  e.fixed = fixed;
  e.description = std::move(description);
  e.classes = classes;
  e.nameForm = form;
  e.namedMonth = namedMonth;
  return e;
}

void addRoshChodesh(const YearCalendar& cal, std::int64_t month, std::vector<HolidayEvent>& out) {
  // The first of Tishrei is Rosh Hashana and gets no Rosh Chodesh event.
  if (month == kTishrei) return;
  const std::string description =
      "Rosh Chodesh " + std::string(englishMonthWord(month, cal.leap()));
  out.push_back(monthlyEvent(cal.fixed(month, 1), description, kNewMoon, NameForm::NewMoon, month));
  // After a 30-day month, its last day is the first day of Rosh Chodesh.
  const std::int64_t previous = monthBefore(month, cal.leap());
  // Both days bear the name of the new month: Nisan has 30 days, so 30 Nisan and 1 Iyyar are each
  // "Rosh Chodesh Iyyar".
  if (cal.monthLength(previous) == 30) {
    out.push_back(
        monthlyEvent(cal.fixed(previous, 30), description, kNewMoon, NameForm::NewMoon, month));
  }
}

void addMevarchim(const YearCalendar& cal, std::int64_t month, std::vector<HolidayEvent>& out) {
  // The month after Elul is Tishrei, which is not announced.
  if (month == kElul) return;
  const std::int64_t next = monthAfter(month, cal.leap());
  // Day 29 is the bound even in a 30-day month. If the 30th is a Saturday it is already Rosh
  // Chodesh, and the announcement belongs to the 23rd.
  out.push_back(
      monthlyEvent(saturdayOnOrBefore(cal.fixed(month, 29)),
                   "Shabbat Mevarchim Chodesh " + std::string(englishMonthWord(next, cal.leap())),
                   kShabbatMevarchim, NameForm::Mevarchim, next));
}

void addYomKippurKatan(const YearCalendar& cal, std::int64_t month,
                       std::vector<HolidayEvent>& out) {
  // Nisan is left out, and a common year ends at month 12.
  if (month < 2 || month > (cal.leap() ? 13 : 12)) return;
  const std::int64_t next = monthAfter(month, cal.leap());
  // The month is judged by the one it leads into, so Elul, Tishrei and Kislev have no such fast.
  if (next == kTishrei || next == kCheshvan || next == kTevet) return;
  // A fast is not kept on Friday or Shabbat: it moves back to Thursday.
  std::int64_t day = cal.fixed(month, 29);
  const std::int64_t weekday = weekdayOf(day);
  // From Friday the day goes back by one, to the 28th, and from Shabbat by two, to the 27th.
  if (weekday == kFriday || weekday == kSaturday) day -= weekday - kThursday;
  out.push_back(monthlyEvent(day,
                             "Yom Kippur Katan " + std::string(englishMonthWord(next, cal.leap())),
                             kMinorFast | kYomKippurKatan, NameForm::YomKippurKatan, next));
}

}  // namespace

void addMonthlyEvents(const YearCalendar& cal, std::vector<HolidayEvent>& out) {
  const std::int64_t months = cal.leap() ? 13 : 12;
  // Months run by number, so Nisan to Elul are added before Tishrei, though they fall later in the
  // year. The events come out unsorted.
  for (std::int64_t month = 1; month <= months; ++month) {
    addRoshChodesh(cal, month, out);
    addMevarchim(cal, month, out);
    addYomKippurKatan(cal, month, out);
  }
}

}  // namespace hebdate::observance
