// Events on the same Hebrew date every year.

#include <array>
#include <string_view>

#include "hebdate/holidays/holiday_source.h"

namespace hebdate::observance {

namespace {

// One yearly event as written in the table; the texts are views of literals, so events may keep
// them.
struct FixedDateRow {
  std::string_view description;
  std::string_view hebrew;
  std::int64_t month;  // 13 is Adar in a common year
  std::int64_t day;
  unsigned classes;
};

// Short names for the table only; the events carry the shared class bits.
constexpr unsigned kChag = kFestivalDay;
constexpr unsigned kCholHaMoed = kIntermediateDay;

// Rows for Israel and for the Diaspora stand side by side, and the classes tell them apart: 16
// Tishrei is "Sukkot II" with kDiasporaOnly and "Sukkot II (CH''M)" with kIsraelOnly. The
// descriptions are also input to baseNameOf, which cuts "Sukkot VII (Hoshana Raba)" to "Sukkot
// VII" and then to "Sukkot", so a new suffix needs a rule there. The first day of Rosh Hashana has
// no row because its description holds the year number; addTishrei adds it.
constexpr std::array kFixedDateRows{
    FixedDateRow{"Rosh Hashana II", "רֹאשׁ הַשָּׁנָה ב׳", 7, 2, kChag},
    FixedDateRow{"Erev Yom Kippur", "עֶרֶב יוֹם כִּפּוּר", 7, 9, kEve},
    FixedDateRow{"Yom Kippur", "יוֹם כִּפּוּר", 7, 10, kChag | kMajorFast},
    FixedDateRow{"Erev Sukkot", "עֶרֶב סֻכּוֹת", 7, 14, kEve},
    FixedDateRow{"Sukkot I", "סֻכּוֹת א׳", 7, 15, kChag},
    FixedDateRow{"Sukkot II", "סֻכּוֹת ב׳", 7, 16, kChag | kDiasporaOnly},
    FixedDateRow{"Sukkot III (CH''M)", "סֻכּוֹת ג׳ (חוה״מ)", 7, 17, kCholHaMoed},
    FixedDateRow{"Sukkot IV (CH''M)", "סֻכּוֹת ד׳ (חוה״מ)", 7, 18, kCholHaMoed},
    FixedDateRow{"Sukkot V (CH''M)", "סֻכּוֹת ה׳ (חוה״מ)", 7, 19, kCholHaMoed},
    FixedDateRow{"Sukkot VI (CH''M)", "סֻכּוֹת ו׳ (חוה״מ)", 7, 20, kCholHaMoed},
    FixedDateRow{"Shmini Atzeret", "שְׁמִינִי עֲצֶרֶת", 7, 22, kChag},
    FixedDateRow{"Simchat Torah", "שִׂמְחַת תּוֹרָה", 7, 23, kChag | kDiasporaOnly},
    FixedDateRow{"Sukkot II (CH''M)", "סֻכּוֹת ב׳ (חוה״מ)", 7, 16, kCholHaMoed | kIsraelOnly},
    FixedDateRow{"Sukkot VII (Hoshana Raba)", "סֻכּוֹת ז׳ (הוֹשַׁעְנָא רַבָּה)", 7, 21, kCholHaMoed},
    FixedDateRow{"Chanukah: 1 Candle", "חֲנוּכָּה: א׳ נֵר", 9, 24, kEve | kMinorHoliday},
    FixedDateRow{"Asara B'Tevet", "עֲשָׂרָה בְּטֵבֵת", 10, 10, kMinorFast},
    FixedDateRow{"Tu BiShvat", "ט״וּ בִּשְׁבָט", 11, 15, kMinorHoliday},
    FixedDateRow{"Erev Purim", "עֶרֶב פּוּרִים", 13, 13, kEve},
    FixedDateRow{"Purim", "פּוּרִים", 13, 14, kMinorHoliday},
    FixedDateRow{"Shushan Purim", "שׁוּשָׁן פּוּרִים", 13, 15, kMinorHoliday},
    FixedDateRow{"Erev Pesach", "עֶרֶב פֶּסַח", 1, 14, kEve},
    FixedDateRow{"Pesach I", "פֶּסַח א׳", 1, 15, kChag},
    FixedDateRow{"Pesach II (CH''M)", "פֶּסַח ב׳ (חוה״מ)", 1, 16, kCholHaMoed | kIsraelOnly},
    FixedDateRow{"Pesach III (CH''M)", "פֶּסַח ג׳ (חוה״מ)", 1, 17, kCholHaMoed},
    FixedDateRow{"Pesach IV (CH''M)", "פֶּסַח ד׳ (חוה״מ)", 1, 18, kCholHaMoed},
    FixedDateRow{"Pesach V (CH''M)", "פֶּסַח ה׳ (חוה״מ)", 1, 19, kCholHaMoed},
    FixedDateRow{"Pesach VI (CH''M)", "פֶּסַח ו׳ (חוה״מ)", 1, 20, kCholHaMoed},
    FixedDateRow{"Pesach VII", "פֶּסַח ז׳", 1, 21, kChag},
    FixedDateRow{"Pesach II", "פֶּסַח ב׳", 1, 16, kChag | kDiasporaOnly},
    FixedDateRow{"Pesach VIII", "פֶּסַח ח׳", 1, 22, kChag | kDiasporaOnly},
    FixedDateRow{"Pesach Sheni", "פֶּסַח שֵׁנִי", 2, 14, kMinorHoliday},
    FixedDateRow{"Lag BaOmer", "ל״ג בָּעוֹמֶר", 2, 18, kMinorHoliday},
    FixedDateRow{"Erev Shavuot", "עֶרֶב שָׁבוּעוֹת", 3, 5, kEve},
    FixedDateRow{"Shavuot", "שָׁבוּעוֹת", 3, 6, kChag | kIsraelOnly},
    FixedDateRow{"Shavuot I", "שָׁבוּעוֹת א׳", 3, 6, kChag | kDiasporaOnly},
    FixedDateRow{"Shavuot II", "שָׁבוּעוֹת ב׳", 3, 7, kChag | kDiasporaOnly},
    FixedDateRow{"Tu B'Av", "ט״וּ בְּאָב", 5, 15, kMinorHoliday},
    FixedDateRow{"Rosh Hashana LaBehemot", "רֹאשׁ הַשָּׁנָה לְמַעְשַׂר בְּהֵמָה", 6, 1, kMinorHoliday},
    FixedDateRow{"Erev Rosh Hashana", "עֶרֶב רֹאשׁ הַשָּׁנָה", 6, 29, kEve},
};

}  // namespace

// Adds every row for both Israel and the Diaspora and leaves the choice to the classes. Rows are
// not in date order, as 16 Tishrei appears again after the 23rd, so the result needs sorting.
void addFixedDateEvents(const YearCalendar& cal, std::vector<HolidayEvent>& out) {
  for (const auto& row : kFixedDateRows) {
    // Fields not set below keep their defaults. The candle of 24 Kislev therefore has chanukahDay
    // 0, since day 1 is the 25th.
    HolidayEvent e;
    // If 1 Tishrei is fixed day 1000, Yom Kippur on the 10th is 1009. The Purim rows use month 13,
    // which the calendar turns into month 12 in a common year and leaves as Adar II in a leap
    // year.
    e.fixed = cal.fixed(row.month, row.day);
    e.description = std::string(row.description);
    e.classes = row.classes;
    e.hebrew = row.hebrew;
    out.push_back(std::move(e));
  }
}

}  // namespace hebdate::observance
