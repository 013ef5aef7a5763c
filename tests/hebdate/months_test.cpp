// Stepping through Hebrew months.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "hebdate/hebdate.h"

namespace hebdate {
namespace {

// A single step from a given month. Only the sign of delta counts, so 5 moves one month just as 1
// does. The year changes between Elul (6) and Tishrei (7), not at Nisan: {5784, 6} goes to {5785,
// 7}, but {5784, 13} goes to {5784, 1}.
struct StepCase {
  const char* name;
  std::int64_t year, month, delta;
  // For a delta of zero this is the input itself, unchecked, even for year 0 and month 99.
  YearMonth expected;
};

// 5784 is a leap year, 5785 a common one.
const StepCase kSteps[] = {
    {"ElulToTishrei", 5784, 6, 1, {5785, 7}},
    {"TishreiBackToElul", 5785, 7, -1, {5784, 6}},
    {"AdarIToAdarII", 5784, 12, 1, {5784, 13}},
    {"AdarIIToNisan", 5784, 13, 1, {5784, 1}},
    {"AdarToNisan", 5785, 12, 1, {5785, 1}},
    {"Month13OfCommonYearIsAdar", 5785, 13, 1, {5785, 1}},
    {"NisanBackToAdarII", 5784, 1, -1, {5784, 13}},
    {"NisanBackToAdar", 5785, 1, -1, {5785, 12}},
    {"Month14IsNisan", 5785, 14, 1, {5785, 2}},
    {"SizeOfDeltaIgnored", 5785, 7, 5, {5785, 8}},
    {"NegativeSizeIgnored", 5785, 8, -9, {5785, 7}},
    {"ZeroKeepsMonth13", 5785, 13, 0, {5785, 13}},
    {"ZeroValidatesNothing", 0, 99, 0, {0, 99}},
};

class StepMonthTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepMonthTest, MovesOneMonth) {
  const StepCase& c = GetParam();
  auto got = StepMonth(c.year, c.month, c.delta);
  ASSERT_TRUE(got) << got.error().message;
  EXPECT_EQ(*got, c.expected);
}

// Test names may hold only letters, digits and underscores and must be unique, which is why the
// rows use joined words.
INSTANTIATE_TEST_SUITE_P(Months, StepMonthTest, ::testing::ValuesIn(kSteps),
                         [](const auto& info) { return std::string(info.param.name); });

// A step forward is the month of the day after the month's last day; a step
// back is the month of the day before its first.
TEST(StepMonth, AgreesWithWalkingTheDays) {
  for (std::int64_t y = 5700; y <= 5800; ++y) {
    for (std::int64_t m : MonthOrderForYear(y)) {
      // Day numbers give a second route to the answer that doesn't use StepMonth. Adding the
      // month's length to its first day lands on the first day of the next month, and subtracting
      // one lands on the last day of the previous month.
      const std::int64_t first = *fixedFromJewish(y, m, 1);
      const JewishDate next = jewishFromFixed(first + monthLength(y, m));
      const JewishDate prev = jewishFromFixed(first - 1);
      ASSERT_EQ(*StepMonth(y, m, 1), (YearMonth{next.year, next.month})) << y << "/" << m;
      ASSERT_EQ(*StepMonth(y, m, -1), (YearMonth{prev.year, prev.month})) << y << "/" << m;
    }
  }
}

// The starting points include month 13 of the common year 5785, which a shift of zero must leave
// as 13 while any other shift treats it as Adar.
TEST(ShiftMonths, EqualsRepeatedSingleSteps) {
  for (auto [year, month] : {std::pair{5785, 7}, {5784, 13}, {5785, 13}, {5784, 1}, {5790, 6}}) {
    for (std::int64_t delta = -40; delta <= 40; ++delta) {
      // Passing the full delta at each step works because StepMonth looks only at its sign. For
      // zero the loop doesn't run and the start is returned unchanged.
      auto walked = YearMonth{year, month};
      for (std::int64_t i = 0; i < std::abs(delta); ++i)
        walked = *StepMonth(walked.year, walked.month, delta);
      auto got = ShiftMonths(year, month, delta);
      ASSERT_TRUE(got) << got.error().message;
      ASSERT_EQ(*got, walked) << year << "/" << month << " by " << delta;
    }
  }
  EXPECT_EQ(*ShiftMonths(5785, 7, -13), (YearMonth{5784, 7}));  // 5784 has 13 months
  EXPECT_EQ(*ShiftMonths(5785, 13, 0), (YearMonth{5785, 13}));
}

// A walk month by month would never finish with such deltas, so the answer has to come from whole
// cycles: 235 * 1000 months are 19 * 1000 years, and 5785 + 19000 = 24785.
TEST(ShiftMonths, HugeDeltasAnswerAtOnce) {
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
  // 235 months make one 19-year cycle.
  EXPECT_EQ(*ShiftMonths(5785, 7, 235 * 1000), (YearMonth{24785, 7}));
  // Backwards, 300 cycles are 5700 years, and 5785 - 5700 = 85.
  EXPECT_EQ(*ShiftMonths(5785, 1, -235 * 300), (YearMonth{85, 1}));
  EXPECT_EQ(ShiftMonths(5785, 7, kMax).error().message, "invalid Hebrew year 1000000001");
  // The smallest 64-bit integer has no positive counterpart, so its size can't be taken by plain
  // negation. The message names year 0 and not a distant negative year.
  EXPECT_EQ(ShiftMonths(5785, 7, kMin).error().message, "invalid Hebrew year 0");
}

// The calendar starts at Tishrei of year 1. From Cheshvan (8) one month back still reaches it,
// while two months back would be Elul of year 0 and must fail.
TEST(MonthSteps, FailOnInvalidDatesAndAtTheEdgeOfTheCalendar) {
  EXPECT_EQ(StepMonth(5785, 15, 1).error().message, "invalid Hebrew Month %!HMonth(15)");
  EXPECT_EQ(StepMonth(0, 7, -1).error().message, "invalid Hebrew year 0");
  EXPECT_EQ(StepMonth(1, 7, -1).error().message, "invalid Hebrew year 0");
  EXPECT_EQ(ShiftMonths(1, 8, -2).error().message, "invalid Hebrew year 0");
  EXPECT_EQ(*ShiftMonths(1, 8, -1), (YearMonth{1, 7}));
}

// The order is that of the year, not of the numbers: a leap year has month 13 between 12 and 1,
// and a common year goes straight from 12 to 1.
TEST(MonthOrderForYear, ListsTishreiFirst) {
  const std::vector<std::int64_t> leap{7, 8, 9, 10, 11, 12, 13, 1, 2, 3, 4, 5, 6};
  const std::vector<std::int64_t> common{7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6};
  EXPECT_EQ(MonthOrderForYear(5784), leap);
  EXPECT_EQ(MonthOrderForYear(5785), common);
}

}  // namespace
}  // namespace hebdate

