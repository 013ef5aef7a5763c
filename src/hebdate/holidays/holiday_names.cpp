#include "hebdate/holidays/holiday_names.h"

#include <array>

#include "hebdate/dates.h"

namespace hebdate::observance {

namespace {

struct MonthWords {
  std::string_view en;
  std::string_view he;
};

// By month number; index 0 is Adar of a common year.
constexpr std::array<MonthWords, 14> kMonthWords{{
    {"Adar", "אֲדָר"},
    {"Nisan", "נִיסָן"},
    {"Iyyar", "אִיָּיר"},
    {"Sivan", "סִיוָן"},
    {"Tammuz", "תַּמּוּז"},
    {"Av", "אָב"},
    {"Elul", "אֱלוּל"},
    {"Tishrei", "תִּשְׁרֵי"},
    {"Cheshvan", "חֶשְׁוָן"},
    {"Kislev", "כִּסְלֵו"},
    {"Tevet", "טֵבֵת"},
    {"Sh'vat", "שְׁבָט"},
    {"Adar I", "אֲדָר א׳"},
    {"Adar II", "אֲדָר ב׳"},
}};

// Numbers outside 1 to 13 also give row 0. Catalogue events rely on this, since hebrewNameOf looks
// up their namedMonth of 0 before it knows whether a month is needed.
const MonthWords& wordsOf(std::int64_t month, bool leap) {
  if (month == 12 && !leap) return kMonthWords[0];
  if (month < 1 || month > 13) return kMonthWords[0];
  return kMonthWords[static_cast<std::size_t>(month)];
}

constexpr std::string_view kRoshChodesh = "רֹאשׁ חוֹדֶשׁ";
constexpr std::string_view kMevarchim = "שַׁבַּת מְבָרְכִים חוֹדֶשׁ";
constexpr std::string_view kRoshHashana = "רֹאשׁ הַשָּׁנָה";
constexpr std::string_view kYomKippurKatan = "יוֹם כִּפּוּר קָטָן";

std::string phrase(std::string_view words, std::string_view month) {
  std::string out(words);
  out += ' ';
  out += month;
  return out;
}

}  // namespace

std::string_view englishMonthWord(std::int64_t month, bool leap) { return wordsOf(month, leap).en; }

std::string_view hebrewMonthWord(std::int64_t month, bool leap) { return wordsOf(month, leap).he; }

std::string hebrewNameOf(const HolidayEvent& event, const YearCalendar& cal) {
  const auto month = hebrewMonthWord(event.namedMonth, cal.leap());
  std::string name;
  if (event.nameForm == NameForm::NewMoon) {
    name = phrase(kRoshChodesh, month);
  } else if (event.nameForm == NameForm::Mevarchim) {
    name = phrase(kMevarchim, month);
  } else if (event.fixed == cal.newYear()) {
    // Chosen by the day and not by the name form, so a catalogue event placed on 1 Tishrei would
    // also get this name.
    name = phrase(kRoshHashana, hebrewNumeral(cal.year()));
  } else if (event.nameForm == NameForm::YomKippurKatan) {
    name = phrase(kYomKippurKatan, month);
  } else {
    name = std::string(event.hebrew);
  }
  // An event without a Hebrew name shows its English description, so the result is empty only if
  // both are.
  return name.empty() ? event.description : name;
}

}  // namespace hebdate::observance
