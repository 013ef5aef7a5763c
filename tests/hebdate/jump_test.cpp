/*
 * Feeds typed dates to ParseJump and checks the Hebrew date or the exact error message that comes
 * back. Two groups of accepted texts share one parameterized test, and refused texts have their
 * own. Further tests cover Unicode blanks and the readers of Hebrew numerals and years, which are
 * called directly.
 */
#include <gtest/gtest.h>

#include <optional>

#include "hebdate/hebdate.h"
#include "hebdate/parsing/numeral_reading.h"

namespace {

using hebdate::JewishDate;

// A typed text and the date it must give. Plain Adar in the leap year 5784 means the second Adar,
// month 13, while "Adar I" gives 12. "1 Adar Sheni 5785" keeps month 13 although 5785 is a common
// year.
struct JumpCase {
  const char* text;
  JewishDate want;
};

class Jump : public testing::TestWithParam<JumpCase> {};

TEST_P(Jump, ReadsTheTypedDate) {
  auto got = hebdate::ParseJump(GetParam().text);
  // The typed text is put into the message because the parameter holds only pointers and a date,
  // which print poorly.
  ASSERT_TRUE(got) << GetParam().text << ": " << got.error().message;
  EXPECT_EQ(*got, GetParam().want) << GetParam().text;
}

// The Hebrew date of 23 September 2025. Several spellings share it, which shows that separators,
// zero padding, outer blanks and a trailing word don't change the result.
const JewishDate kRoshHashana5786{5786, 7, 1};

INSTANTIATE_TEST_SUITE_P(
    Forms, Jump,
    testing::Values(
        JumpCase{"2025-09-23", kRoshHashana5786}, JumpCase{"23/09/2025", kRoshHashana5786},
        JumpCase{"23.9.2025", kRoshHashana5786}, JumpCase{"2025/9/23", kRoshHashana5786},
        JumpCase{"2025-9-23", kRoshHashana5786}, JumpCase{"  23 / 9 / 2025 ", kRoshHashana5786},
        JumpCase{"23/9/2025 evening", kRoshHashana5786},
        JumpCase{"1492-10-12", *hebdate::GregorianToJewish(1492, 10, 12)},
        JumpCase{"15 Nisan 5785", {5785, 1, 15}}, JumpCase{"15 nisan 5785", {5785, 1, 15}},
        JumpCase{"15 ניסן 5785", {5785, 1, 15}}, JumpCase{"15 1 5785", {5785, 1, 15}},
        JumpCase{"1 Adar I 5784", {5784, 12, 1}}, JumpCase{"1 Adar 1 5784", {5784, 12, 1}},
        JumpCase{"1 אדר א 5784", {5784, 12, 1}}, JumpCase{"1 Adar II 5784", {5784, 13, 1}},
        JumpCase{"1 Adar 5784", {5784, 13, 1}}, JumpCase{"1 אדר ב׳ 5784", {5784, 13, 1}},
        JumpCase{"1 ADAR i 5784", {5784, 12, 1}}, JumpCase{"5 Cheshvan 5785", {5785, 8, 5}},
        JumpCase{"7 Tevet 5786", {5786, 10, 7}}, JumpCase{"3 Tammuz 5786", {5786, 4, 3}},
        JumpCase{"9 Av 5785", {5785, 5, 9}}, JumpCase{"9 אב 5785", {5785, 5, 9}},
        JumpCase{"10 Shvat 5786", {5786, 11, 10}}, JumpCase{"6 Sivan 5786", {5786, 3, 6}},
        JumpCase{"1 Tishrei 5786", kRoshHashana5786}, JumpCase{"1 תשרי 5786", kRoshHashana5786},
        JumpCase{"25 כסלו 5786", {5786, 9, 25}}, JumpCase{"14 Iyar 5785", {5785, 2, 14}},
        JumpCase{"1 אדר 5784", {5784, 13, 1}}, JumpCase{"1 אדר ב' 5784", {5784, 13, 1}},
        JumpCase{"1 Adar Beth 5784", {5784, 13, 1}}, JumpCase{"1 AdarI 5784", {5784, 12, 1}}));

// Names the jump misread or refused: the second Adar by its Hebrew and
// English words, pointed names, the prefix "ב", the apostrophe for a geresh.
INSTANTIATE_TEST_SUITE_P(
    Mended, Jump,
    testing::Values(
        JumpCase{"1 Adar Sheni 5784", {5784, 13, 1}}, JumpCase{"1 adar SHENI 5784", {5784, 13, 1}},
        JumpCase{"1 Adar Bet 5784", {5784, 13, 1}}, JumpCase{"1 Adar II 5784", {5784, 13, 1}},
        JumpCase{"1 אדר ב׳ 5784", {5784, 13, 1}}, JumpCase{"1 אדר שני 5784", {5784, 13, 1}},
        JumpCase{"1 אֲדָר 5784", {5784, 13, 1}}, JumpCase{"1 אֲדָר א׳ 5784", {5784, 12, 1}},
        JumpCase{"1 אֲדָר שֵׁנִי 5784", {5784, 13, 1}}, JumpCase{"15 נִיסָן 5785", {5785, 1, 15}},
        JumpCase{"1 תִּשְׁרֵי 5786", kRoshHashana5786}, JumpCase{"15 בניסן 5785", {5785, 1, 15}},
        JumpCase{"15 בְּנִיסָן 5785", {5785, 1, 15}}, JumpCase{"10 בטבת 5786", {5786, 10, 10}},
        JumpCase{"14 באדר 5784", {5784, 13, 14}}, JumpCase{"1 אדר א' 5784", {5784, 12, 1}},
        JumpCase{"1 אדר א’ 5784", {5784, 12, 1}}, JumpCase{"1 Adar Sheni 5785", {5785, 13, 1}}));

struct RefusedCase {
  const char* text;
  const char* error;
};

class JumpRefused : public testing::TestWithParam<RefusedCase> {};

// The message is compared in full, so the echoed input must match too. It is echoed as typed: " 23
// 9 2025" keeps its leading blank.
TEST_P(JumpRefused, WithTheParsersMessage) {
  auto got = hebdate::ParseJump(GetParam().text);
  ASSERT_FALSE(got) << GetParam().text;
  EXPECT_EQ(got.error().message, GetParam().error);
}

// The slash form puts the day first: "5/9/1752" is read as 5 September, which falls among the days
// skipped when the calendar changed, and so gets its own message. The number with twenty nines
// doesn't fit in 64 bits and must be refused like other unreadable text, not wrapped round.
INSTANTIATE_TEST_SUITE_P(
    Texts, JumpRefused,
    testing::Values(RefusedCase{"", "empty date"}, RefusedCase{" \t ", "empty date"},
                    RefusedCase{"hello", "unrecognized date: hello"},
                    RefusedCase{" 23 9 2025", "unrecognized date:  23 9 2025"},
                    RefusedCase{"12/10/1492", "unrecognized date: 12/10/1492"},
                    RefusedCase{"1 November 5785", "unrecognized date: 1 November 5785"},
                    RefusedCase{"1 ב 5785", "unrecognized date: 1 ב 5785"},
                    RefusedCase{"1 בבוקר 5785", "unrecognized date: 1 בבוקר 5785"},
                    RefusedCase{"99999999999999999999/1/2025",
                                "unrecognized date: 99999999999999999999/1/2025"},
                    RefusedCase{
                        "5/9/1752",
                        "Error: Date is between GREG_ADJUSTMENT_BEGIN and GREG_ADJUSTMENT_END"},
                    RefusedCase{"0000-01-01", "Error: There was no year 0"}));

}  // namespace