namespace hebdate {
namespace {

// Years at the ends of the integers reach every engine entry point; under the
// undefined-behaviour sanitizer any arithmetic done before the year is
// checked would stop the test.
TEST(ExtremeYears, FailWithTheYearMessageOrAnswer) {
  for (std::int64_t year : {std::numeric_limits<std::int64_t>::max(),
                            std::numeric_limits<std::int64_t>::min(), std::int64_t{0}}) {
    // The message must carry the year exactly as passed in, including both extremes.
    const std::string message = "invalid Hebrew year " + std::to_string(year);
    EXPECT_EQ(IsLeapYear(year).error().message, message);
    EXPECT_EQ(DaysInMonth(year, 7).error().message, message);
    EXPECT_EQ(JewishToGregorian(year, 7, 1).error().message, message);
    EXPECT_EQ(StepMonth(year, 7, 1).error().message, message);
    EXPECT_EQ(ShiftMonths(year, 7, -1).error().message, message);
    EXPECT_FALSE(GregorianToJewish(year, 1, 1));
    EXPECT_FALSE(YearSummary(year, "UTC"));
    EXPECT_FALSE(SearchHolidaysInYear(year, true, ""));
    EXPECT_FALSE(BuildMonthGrid(year, 7, {}));
    EXPECT_FALSE(InfoForJewishDay(year, 7, 1, {}));
    EXPECT_FALSE(weekOf(year, 7, 1));
    EXPECT_FALSE(holidaysFor({year, 7, 1}, true));
    EXPECT_FALSE(parshaFor({year, 7, 1}, true));
    EXPECT_FALSE(omerFor({year, 1, 20}, true));
    EXPECT_FALSE(chanukahDayFor({year, 9, 25}));
    // The unchecked helpers that take any year.
    EXPECT_GE(MonthOrderForYear(year).size(), 12u);
    (void)hebrewMonthName(year, 12);
    // None of the three years can be written as a numeral, so the result is empty text and not an
    // error.
    EXPECT_EQ(yearLetters(year), "");
  }
}

}  // namespace
}  // namespace hebdate
