// Conversions between Hebrew dates, fixed day numbers and the British civil
// calendar.

#include <date/date.h>
#include <date/julian.h>
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "hebdate/hebdate.h"

namespace hebdate {
namespace {

// Checks the conversions between Hebrew dates, civil dates and fixed day numbers from several
// sides: known dates, Gauss's Pesach formula, the HH date calendars and the shape of the Hebrew
// year. The fixed day number is the common measure, with functions leading to it and back from it
// for both calendars. The civil calendar is Julian up to 2 September 1752 and Gregorian from 14
// September, and its year -1 is followed by year 1. Hebrew months count from Nisan as 1, yet the
// year number changes at month 7, so month 7 comes before month 1 of the same year.
struct Anchor {
  const char* name;
  JewishDate hebrew;
  GregorianDate civil;
};

// Dates checked against printed calendars, on both sides of the reform.
const Anchor kAnchors[] = {
    {"RoshHashana5786", {5786, 7, 1}, {2025, 9, 23}},
    {"RoshHashana5785", {5785, 7, 1}, {2024, 10, 3}},
    {"RoshHashana5784", {5784, 7, 1}, {2023, 9, 16}},
    {"Pesach5784", {5784, 1, 15}, {2024, 4, 23}},
    {"Pesach5783", {5783, 1, 15}, {2023, 4, 6}},
    {"Purim5783", {5783, 12, 14}, {2023, 3, 7}},
    {"PurimLeap5784", {5784, 13, 14}, {2024, 3, 24}},
    {"Chanukah5784", {5784, 9, 25}, {2023, 12, 8}},
    {"YomKippur5782", {5782, 7, 10}, {2021, 9, 16}},
    {"RoshHashana5760", {5760, 7, 1}, {1999, 9, 11}},
    {"RoshHashana5761", {5761, 7, 1}, {2000, 9, 30}},
    {"Independence5708", {5708, 2, 5}, {1948, 5, 14}},
    {"Epoch", {1, 7, 1}, {-3761, 10, 7}},
};

class AnchorTest : public ::testing::TestWithParam<Anchor> {};

TEST_P(AnchorTest, ConvertsBothWays) {
  const Anchor& a = GetParam();
  auto civil = JewishToGregorian(a.hebrew.year, a.hebrew.month, a.hebrew.day);
  // Stops here on failure, since the next line dereferences the result.
  ASSERT_TRUE(civil) << civil.error().message;
  EXPECT_EQ(*civil, a.civil);
  auto hebrew = GregorianToJewish(a.civil.year, a.civil.month, a.civil.day);
  ASSERT_TRUE(hebrew) << hebrew.error().message;
  EXPECT_EQ(*hebrew, a.hebrew);
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them unique,
// which binds the name column of the anchors.
INSTANTIATE_TEST_SUITE_P(Dates, AnchorTest, ::testing::ValuesIn(kAnchors),
                         [](const auto& info) { return std::string(info.param.name); });

// Gauss's formula for the civil date of 15 Nisan is arithmetic independent
// of the molad-and-postponement route: it gives a day of March in the Julian
// calendar, moved by the Gregorian offset after the reform.
TEST(HebrewYears, PesachAgreesWithGaussFormula) {
  // y is a civil year. For 2024, a = 24300 % 19 = 18 and b = 0, so mm is about 41.64 and c = 6114
  // % 7 = 3. No rule below applies, and the Gregorian offset of 13 makes it March 54, which is 23
  // April.
  for (std::int64_t y = 1; y <= 6000; ++y) {
    const std::int64_t a = (12 * y + 12) % 19;
    const std::int64_t b = y % 4;
    const double mm = 20.0955877 + 1.5542418 * a + 0.25 * b - 0.003177794 * y;
    const auto whole = static_cast<std::int64_t>(std::floor(mm));
    const double fraction = mm - whole;
    const std::int64_t c = (whole + 3 * y + 5 * b + 1) % 7;
    std::int64_t march = whole;
    // c is the weekday of the uncorrected day, with Sunday as 1 and Shabbat as 0. Pesach can't
    // begin on Monday, Wednesday or Friday, so 2, 4 and 6 move on by a day. In 2023, whole is 23
    // and c is 4, giving 24, and with the offset March 37, or 6 April.
    if (c == 2 || c == 4 || c == 6)
      march = whole + 1;
    else if (c == 1 && a > 6 && fraction >= 1367.0 / 2160)
      march = whole + 2;
    else if (c == 0 && a > 11 && fraction >= 23269.0 / 25920)
      march = whole + 1;
    // Pesach falls in spring and the reform came in September, so the Pesach of 1752 itself is
    // still Julian. The offset is 11 days in 1753 and 13 in 2024.
    if (y > 1752) march += y / 100 - y / 400 - 2;

    // march often runs past 31, so this relies on fixedFromGregorian counting surplus days into
    // the following months.
    auto expected = fixedFromGregorian(y, 3, march);
    // Nisan of civil year y lies in Hebrew year y + 3760, as 2024 does in 5784.
    auto pesach = fixedFromJewish(y + 3760, 1, 15);
    ASSERT_TRUE(expected && pesach);
    ASSERT_EQ(*pesach, *expected) << "civil year " << y;
  }
}

TEST(CivilCalendar, TheReformDaysAreConsecutive) {
  // The civil date jumps from 2 to 14 September, while the Hebrew date, the weekday and the fixed
  // number each move on by just one day.
  auto lastJulian = GregorianToJewish(1752, 9, 2);
  auto firstGregorian = GregorianToJewish(1752, 9, 14);
  ASSERT_TRUE(lastJulian && firstGregorian);
  EXPECT_EQ(*lastJulian, (JewishDate{5513, 7, 5}));
  EXPECT_EQ(*firstGregorian, (JewishDate{5513, 7, 6}));
  EXPECT_EQ(*JewishToGregorian(5513, 7, 5), (GregorianDate{1752, 9, 2}));
  EXPECT_EQ(*JewishToGregorian(5513, 7, 6), (GregorianDate{1752, 9, 14}));
  EXPECT_EQ(weekdayOf(*fixedFromGregorian(1752, 9, 2)), 3);   // a Wednesday
  EXPECT_EQ(weekdayOf(*fixedFromGregorian(1752, 9, 14)), 4);  // then Thursday
}

TEST(FixedDays, FollowTheDayCount) {
  EXPECT_EQ(newYearFixed(1), -1373427);
  EXPECT_EQ(weekdayOf(1), 1);  // Monday, 1 January 1 of the proleptic Gregorian calendar
  // On that date the Julian calendar is two days behind the Gregorian one, which has its own 1
  // January at fixed day 1.
  EXPECT_EQ(*fixedFromGregorian(1, 1, 1), -1);  // the civil calendar is Julian then
  EXPECT_EQ(*fixedFromGregorian(1752, 9, 14), 639797);
  EXPECT_EQ(*fixedFromGregorian(1752, 9, 2), 639796);
  EXPECT_EQ(weekdayOf(*fixedFromGregorian(2025, 9, 23)), 2);  // Tuesday
  EXPECT_EQ(weekdayOf(*fixedFromGregorian(2024, 4, 27)), 6);  // Shabbat
  // Days before 0 need a remainder that is never negative: plain % in C++ would give -1 here
  // instead of 6.
  EXPECT_EQ(weekdayOf(-1), 6);
}

// Every Hebrew year 1..9999: 1 Tishrei only on the weekdays the
// postponements allow, six possible lengths, the leap rule, and round trips
// of the first and last day of each year and of one date in every month.
TEST(HebrewYears, HoldTheirShapeForTenMillennia) {
  for (std::int64_t y = 1; y <= 9999; ++y) {
    SCOPED_TRACE(y);
    const std::int64_t start = newYearFixed(y);
    const std::int64_t weekday = weekdayOf(start);
    // Rules out Sunday, Wednesday and Friday for 1 Tishrei.
    ASSERT_TRUE(weekday != 0 && weekday != 3 && weekday != 5) << weekday;
    const std::int64_t length = daysInYear(y);
    // A year has 353, 354 or 355 days, and a leap year 30 more.
    const std::int64_t base = isLeapYear(y) ? 383 : 353;
    ASSERT_TRUE(length >= base && length <= base + 2) << length;

    std::int64_t sum = 0;
    for (std::int64_t m : MonthOrderForYear(y)) {
      const std::int64_t len = monthLength(y, m);
      // Picks a day that shifts with year and month but stays within 1..len. For month 7 of 5785
      // it is 1 + 40502 % 30 = 3.
      const std::int64_t day = 1 + (y * 7 + m) % len;
      auto fixed = fixedFromJewish(y, m, day);
      ASSERT_TRUE(fixed);
      // sum holds the lengths of the months already passed, so this also proves that
      // MonthOrderForYear starts at Tishrei and leaves no month out.
      ASSERT_EQ(*fixed, start + sum + day - 1);
      ASSERT_EQ(jewishFromFixed(*fixed), (JewishDate{y, m, day}));
      sum += len;
    }
    ASSERT_EQ(sum, length);
    ASSERT_EQ(jewishFromFixed(start), (JewishDate{y, 7, 1}));
    // For y = 1 this expects year 0: jewishFromFixed does not refuse days before the first Hebrew
    // year, though GregorianToJewish does.
    ASSERT_EQ(jewishFromFixed(start - 1).year, y - 1);
    ASSERT_EQ(jewishFromFixed(start + length - 1), (JewishDate{y, 6, 29}));

    // Takes the last day of the year through the civil calendar as well, across both the change of
    // calendar and the missing year 0.
    auto civil = gregorianFromFixed(start + length - 1);
    auto back = GregorianToJewish(civil.year, civil.month, civil.day);
    ASSERT_TRUE(back);
    ASSERT_EQ(*back, (JewishDate{y, 6, 29}));
  }
}

TEST(HebrewYears, LeapYearsFollowTheNineteenYearCycle) {
  int leaps = 0;
  // 5700 is 19 times 300, so these years are exactly one full cycle.
  for (std::int64_t y = 5701; y <= 5719; ++y) leaps += isLeapYear(y);
  EXPECT_EQ(leaps, 7);
  EXPECT_TRUE(isLeapYear(5784));
  EXPECT_FALSE(isLeapYear(5785));
  EXPECT_TRUE(isLeapYear(5787));
  EXPECT_EQ(daysInYear(5784), 383);
  EXPECT_EQ(daysInYear(5785), 355);
  EXPECT_EQ(daysInYear(5783), 355);
}

// Months 8 and 9 have 29 or 30 days depending on the year's type. Month 12 has 29 days in a common
// year and 30 in a leap year, when a month 13 of 29 days follows it.
TEST(MonthLengths, FollowTheYearType) {
  struct Case {
    std::int64_t year, month, length;
  };
  // 5785: complete common; 5784: deficient leap; 5786: regular? checked below.
  const Case cases[] = {
      {5785, 8, 30},  {5785, 9, 30},  {5785, 12, 29}, {5784, 8, 29}, {5784, 9, 29},
      {5784, 12, 30}, {5784, 13, 29}, {5785, 1, 30},  {5785, 2, 29}, {5785, 6, 29},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(monthLength(c.year, c.month), c.length) << c.year << "/" << c.month;
  }
  EXPECT_EQ(*DaysInMonth(5785, 13), 29);  // Adar in a common year
  EXPECT_EQ(*DaysInMonth(5784, 14), 30);  // month 14 is Nisan
}

// The civil calendar against an independent implementation of the proleptic
// Gregorian and Julian calendars, day by day across the reform and far out.
TEST(CivilCalendar, AgreesWithProlepticCalendarsOnEachSideOfTheReform) {
  constexpr std::int64_t kUnixEpoch = 719163;  // 1 January 1970
  // Takes one day in each week. The range begins before 1 Tishrei of year 1, at -1373427, so the
  // civil calendar is also tested where no valid Hebrew date exists.
  for (std::int64_t fixed = -1400000; fixed <= 3700000; fixed += 7) {
    const date::sys_days day{date::days{fixed - kUnixEpoch}};
    std::int64_t y, m, d;
    // 639797 is 14 September 1752, the first Gregorian day; one day less already belongs to the
    // Julian branch.
    if (fixed >= 639797) {
      const date::year_month_day ymd{day};
      y = int(ymd.year()), m = unsigned(ymd.month()), d = unsigned(ymd.day());
    } else {
      const julian::year_month_day ymd{day};
      y = int(ymd.year()), m = unsigned(ymd.month()), d = unsigned(ymd.day());
    }
    // HH date counts a year 0 and this calendar does not, so its 0 becomes -1 and its -1 becomes
    // -2.
    if (y <= 0) --y;  // no year 0
    const GregorianDate civil = gregorianFromFixed(fixed);
    ASSERT_EQ(civil, (GregorianDate{y, m, d})) << fixed;
    auto back = fixedFromGregorian(y, m, d);
    ASSERT_TRUE(back);
    ASSERT_EQ(*back, fixed);
  }
}

TEST(CivilCalendar, CountsMonthAndDayOn) {
  struct Case {
    const char* name;
    GregorianDate given, meant;
  };
  const Case cases[] = {
      {"Feb30", {2023, 2, 30}, {2023, 3, 2}},
      {"Day0", {2024, 3, 0}, {2024, 2, 29}},
      {"Month13", {2024, 13, 1}, {2025, 1, 1}},
      {"Month0", {2024, 0, 15}, {2023, 12, 15}},
      {"NegativeDay", {2024, 1, -1}, {2023, 12, 30}},
      {"AcrossYear0", {-1, 13, 1}, {1, 1, 1}},
      {"BackAcrossYear0", {1, 0, 31}, {-1, 12, 31}},
      {"JulianLeapDay", {1700, 2, 29}, {1700, 2, 29}},
      {"JulianFeb30", {1700, 2, 30}, {1700, 3, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Dates outside their month are counted on, not refused: day 0 is the last day of the month
    // before, so 1 January 2024 with day -1 means 30 December 2023. Stepping over a year's end
    // skips year 0, so month 13 of year -1 is January of year 1.
    auto given = fixedFromGregorian(c.given.year, c.given.month, c.given.day);
    auto meant = fixedFromGregorian(c.meant.year, c.meant.month, c.meant.day);
    ASSERT_TRUE(given && meant);
    EXPECT_EQ(*given, *meant);
    // The way back gives only the normal form, so it is compared with meant and not with given.
    EXPECT_EQ(gregorianFromFixed(*meant), c.meant);
  }
  EXPECT_EQ(*GregorianToJewish(2023, 2, 30), *GregorianToJewish(2023, 3, 2));
}

TEST(CivilCalendar, JulianDatesRoundTripThroughHebrew) {
  for (std::int64_t y : {1000, 1492, 1600, 1700, 1751, 1752}) {
    // Day 28 exists in every month, and stopping at August keeps 1752 on the Julian side of the
    // reform.
    for (std::int64_t m = 1; m <= 8; ++m) {
      auto hebrew = GregorianToJewish(y, m, 28);
      ASSERT_TRUE(hebrew);
      auto civil = JewishToGregorian(hebrew->year, hebrew->month, hebrew->day);
      ASSERT_TRUE(civil);
      EXPECT_EQ(*civil, (GregorianDate{y, m, 28}));
    }
  }
}

// The failure text of a result, or "ok" when there was none.
template <class T>
std::string messageOf(const tamrivo::Result<T>& r) {
  // Returns a copy of the text, so the table below can keep it after the temporary result is gone.
  return r ? "ok" : r.error().message;
}

TEST(Failures, CarryTheExactMessages) {
  // Fits in an int64, whose largest value is about 9.22e18, but multiplying it by 12 or 365 would
  // not. Such input must end in a message and not in overflowed arithmetic.
  constexpr std::int64_t kHuge = 9'000'000'000'000'000'000;
  const char* const kGap = "Error: Date is between GREG_ADJUSTMENT_BEGIN and GREG_ADJUSTMENT_END";
  struct Case {
    const char* name;
    std::string message;
    const char* expected;
  };
  const Case cases[] = {
      {"Year0", messageOf(JewishToGregorian(0, 7, 1)), "invalid Hebrew year 0"},
      {"NegativeYear", messageOf(JewishToGregorian(-5, 7, 1)), "invalid Hebrew year -5"},
      {"HugeYear", messageOf(JewishToGregorian(kHuge, 7, 1)),
       "invalid Hebrew year 9000000000000000000"},
      {"Month15", messageOf(JewishToGregorian(5785, 15, 1)), "invalid Hebrew Month %!HMonth(15)"},
      {"Month0", messageOf(JewishToGregorian(5785, 0, 1)), "invalid Hebrew Month %!HMonth(0)"},
      {"Day0", messageOf(JewishToGregorian(5785, 7, 0)), "invalid Hebrew day 0"},
      {"Day30OfShortMonth", messageOf(JewishToGregorian(5785, 6, 30)), "invalid Hebrew day 30"},
      {"Day30OfAdarInCommonYear", messageOf(JewishToGregorian(5785, 13, 30)),
       "invalid Hebrew day 30"},
      {"LeapYearOf0", messageOf(IsLeapYear(0)), "invalid Hebrew year 0"},
      {"DaysInMonth14Ok", messageOf(DaysInMonth(5785, 14)), "ok"},
      {"CivilYear0", messageOf(GregorianToJewish(0, 5, 5)), "Error: There was no year 0"},
      {"ReformGapStart", messageOf(GregorianToJewish(1752, 9, 3)), kGap},
      {"ReformGapEnd", messageOf(GregorianToJewish(1752, 9, 13)), kGap},
      {"BeforeTheEpoch", messageOf(GregorianToJewish(-3761, 10, 6)), "invalid Hebrew year 0"},
      {"CivilOverflow", messageOf(GregorianToJewish(kHuge, 1, 1)), "Gregorian date out of range"},
      {"DayOverflow", messageOf(GregorianToJewish(2024, 1, -kHuge)), "Gregorian date out of range"},
  };
  // 6 October -3761 is a valid civil date, one day before the first Hebrew day. Its error
  // therefore names Hebrew year 0 and not the civil date.
  for (const auto& c : cases) EXPECT_EQ(c.message, c.expected) << c.name;
}

TEST(Normalisation, MapsMonths13And14) {
  // Month 13 becomes 12 only in a common year. Month 14 becomes Nisan without raising the year,
  // because the year number changes at Tishrei.
  EXPECT_EQ(*normalizeJewish(5785, 13, 5), (JewishDate{5785, 12, 5}));
  EXPECT_EQ(*normalizeJewish(5784, 13, 5), (JewishDate{5784, 13, 5}));
  EXPECT_EQ(*normalizeJewish(5785, 14, 5), (JewishDate{5785, 1, 5}));
  EXPECT_EQ(*JewishToGregorian(5785, 13, 14), *JewishToGregorian(5785, 12, 14));
}

TEST(DateJson, UsesYearMonthDayKeys) {
  const nlohmann::json j = JewishDate{5785, 7, 1};
  EXPECT_EQ(j, (nlohmann::json{{"year", 5785}, {"month", 7}, {"day", 1}}));
  // Both date types use the same keys, so JSON written from one reads as the other with its
  // numbers untouched: nothing is converted between the calendars.
  EXPECT_EQ(j.get<GregorianDate>(), (GregorianDate{5785, 7, 1}));
  EXPECT_EQ(nlohmann::json(YearMonth{5785, 8}), (nlohmann::json{{"year", 5785}, {"month", 8}}));
  // Missing keys read as 0 without an error, so a parsed date may hold a month or day that no
  // calendar has.
  EXPECT_EQ(nlohmann::json::parse(R"({"year":2024})").get<JewishDate>(), (JewishDate{2024, 0, 0}));
  // A fraction is refused rather than cut down to 1.
  EXPECT_ANY_THROW(nlohmann::json::parse(R"({"year":1.5})").get<JewishDate>());
}

}  // namespace
}  // namespace hebdate
