// Hebrew numerals, year letters and month names.

#include <gtest/gtest.h>

#include "hebdate/hebdate.h"

namespace hebdate {
namespace {

// 15 and 16 are written as 9 + 6 and 9 + 7, also inside 115 and 116. The fifth thousand is left
// out, so 5785 is written as 785 and 5000 leaves nothing. Other thousands come first with their
// own mark, as in 6001. Zero, negative numbers and two billion give empty text.
TEST(HebrewNumeral, WritesGematria) {
  struct Case {
    std::int64_t n;
    const char* text;
  };
  const Case cases[] = {
      {1, "א׳"},          {9, "ט׳"},         {10, "י׳"},    {11, "י״א"},  {15, "ט״ו"},
      {16, "ט״ז"},        {20, "כ׳"},        {30, "ל׳"},    {100, "ק׳"},  {115, "קט״ו"},
      {116, "קט״ז"},      {400, "ת׳"},       {500, "ת״ק"},  {800, "ת״ת"}, {999, "תתקצ״ט"},
      {5000, ""},         {5785, "תשפ״ה"},   {5800, "ת״ת"}, {6000, "ו׳"}, {6001, "ו׳א׳"},
      {4999, "ד׳תתקצ״ט"}, {15015, "טו׳ט״ו"}, {0, ""},       {-7, ""},     {2'000'000'000, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(hebrewNumeral(c.n), c.text) << c.n;
}

TEST(YearLetters, DropTheFifthMillennium) {
  EXPECT_EQ(yearLetters(5785), "תשפ״ה");
  EXPECT_EQ(yearLetters(5784), "תשפ״ד");
  EXPECT_EQ(yearLetters(5000), "");
  EXPECT_EQ(yearLetters(4999), "ד׳תתקצ״ט");
  EXPECT_EQ(yearLetters(6001), "ו׳א׳");
}

// Month 13 of a common year is named plain Adar, and month 14 is read as Nisan. Numbers outside 1
// to 14 give an empty name, not an error.
TEST(HebrewMonthName, FollowsTheYear) {
  struct Case {
    std::int64_t year, month;
    const char* name;
  };
  // 5784 is a leap year, 5785 a common one.
  const Case cases[] = {
      {5785, 1, "נִיסָן"}, {5785, 2, "אִיָיר"},    {5785, 3, "סִיוָן"},    {5785, 4, "תַּמּוּז"},
      {5785, 5, "אָב"},   {5785, 6, "אֱלוּל"},    {5785, 7, "תִשְׁרֵי"},    {5785, 8, "חֶשְׁוָן"},
      {5785, 9, "כִּסְלֵו"}, {5785, 10, "טֵבֵת"},    {5785, 11, "שְׁבָט"},    {5785, 12, "אַדָר"},
      {5785, 13, "אַדָר"}, {5784, 12, "אַדָר א׳"}, {5784, 13, "אַדָר ב׳"}, {5785, 14, "נִיסָן"},
      {5785, 0, ""},     {5785, 15, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(hebrewMonthName(c.year, c.month), c.name) << c.month;
}

}  // namespace
}  // namespace hebdate