namespace {

TEST(JumpWhiteSpace, UnicodeSpacesCountAsBlanks) {
  // No-break and ideographic spaces, as pasted text carries them.
  EXPECT_EQ(*hebdate::ParseJump("\u00a02025-09-23\u3000"), (JewishDate{5786, 7, 1}));
  // A thin space followed by an ordinary one must act as a single separator between month and
  // year.
  EXPECT_EQ(*hebdate::ParseJump("15\u00a0ניסן\u2009 5785"), (JewishDate{5785, 1, 15}));
  // Text made up of Unicode blanks alone counts as empty, just like "" or a tab.
  EXPECT_EQ(hebdate::ParseJump("\u00a0\u2028").error().message, "empty date");
}

}  // namespace

namespace {

// Hebrew numerals as written: points, marks and the thousands are optional;
// letters out of their order are no numeral.
TEST(HebrewNumeralReading, ValuesAndRefusals) {
  struct Row {
    const char* word;
    // The year reading adds 5000 when the word has no thousands: תשפ״ז is 400 + 300 + 80 + 7 =
    // 787, hence year 5787. With thousands written, as in the row for 4999, both columns agree.
    // Without a value, the word must be refused by both readers.
    std::optional<std::int64_t> numeral, year;
  };
  const Row rows[] = {
      {"ט״ו", 15, 5015},
      {"טז", 16, 5016},
      {"ל׳", 30, 5030},
      {"תשפ״ז", 787, 5787},
      {"ה'תשפ\"ז", 5787, 5787},
      {"התשפז", 5787, 5787},
      {"ה׳תשפ״ז", 5787, 5787},
      {"תתקצ״ט", 999, 5999},
      {"ד'תתקצ\"ט", 4999, 4999},
      {"תַּשְׁפ״ז", 787, 5787},
      {"שבט", std::nullopt, std::nullopt},  // ב before ט: a word, not a number
      {"ככ", std::nullopt, std::nullopt},
      {"15", std::nullopt, std::nullopt},
      {"״", std::nullopt, std::nullopt},
  };
  // Both readers get the same word, so a change that makes one of them stricter or looser shows up
  // beside the other.
  for (const Row& r : rows) {
    EXPECT_EQ(hebdate::readHebrewNumeral(r.word), r.numeral) << r.word;
    EXPECT_EQ(hebdate::readHebrewYear(r.word), r.year) << r.word;
  }
}

}  // namespace
