// The days a yahrzeit or a birthday is kept each year.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "hebdate/anniversaries/anniversary_rules.h"

namespace hebdate {
namespace {

using Kind = AnniversaryKind;
using Adar = AdarChoice;
using YearShape = std::function<bool(std::int64_t)>;

bool leap(std::int64_t y) { return isLeapYear(y); }
bool common(std::int64_t y) { return !isLeapYear(y); }
bool longCheshvan(std::int64_t y) { return monthLength(y, 8) == 30; }
bool shortCheshvan(std::int64_t y) { return monthLength(y, 8) == 29; }
bool longKislev(std::int64_t y) { return monthLength(y, 9) == 30; }
bool shortKislev(std::int64_t y) { return monthLength(y, 9) == 29; }
// An original 30th whose first anniversary year has the month short, or long.
bool cheshvan30ThenShort(std::int64_t y) { return longCheshvan(y) && shortCheshvan(y + 1); }
bool cheshvan30ThenLong(std::int64_t y) { return longCheshvan(y) && longCheshvan(y + 1); }
bool kislev30ThenShort(std::int64_t y) { return longKislev(y) && shortKislev(y + 1); }
bool kislev30ThenLong(std::int64_t y) { return longKislev(y) && longKislev(y + 1); }
bool any(std::int64_t) { return true; }

std::int64_t firstYear(std::int64_t from, const YearShape& shape) {
  while (!shape(from)) ++from;
  return from;
}

struct MonthDay {
  std::int64_t month, day;
};

// Each case names the shape its original and observed years need; the years
// are found from 5700 on, so a case says which branch it stands for.
struct Case {
  const char* name;
  Kind kind;
  Adar adar;
  YearShape originYear;
  MonthDay original;
  YearShape observedYear;
  std::vector<MonthDay> expected;
};

const Case kCases[] = {
    // Yahrzeit: the 30th of a month that was short in the first year is the
    // day before the next month's first (the 29th only when the month is short).
    {"Cheshvan30FirstYearShortInLongYear",
     Kind::Yahrzeit,
     Adar::KindRule,
     cheshvan30ThenShort,
     {8, 30},
     longCheshvan,
     {{8, 30}}},
    {"Cheshvan30FirstYearShortInShortYear",
     Kind::Yahrzeit,
     Adar::KindRule,
     cheshvan30ThenShort,
     {8, 30},
     shortCheshvan,
     {{8, 29}}},
    {"Cheshvan30FirstYearLongInLongYear",
     Kind::Yahrzeit,
     Adar::KindRule,
     cheshvan30ThenLong,
     {8, 30},
     longCheshvan,
     {{8, 30}}},
    {"Cheshvan30FirstYearLongInShortYear",
     Kind::Yahrzeit,
     Adar::KindRule,
     cheshvan30ThenLong,
     {8, 30},
     shortCheshvan,
     {{9, 1}}},
    {"Kislev30FirstYearShortInLongYear",
     Kind::Yahrzeit,
     Adar::KindRule,
     kislev30ThenShort,
     {9, 30},
     longKislev,
     {{9, 30}}},
    {"Kislev30FirstYearShortInShortYear",
     Kind::Yahrzeit,
     Adar::KindRule,
     kislev30ThenShort,
     {9, 30},
     shortKislev,
     {{9, 29}}},
    {"Kislev30FirstYearLongInLongYear",
     Kind::Yahrzeit,
     Adar::KindRule,
     kislev30ThenLong,
     {9, 30},
     longKislev,
     {{9, 30}}},
    {"Kislev30FirstYearLongInShortYear",
     Kind::Yahrzeit,
     Adar::KindRule,
     kislev30ThenLong,
     {9, 30},
     shortKislev,
     {{10, 1}}},
    // Yahrzeit in Adar.
    {"YahrzeitAdarIIInLeap", Kind::Yahrzeit, Adar::KindRule, leap, {13, 10}, leap, {{13, 10}}},
    {"YahrzeitAdarIIInCommon", Kind::Yahrzeit, Adar::KindRule, leap, {13, 10}, common, {{12, 10}}},
    {"Yahrzeit30AdarIInCommon", Kind::Yahrzeit, Adar::KindRule, leap, {12, 30}, common, {{11, 30}}},
    {"Yahrzeit30AdarIInLeap", Kind::Yahrzeit, Adar::KindRule, leap, {12, 30}, leap, {{12, 30}}},
    {"YahrzeitCommonAdarInLeapIsAdarI",
     Kind::Yahrzeit,
     Adar::KindRule,
     common,
     {12, 15},
     leap,
     {{12, 15}}},
    {"YahrzeitCommonAdarInCommon",
     Kind::Yahrzeit,
     Adar::KindRule,
     common,
     {12, 15},
     common,
     {{12, 15}}},
    {"YahrzeitPlainDay", Kind::Yahrzeit, Adar::KindRule, any, {10, 10}, any, {{10, 10}}},
    // Birthday: the last month of the year follows the last month.
    {"BirthdayCommonAdarInLeapIsAdarII",
     Kind::Birthday,
     Adar::KindRule,
     common,
     {12, 15},
     leap,
     {{13, 15}}},
    {"BirthdayAdarIIInCommon", Kind::Birthday, Adar::KindRule, leap, {13, 15}, common, {{12, 15}}},
    {"BirthdayAdarIStaysAdarI", Kind::Birthday, Adar::KindRule, leap, {12, 15}, leap, {{12, 15}}},
    {"Birthday30AdarIInCommonIsNisan1",
     Kind::Birthday,
     Adar::KindRule,
     leap,
     {12, 30},
     common,
     {{1, 1}}},
    {"Birthday30CheshvanInShortYear",
     Kind::Birthday,
     Adar::KindRule,
     cheshvan30ThenShort,
     {8, 30},
     shortCheshvan,
     {{9, 1}}},
    {"Birthday30KislevInShortYear",
     Kind::Birthday,
     Adar::KindRule,
     kislev30ThenShort,
     {9, 30},
     shortKislev,
     {{10, 1}}},
    {"OtherFollowsTheBirthdayRule",
     Kind::Other,
     Adar::KindRule,
     common,
     {12, 15},
     leap,
     {{13, 15}}},
    // The Adar choice, where it applies and where it does not.
    {"YahrzeitChosenSecond", Kind::Yahrzeit, Adar::Second, common, {12, 15}, leap, {{13, 15}}},
    {"BirthdayChosenFirst", Kind::Birthday, Adar::First, common, {12, 15}, leap, {{12, 15}}},
    {"BothListsBoth", Kind::Yahrzeit, Adar::Both, common, {12, 15}, leap, {{12, 15}, {13, 15}}},
    {"ChoiceIgnoredInCommonYear", Kind::Birthday, Adar::Both, common, {12, 15}, common, {{12, 15}}},
    {"ChoiceIgnoredForAdarII", Kind::Birthday, Adar::First, leap, {13, 15}, leap, {{13, 15}}},
};

class AnniversaryCaseTest : public ::testing::TestWithParam<Case> {};

TEST_P(AnniversaryCaseTest, KeptOnTheDay) {
  const Case& c = GetParam();
  const std::int64_t origin = firstYear(5700, c.originYear);
  const std::int64_t year = firstYear(origin + 1, c.observedYear);
  const AnniversaryRule rule{c.kind, c.adar, {origin, c.original.month, c.original.day}};
  std::vector<JewishDate> expected;
  for (const MonthDay& md : c.expected) expected.push_back({year, md.month, md.day});
  EXPECT_EQ(observedIn(rule, year), expected) << "original " << origin << ", observed " << year;
}

INSTANTIATE_TEST_SUITE_P(Rules, AnniversaryCaseTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The rules as the book words them: a month and day, then a day past the
// month's end carried to the next month's first.
JewishDate settled(std::int64_t y, std::int64_t m, std::int64_t d) {
  if (d <= monthLength(y, m)) return {y, m, d};
  const YearMonth next = *StepMonth(y, m, 1);
  return {next.year, next.month, 1};
}

std::vector<JewishDate> byTheBook(const AnniversaryRule& r, std::int64_t y) {
  const JewishDate& o = r.original;
  const bool leapNow = isLeapYear(y);
  if (o.month == 12 && !isLeapYear(o.year) && leapNow) {
    const JewishDate first{y, 12, o.day}, second{y, 13, o.day};
    if (r.adar == Adar::Both) return {first, second};
    if (r.adar == Adar::First) return {first};
    if (r.adar == Adar::Second) return {second};
    return {r.kind == Kind::Yahrzeit ? first : second};
  }
  if (o.month == 13) return {{y, leapNow ? 13 : 12, o.day}};
  if (r.kind == Kind::Yahrzeit) {
    if (o.month == 8 && o.day == 30 && shortCheshvan(o.year + 1))
      return {{y, 8, monthLength(y, 8)}};
    if (o.month == 9 && o.day == 30 && shortKislev(o.year + 1)) return {{y, 9, monthLength(y, 9)}};
    if (o.month == 12 && o.day == 30 && !leapNow) return {{y, 11, 30}};
  }
  return {settled(y, o.month, o.day)};
}

// Every day of twenty years of originals, kept over the next twenty years
// (a full leap cycle), by each kind; Adar originals also by each choice.
TEST(Anniversaries, AgreeWithTheBookOverTwentyYears) {
  for (std::int64_t origin = 5740; origin < 5760; ++origin) {
    for (std::int64_t m : MonthOrderForYear(origin)) {
      for (std::int64_t d = 1; d <= monthLength(origin, m); ++d) {
        for (Kind kind : {Kind::Yahrzeit, Kind::Birthday}) {
          for (Adar adar : {Adar::KindRule, Adar::First, Adar::Second, Adar::Both}) {
            if (adar != Adar::KindRule && m != 12 && m != 13) continue;
            const AnniversaryRule rule{kind, adar, {origin, m, d}};
            for (std::int64_t y = origin + 1; y <= origin + 20; ++y)
              ASSERT_EQ(observedIn(rule, y), byTheBook(rule, y))
                  << origin << "/" << m << "/" << d << " kind " << static_cast<int>(kind)
                  << " adar " << static_cast<int>(adar) << " in " << y;
          }
        }
      }
    }
  }
}

TEST(Anniversaries, ParsesKindsAndChoicesAndRefusesOthers) {
  EXPECT_EQ(*parseAnniversaryKind("yahrzeit"), Kind::Yahrzeit);
  EXPECT_EQ(*parseAnniversaryKind("other"), Kind::Other);
  EXPECT_EQ(*parseAdarChoice(""), Adar::KindRule);
  EXPECT_EQ(*parseAdarChoice("both"), Adar::Both);
  EXPECT_NE(parseAnniversaryKind("Yahrzeit").error().message.find("Yahrzeit"), std::string::npos);
  EXPECT_FALSE(parseAdarChoice("third"));
}

// Rosh Hashanah 5786 was Tuesday 23 September 2025; it began at sunset on the 22nd.
TEST(Anniversaries, AnEventAfterSunsetBelongsToTheNextDay) {
  EXPECT_EQ(*hebrewDateOfEvent(2025, 9, 22, false), (JewishDate{5785, 6, 29}));
  EXPECT_EQ(*hebrewDateOfEvent(2025, 9, 22, true), (JewishDate{5786, 7, 1}));
  EXPECT_FALSE(hebrewDateOfEvent(2025, 2, 30, false));
  EXPECT_FALSE(hebrewDateOfEvent(0, 1, 1, false));
}

}  // namespace
}  // namespace hebdate
