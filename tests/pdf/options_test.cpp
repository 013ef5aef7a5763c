/*
 * Pins how render options are normalised and how direction and language are chosen from the
 * letters of the body. NormalizeOptions comes first and its result goes into
 * ResolveDirectionByBody, and the tests that use both chain them in that order. The defaults are
 * he and rtl, so a result of en or ltr shows that something other than the default decided.
 * DetectDirection is called directly where the letter counts matter.
 */
#include "pdf/options.h"

#include <gtest/gtest.h>

#include "pdf/dir.h"

namespace pdf {
namespace {

// Language and direction are tested as a pair because each can be derived from the other.
struct DirectionCase {
  const char* name;
  std::string language;
  std::string direction;
  std::string wantLanguage;
  std::string wantDirection;
};

class LanguageAndDirection : public ::testing::TestWithParam<DirectionCase> {};

// Both fields are assigned in each case, so an empty string in the table replaces whatever a new
// RenderOptions holds.
TEST_P(LanguageAndDirection, Normalise) {
  const auto& c = GetParam();
  RenderOptions o;
  o.Language = c.language;
  o.Direction = c.direction;
  RenderOptions n = NormalizeOptions(o);
  EXPECT_EQ(n.Language, c.wantLanguage);
  EXPECT_EQ(n.Direction, c.wantDirection);
}

// Empty and unusable values are treated differently. An empty field takes its default, he or rtl,
// whatever the other field says. A filled but unusable one follows the other field: "up" beside en
// gives ltr, and a blank language beside ltr gives en.
INSTANTIATE_TEST_SUITE_P(
    Table, LanguageAndDirection,
    ::testing::Values(DirectionCase{"defaults", "", "", "he", "rtl"},
                      // The default direction is valid, so it is not derived from the language.
                      DirectionCase{"only_language_EN", "EN ", "", "en", "rtl"},
                      DirectionCase{"upper_rtl", "", "RTL", "he", "rtl"},
                      DirectionCase{"bad_direction_hebrew", "he", "up", "he", "rtl"},
                      DirectionCase{"bad_direction_english", "en", "up", "en", "ltr"},
                      DirectionCase{"blank_language_ltr", "  ", "ltr", "en", "ltr"},
                      DirectionCase{"blank_language_rtl", "  ", "rtl", "he", "rtl"}),
    [](const auto& info) { return info.param.name; });

struct OrientationCase {
  const char* name;
  std::string given;
  std::string want;
};

class Orientation : public ::testing::TestWithParam<OrientationCase> {};

TEST_P(Orientation, Normalise) {
  RenderOptions o;
  o.Orientation = GetParam().given;
  EXPECT_EQ(NormalizeOptions(o).Orientation, GetParam().want);
}

// Letter case and surrounding spaces do not matter, and the Hebrew word is accepted like the
// English ones. Anything not recognised as landscape, including X and the empty string, becomes P.
INSTANTIATE_TEST_SUITE_P(Table, Orientation,
                         ::testing::Values(OrientationCase{"Landscape", "Landscape", "L"},
                                           OrientationCase{"spaced_l", " l ", "L"},
                                           OrientationCase{"hebrew", "לרוחב", "L"},
                                           OrientationCase{"horizontal", "HORIZONTAL", "L"},
                                           OrientationCase{"portrait", "portrait", "P"},
                                           OrientationCase{"X", "X", "P"},
                                           OrientationCase{"empty", "", "P"}),
                         [](const auto& info) { return info.param.name; });

struct LevelsCase {
  const char* name;
  std::vector<int> given;
  std::vector<int> want;
};

class TOCLevels : public ::testing::TestWithParam<LevelsCase> {};

TEST_P(TOCLevels, Normalise) {
  RenderOptions o;
  o.TOCLevels = GetParam().given;
  EXPECT_EQ(NormalizeOptions(o).TOCLevels, GetParam().want);
}

// Valid levels keep the order of their first appearance and are not sorted: {3, 3, 9, 1} loses the
// second 3 and the 9 and stays {3, 1}. When nothing valid is left, the default {1, 2, 3} takes
// over.
INSTANTIATE_TEST_SUITE_P(
    Table, TOCLevels,
    ::testing::Values(LevelsCase{"repeats_and_out_of_range", {3, 3, 9, 1}, {3, 1}},
                      LevelsCase{"nothing_valid", {0, 7}, {1, 2, 3}},
                      LevelsCase{"empty", {}, {1, 2, 3}}),
    [](const auto& info) { return info.param.name; });

// The filled-in language and direction must not count as set by the caller, so both flags stay
// false. The contents title is in the default language.
TEST(NormalizeOptions, FillsDefaults) {
  RenderOptions n = NormalizeOptions({});
  EXPECT_EQ(n.Title, "report");
  EXPECT_EQ(n.PageSize, "A4");
  EXPECT_EQ(n.Orientation, "P");
  EXPECT_TRUE(n.AutoDirection);
  EXPECT_FALSE(n.LanguageSet);
  EXPECT_FALSE(n.DirectionSet);
  EXPECT_EQ(n.TOCTitle, "תוכן עניינים");
  for (double m : {n.MarginLeft, n.MarginRight, n.MarginTop, n.MarginBottom}) EXPECT_EQ(m, 12.0);
}

// A title of spaces counts as missing. The page size is trimmed but keeps its letter case, so " a3
// " becomes "a3" and not "A3".
TEST(NormalizeOptions, CleansCallerValues) {
  RenderOptions o;
  o.Title = "   ";
  o.PageSize = " a3 ";
  o.MarginLeft = 0;
  o.MarginRight = -5;  // would put content off the page
  o.MarginTop = 20;
  o.Language = "en";
  o.TOCTitle = "  ";
  RenderOptions n = NormalizeOptions(o);
  EXPECT_EQ(n.Title, "report");
  EXPECT_EQ(n.PageSize, "a3");
  // Zero is replaced by the default just like a negative margin, so it cannot be used to ask for
  // no margin.
  EXPECT_EQ(n.MarginLeft, 12.0);
  EXPECT_EQ(n.MarginRight, 12.0);
  EXPECT_EQ(n.MarginTop, 20.0);
  // The blank title is replaced by the one for the chosen language, here English.
  EXPECT_EQ(n.TOCTitle, "Table of Contents");
}

// Switching AutoDirection off has no effect by itself: it is turned on again unless a choice is
// flagged, as LanguageSet does in the second half.
TEST(NormalizeOptions, AutoDirectionIsTheCallersOnlyWhenTheyChoseLanguageOrDirection) {
  RenderOptions off;
  off.AutoDirection = false;
  EXPECT_TRUE(NormalizeOptions(off).AutoDirection);

  RenderOptions chosen;
  chosen.LanguageSet = true;
  chosen.AutoDirection = false;
  EXPECT_FALSE(NormalizeOptions(chosen).AutoDirection);
}

// The second pass receives a language and direction that the first one filled in. Comparing the
// flags catches a pass that would take those defaults for the caller's choice.
TEST(NormalizeOptions, IsIdempotent) {
  for (RenderOptions o :
       {RenderOptions{}, RenderOptions{.Language = "EN", .Orientation = "landscape"}}) {
    RenderOptions once = NormalizeOptions(o);
    RenderOptions twice = NormalizeOptions(once);
    EXPECT_EQ(twice.Language, once.Language);
    EXPECT_EQ(twice.Direction, once.Direction);
    EXPECT_EQ(twice.LanguageSet, once.LanguageSet);
    EXPECT_EQ(twice.DirectionSet, once.DirectionSet);
    EXPECT_EQ(twice.AutoDirection, once.AutoDirection);
    EXPECT_EQ(twice.Orientation, once.Orientation);
    EXPECT_EQ(twice.TOCLevels, once.TOCLevels);
  }
}

// Takes a string and not a char because a Hebrew letter is two bytes in UTF-8; n counts letters,
// not bytes.
std::string letters(const char* letter, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += letter;
  return s;
}

struct DetectCase {
  const char* name;
  std::string body;
  std::string wantDirection;
  std::string wantLanguage;
};

class AutoDirection : public ::testing::TestWithParam<DetectCase> {};

// Normalising empty options leaves the choice to the body, starting from rtl and he.
TEST_P(AutoDirection, ByLetterMajority) {
  RenderOptions n = ResolveDirectionByBody(GetParam().body, NormalizeOptions({}));
  EXPECT_EQ(n.Direction, GetParam().wantDirection);
  EXPECT_EQ(n.Language, GetParam().wantLanguage);
}

// One letter more is enough to decide: 10 against 11. In the markup case the attribute value alone
// has eight Latin letters against two Hebrew ones, so counting it would flip the result to ltr.
INSTANTIATE_TEST_SUITE_P(
    Table, AutoDirection,
    ::testing::Values(
        DetectCase{"more_latin", "<p>" + letters("א", 10) + " " + letters("a", 11) + "</p>", "ltr",
                   "en"},
        DetectCase{"more_hebrew", "<p>" + letters("א", 11) + " " + letters("a", 10) + "</p>", "rtl",
                   "he"},
        // Tag names, attributes and entity names are not letters.
        DetectCase{"markup_not_counted",
                   "<div class=\"abcdefgh\">" + letters("א", 2) + "&amp;&nbsp;&quot;</div>", "rtl",
                   "he"},
        DetectCase{"tie_keeps_given", "<b>ab</b>" + letters("ש", 2), "rtl", "he"}),
    [](const auto& info) { return info.param.name; });

// A given language is enough to keep the body from deciding, although its text is entirely Latin;
// the direction stays at its default.
TEST(AutoDirection, CallerChoiceWins) {
  RenderOptions o;
  o.Language = "he";
  RenderOptions n = ResolveDirectionByBody("<p>only latin text</p>", NormalizeOptions(o));
  EXPECT_EQ(n.Direction, "rtl");
  EXPECT_EQ(n.Language, "he");
}

// Digits are not letters, so both counts are 0. With no direction passed in to keep, a tie gives
// ltr, unlike the tie after normalisation above, which keeps rtl.
TEST(DetectDirection, TieWithNothingGivenIsLeftToRight) {
  DetectedDirection d = DetectDirection("<p>1234</p>", "", "");
  EXPECT_EQ(d.direction, "ltr");
  EXPECT_EQ(d.language, "en");
  EXPECT_EQ(d.hebrewLetters, 0);
  EXPECT_EQ(d.latinLetters, 0);
}

// The two numeric references are Hebrew letters, one decimal and one hexadecimal. The decoded <
// must not be taken for the start of a tag, or the x after it would go uncounted.
TEST(DetectDirection, DecodesReferencesBeforeCounting) {
  DetectedDirection d = DetectDirection("&#1488;&#x5D1; &lt;x", "", "");
  EXPECT_EQ(d.hebrewLetters, 2);
  EXPECT_EQ(d.latinLetters, 1);
}

}  // namespace
}  // namespace pdf
