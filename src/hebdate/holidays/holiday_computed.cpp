// Events whose date moves with the weekday, the year's type or its number.

#include <string>

#include "hebdate/dates.h"
#include "hebdate/holidays/holiday_source.h"

namespace hebdate::observance {

namespace {

constexpr std::int64_t kSunday = 0, kTuesday = 2, kThursday = 4, kFriday = 5;
constexpr std::int64_t kNisan = 1, kIyyar = 2, kTamuz = 4, kAv = 5, kTishrei = 7, kKislev = 9,
                       kAdar = 12, kAdarII = 13;

// Appends events named from the catalogue: nameForm and namedMonth keep their defaults. It holds a
// reference to the list, which must outlive it.
class Adder {
 public:
  explicit Adder(std::vector<HolidayEvent>& out) : out_(out) {}

  // The event keeps `hebrew` as a view without copying the text, so callers must pass a literal or
  // other static text.
  void operator()(std::int64_t fixed, std::string description, std::string_view hebrew,
                  unsigned classes, std::int64_t chanukahDay = 0) {
    HolidayEvent e;
    e.fixed = fixed;
    e.description = std::move(description);
    e.hebrew = hebrew;
    e.classes = classes;
    e.chanukahDay = chanukahDay;
    out_.push_back(std::move(e));
  }

