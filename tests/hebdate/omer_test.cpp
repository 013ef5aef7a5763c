/*
 * Checks the count of the Omer for a date and the Hebrew sentence that announces it. omerFor is
 * tested on dates at and beyond both ends of the count, and its text must equal what omerSentence
 * gives for the same day. The sentences themselves are then compared with fixed texts.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "hebdate/hebdate.h"

namespace hebdate {
namespace {

// Nisan has 30 days and Iyar 29, so 30 Nisan is day 15, 18 Iyar is day 33 and 5 Sivan is day 15 +
// 29 + 5 = 49.
TEST(OmerFor, CountsFrom16NisanTo5Sivan) {
  struct Row {
    JewishDate date;
    // Weeks counts the current week from 1, and days runs from 1 to 7 within it: day 7 is week 1,
    // day 7, and day 8 is week 2, day 1.
    std::int64_t day, weeks, days;  // day 0: no record
  };
  // 5784 is a leap year, 5785 a common one; the count is the same.
  const Row rows[] = {
      {{5785, 1, 15}, 0, 0, 0},  {{5785, 1, 16}, 1, 1, 1},  {{5785, 1, 22}, 7, 1, 7},
      {{5785, 1, 23}, 8, 2, 1},  {{5785, 2, 18}, 33, 5, 5}, {{5785, 3, 5}, 49, 7, 7},
      {{5785, 3, 6}, 0, 0, 0},   {{5784, 1, 16}, 1, 1, 1},  {{5784, 3, 5}, 49, 7, 7},
      {{5784, 13, 29}, 0, 0, 0}, {{5785, 7, 1}, 0, 0, 0},
  };
  for (const Row& r : rows) {
    for (bool inIsrael : {true, false}) {
      auto got = omerFor(r.date, inIsrael);
      ASSERT_TRUE(got.has_value());
      const auto label = testing::Message() << r.date.month << "/" << r.date.day << " " << inIsrael;
      // The result has two layers: a valid date outside the count succeeds but holds no record.
      if (r.day == 0) {
        EXPECT_FALSE(got->has_value()) << label;
        continue;
      }
      ASSERT_TRUE(got->has_value()) << label;
      EXPECT_EQ((*got)->day, r.day) << label;
      EXPECT_EQ((*got)->weeks, r.weeks) << label;
      EXPECT_EQ((*got)->days, r.days) << label;
      EXPECT_EQ((*got)->text, omerSentence(r.day)) << label;
    }
  }
}

// The sentence names completed weeks, unlike the weeks field: day 33 is 4 * 7 + 5, so it reads
// four weeks and five days, though the record says week 5. Full weeks leave out the days.
TEST(OmerSentence, ReadsEachFormOfTheCount) {
  const std::pair<std::int64_t, const char*> rows[] = {
      {1, "הַיוֹם יוֹם אֶחָד לָעוֹמֶר"},
      {8, "הַיוֹם שְׁמוֹנָה יָמִים, שְׁהֵם שָׁבוּעַ אֶחָד וְיוֹם אֶחָד לָעוֹמֶר"},
      {33, "הַיוֹם שְׁלוֹשָׁה וְשְׁלוֹשִׁים יוֹם, שְׁהֵם אַרְבָּעָה שָׁבוּעוֹת וְחֲמִשָׁה יָמִים לָעוֹמֶר"},
      {49, "הַיוֹם תִּשְׁעָה וְאַרְבָּעִים יוֹם, שְׁהֵם שִׁבְעָה שָׁבוּעוֹת לָעוֹמֶר"},
      // The other branches, put together from the phrase pieces by hand.
      {2, "הַיוֹם שְׁנֵי יָמִים לָעוֹמֶר"},
      {7, "הַיוֹם שִׁבְעָה יָמִים, שְׁהֵם שָׁבוּעַ אֶחָד לָעוֹמֶר"},
      {10, "הַיוֹם עֲשָׂרָה יָמִים, שְׁהֵם שָׁבוּעַ אֶחָד וְשְׁלוֹשָׁה יָמִים לָעוֹמֶר"},
      {16, "הַיוֹם שִׁשָׁה עָשָׂר יוֹם, שְׁהֵם שְׁנֵי שָׁבוּעוֹת וְשְׁנֵי יָמִים לָעוֹמֶר"},
      {20, "הַיוֹם עֶשְׂרִים יוֹם, שְׁהֵם שְׁנֵי שָׁבוּעוֹת וְשִׁשָׁה יָמִים לָעוֹמֶר"},
      {22, "הַיוֹם שְׁנַיִם וְעֶשְׂרִים יוֹם, שְׁהֵם שְׁלוֹשָׁה שָׁבוּעוֹת וְיוֹם אֶחָד לָעוֹמֶר"},
  };
  for (const auto& [day, text] : rows) EXPECT_EQ(omerSentence(day), text) << day;
}

TEST(OmerFor, SendsOmerInfoUnderItsJsonKeys) {
  auto got = omerFor({5785, 1, 16});
  ASSERT_TRUE(got && *got);
  const nlohmann::json j = **got;
  EXPECT_EQ(j.at("day"), 1);
  EXPECT_EQ(j.at("weeks"), 1);
  EXPECT_EQ(j.at("days"), 1);
  EXPECT_EQ(j.at("text"), (*got)->text);
  EXPECT_EQ(j.get<OmerInfo>(), **got);
}

// Iyar has 29 days, so its 30th must be an error, not a date without a count.
TEST(OmerFor, ImpossibleDateFails) { EXPECT_FALSE(omerFor({5785, 2, 30}).has_value()); }

}  // namespace
}  // namespace hebdate