 private:
  std::vector<HolidayEvent>& out_;
};

bool isSaturday(std::int64_t fixed) { return weekdayOf(fixed) == kSaturday; }

void addTishrei(const YearCalendar& cal, Adder& add) {
  const std::int64_t newYear = cal.newYear();
  // The Hebrew name is left empty because hebrewNameOf builds it from the year number for the
  // event on New Year's day.
  add(newYear, "Rosh Hashana " + std::to_string(cal.year()), "", kFestivalDay);
  // Starting one day later keeps a New Year that is itself a Saturday from being chosen: Shabbat
  // Shuva is then 8 Tishrei. After a Thursday New Year it is 3 Tishrei.
  add(saturdayOnOrAfter(newYear + 1), "Shabbat Shuva", "שַׁבַּת שׁוּבָה", kSpecialShabbat);
  // The fast of Gedaliah never falls on Shabbat; it moves to Sunday.
  const std::int64_t gedaliah = weekdayOf(newYear) == kThursday ? 4 : 3;
  // fastKindOn recognises the public fasts by their exact description, so a changed text here or
  // in the fasts below must be changed in its table too.
  add(cal.fixed(kTishrei, gedaliah), "Tzom Gedaliah", "צוֹם גְּדַלְיָה", kMinorFast);
}

void addChanukah(const YearCalendar& cal, Adder& add) {
  // The first candle (24 Kislev) is in the fixed-date table; the days run on
  // into Tevet whatever Kislev's length.
  static constexpr std::string_view kCandles[] = {
      "חֲנוּכָּה: ב׳ נֵרוֹת", "חֲנוּכָּה: ג׳ נֵרוֹת", "חֲנוּכָּה: ד׳ נֵרוֹת", "חֲנוּכָּה: ה׳ נֵרוֹת",
      "חֲנוּכָּה: ו׳ נֵרוֹת", "חֲנוּכָּה: ז׳ נֵרוֹת", "חֲנוּכָּה: ח׳ נֵרוֹת"};
  const std::int64_t firstDay = cal.fixed(kKislev, 25);
  for (std::int64_t day = 1; day <= 7; ++day) {
    // The text counts the candles lit that evening, one more than the day: day 1, 25 Kislev, reads
    // "2 Candles". No candle follows day 8, so it gets its own text below.
    add(firstDay + day - 1, "Chanukah: " + std::to_string(day + 1) + " Candles", kCandles[day - 1],
        kMinorHoliday, day);
  }
  add(firstDay + 7, "Chanukah: 8th Day", "חֲנוּכָּה: יוֹם ח׳", kMinorHoliday, 8);
  // The sixth day is 30 Kislev, or 1 Tevet when Kislev has 29 days. The chanukahDay stays 0, as
  // the candle event of that date already carries it.
  add(firstDay + 5, "Chag HaBanot", "חַג הַבָּנוֹת", kMinorHoliday);
}

// The Purim season and the Shabbatot before Pesach, all placed from P, the
// first day of Pesach.
void addBeforePesach(const YearCalendar& cal, Adder& add) {
  // The last Adar has 29 days, so P-43 is 1 Adar, P-31 is 13 Adar, P-30 is Purim and P-14 is 1
  // Nisan. These offsets hold in common and leap years alike.
  const std::int64_t pesach = cal.fixed(kNisan, 15);
  add(saturdayOnOrBefore(pesach - 43), "Shabbat Shekalim", "שַׁבַּת שְׁקָלִים", kSpecialShabbat);
  add(saturdayOnOrBefore(pesach - 30), "Shabbat Zachor", "שַׁבַּת זָכוֹר", kSpecialShabbat);
  // The fast of Esther moves from Shabbat back to Thursday.
  const std::int64_t esther = weekdayOf(pesach) == kTuesday ? pesach - 33 : pesach - 31;
  // With Pesach on Tuesday, 13 Adar (P-31) is a Saturday, and P-33 is the Thursday before it.
  add(esther, "Ta'anit Esther", "תַּעֲנִית אֶסְתֵּר", kMinorFast);
  const std::int64_t haChodesh = saturdayOnOrBefore(pesach - 14);
  add(haChodesh - 7, "Shabbat Parah", "שַׁבַּת פָּרָה", kSpecialShabbat);
  add(haChodesh, "Shabbat HaChodesh", "שַׁבַּת הַחֹדֶשׁ", kSpecialShabbat);
  add(saturdayOnOrBefore(pesach - 1), "Shabbat HaGadol", "שַׁבַּת הַגָּדוֹל", kSpecialShabbat);
  const std::int64_t erevPesach = pesach - 1;
  // When Pesach starts on Sunday its eve is Shabbat, and the fast moves back two days to Thursday.
  add(isSaturday(erevPesach) ? erevPesach - 2 : erevPesach, "Ta'anit Bechorot", "תַּעֲנִית בְּכוֹרוֹת",
      kMinorFast);
  // A Sunday Pesach puts 15 Adar, P-29, on Shabbat, and this event on the Sunday after it. In a
  // common year the calendar reads month 13 as Adar.
  if (weekdayOf(pesach) == kSunday) {
    add(cal.fixed(kAdarII, 16), "Purim Meshulash", "פּוּרִים מְשׁוּלָּשׁ", kMinorHoliday);
  }
  if (cal.leap()) {
    // In a leap year month 12 is Adar I, while Purim itself is kept in month 13.
    add(cal.fixed(kAdar, 14), "Purim Katan", "פּוּרִים קָטָן", kMinorHoliday);
    add(cal.fixed(kAdar, 15), "Shushan Purim Katan", "שׁוּשָׁן פּוּרִים קָטָן", kMinorHoliday);
  }
}

void addSummerFasts(const YearCalendar& cal, Adder& add) {
  // 17 Tamuz and 9 Av are 21 days apart and share a weekday, so both fasts are postponed in the
  // same years.
  const std::int64_t tamuz17 = cal.fixed(kTamuz, 17);
  add(isSaturday(tamuz17) ? tamuz17 + 1 : tamuz17, "Tzom Tammuz", "צוֹם י״ז בְּתַמּוּז", kMinorFast);
  const std::int64_t av9 = cal.fixed(kAv, 9);
  const bool postponed = isSaturday(av9);
  const std::int64_t fast = postponed ? av9 + 1 : av9;
  if (postponed) {
    add(fast, "Tish'a B'Av (observed)", "(תִּשְׁעָה בְּאָב (נִדְחָה", kMajorFast);
  } else {
    add(fast, "Tish'a B'Av", "תִּשְׁעָה בְּאָב", kMajorFast);
  }
  // Counted from the day the fast is kept, so in a postponed year the eve is 9 Av itself.
  add(fast - 1, "Erev Tish'a B'Av", "עֶרֶב תִּשְׁעָה בְּאָב", kEve | kMajorFast);
  add(saturdayOnOrBefore(fast), "Shabbat Chazon", "שַׁבַּת חֲזוֹן", kSpecialShabbat);
  // The fast is never on Saturday by now, so this is exactly one week after Shabbat Chazon.
  add(saturdayOnOrAfter(fast + 1), "Shabbat Nachamu", "שַׁבַּת נַחֲמוּ", kSpecialShabbat);
}

// The four national days, each from the year it was first kept, moved off
// Shabbat and its eve.
void addNationalDays(const YearCalendar& cal, Adder& add) {
  const std::int64_t year = cal.year();
  const std::int64_t pesachDay = weekdayOf(cal.fixed(kNisan, 15));
  if (year >= 5708) {
    // Yom HaZikaron is on 4 Iyyar unless Pesach's weekday forces a move. After a Sunday Pesach 4
    // Iyyar is a Friday and the 2nd a Wednesday; after a Saturday Pesach the 5th is a Friday, so
    // the pair starts on the 3rd. After a Tuesday Pesach 4 Iyyar is a Sunday, and from 5764 the
    // day moves to Monday.
    std::int64_t k = 4;
    if (pesachDay == kSunday)
      k = 2;
    else if (pesachDay == kSaturday)
      k = 3;
    else if (pesachDay == kTuesday && year >= 5764)
      k = 5;
    const std::int64_t zikaron = cal.fixed(kIyyar, k);
    add(zikaron, "Yom HaZikaron", "יוֹם הַזִּכָּרוֹן", kModernIsraeli);
    add(zikaron + 1, "Yom HaAtzma'ut", "יוֹם הָעַצְמָאוּת", kModernIsraeli);
  }
  if (year >= 5711) {
    // 27 Nisan is moved from Friday back to Thursday, and from Sunday on to Monday.
    std::int64_t shoah = cal.fixed(kNisan, 27);
    if (weekdayOf(shoah) == kFriday)
      shoah -= 1;
    else if (weekdayOf(shoah) == kSunday)
      shoah += 1;
    add(shoah, "Yom HaShoah", "יוֹם הַשּׁוֹאָה", kModernIsraeli);
  }
  if (year >= 5727) {
    add(cal.fixed(kIyyar, 28), "Yom Yerushalayim", "יוֹם יְרוּשָׁלַיִם", kModernIsraeli);
  }
}

void addLateEvents(const YearCalendar& cal, const ReadingSchedule& diaspora, Adder& add) {
  // A schedule that gives no Saturday for this portion adds no event.
  if (auto shirah = diaspora.saturdayOf(kBeshalach)) {
    add(*shirah, "Shabbat Shirah", "שַׁבַּת שִׁירָה", kSpecialShabbat);
  }
  // Leaves at least four days before the New Year. For a Monday New Year the bound is a Thursday,
  // so the Saturday nine days before is taken and not the one two days before.
  add(saturdayOnOrBefore(cal.nextNewYear() - 4), "Leil Selichot", "סְלִיחוֹת", kMinorHoliday);
  // The sun returns to its place at creation once in 28 years (10227 days),
  // in the spring weeks around Nisan.
  const std::int64_t from = cal.leap() ? cal.fixed(kAdarII, 20) : cal.fixed(kNisan, 1);
  for (std::int64_t day = from; day < from + 41; ++day) {
    // Fixed day 733505 matches: 733505 + 1373429 = 2106934, which is 206 * 10227 + 172. The window
    // of 41 days is far shorter than the cycle, so at most one day can match.
    if ((day + 1373429) % 10227 == 172) {
      add(day, "Birkat Hachamah", "בִּרְכַּת הַחַמָּה", kMinorHoliday);
      break;
    }
  }
}

}  // namespace

// Appends by family and not by date: Chag HaBanot, for one, follows the eighth day of Chanukah.
// The list has to be sorted by day before fastKindOn can search it.
void addComputedEvents(const YearCalendar& cal, const ReadingSchedule& diaspora,
                       std::vector<HolidayEvent>& out) {
  Adder add(out);
  addTishrei(cal, add);
  addChanukah(cal, add);
  addBeforePesach(cal, add);
  addSummerFasts(cal, add);
  addNationalDays(cal, add);
  addLateEvents(cal, diaspora, add);
}

}  // namespace hebdate::observance
