/*
 * Checks the rewriting of right-to-left text into visual order, for output that draws glyphs
 * strictly from left to right. The tables run plain strings through ReverseRTLGlyphs and markup
 * through ApplyVisualRTLToHTML, while single tests cover the character classes, the clusters and
 * the space protection. The last test covers the variant that only strips vowel points and leaves
 * the letters in logical order.
 */
#include "pdf/visual_rtl.h"

#include <gtest/gtest.h>

namespace pdf {
namespace {

// Shared by the plain-text and the HTML tables; both compare UTF-8 bytes, so U+00A0 and a plain
// space count as different.
struct TextCase {
  const char* name;
  std::string in;
  std::string want;
};

class ReverseRTLGlyphsTable : public ::testing::TestWithParam<TextCase> {};

TEST_P(ReverseRTLGlyphsTable, Rewrites) {
  EXPECT_EQ(ReverseRTLGlyphs(GetParam().in), GetParam().want);
}

// Letters turn round within a word while the words keep their order. A space or tab between two
// right-to-left letters becomes U+00A0, but one beside a digit or at an edge stays. Points typed
// as their own characters are dropped, yet the dot that comes from decomposing U+FB2A is kept and
// still follows its shin after the reversal.
INSTANTIATE_TEST_SUITE_P(
    Table, ReverseRTLGlyphsTable,
    ::testing::Values(TextCase{"words_reversed_space_protected", "שלום עולם", "םולש\u00A0םלוע"},
                      TextCase{"space_next_to_digit_kept", "עומר 5", "רמוע 5"},
                      TextCase{"candle", "נר חנוכה 3", "רנ\u00A0הכונח 3"},
                      TextCase{"geresh_is_rtl_base", "א׳", "׳א"},
                      TextCase{"points_removed", "שָׁלוֹם", "םולש"},
                      TextCase{"presentation_form_decomposes", "\uFB2Aב", "ב\u05E9\u05C1"},
                      TextCase{"latin_and_times_stay", "הדלקה 16:42 abc", "הקלדה 16:42 abc"},
                      TextCase{"decomposed_latin_accent_removed", "e\u0301 אב", "e בא"},
                      TextCase{"no_rtl_unchanged_but_marks_removed", "cafe\u0301", "cafe"},
                      TextCase{"tab_between_letters", "אב\tגד", "בא\u00A0דג"},
                      TextCase{"edge_spaces_untouched", " אב ", " בא "},
                      TextCase{"arabic_reversed", "سلام", "مالس"}, TextCase{"empty", "", ""}),
    [](const auto& info) { return info.param.name; });

TEST(ProtectHebrewSpaces, ShortTextsUnchanged) {
  EXPECT_EQ(ProtectHebrewSpaces("א "), "א ");
  EXPECT_EQ(ProtectHebrewSpaces("א  ב"), "א  ב");  // neighbours are spaces, not letters
}

TEST(CharacterClasses, ByUnicodeData) {
  EXPECT_TRUE(isCombiningMark(0x05B0));   // sheva
  EXPECT_TRUE(isCombiningMark(0x0301));   // Latin combining accent
  EXPECT_FALSE(isCombiningMark(0x0903));  // spacing mark (Mc)
  EXPECT_TRUE(isRTLBase(0x05F3));         // geresh
  EXPECT_TRUE(isRTLBase(0x060C));         // Arabic comma (common script)
  EXPECT_TRUE(isRTLBase(0x1EEF1));        // Arabic mathematical symbol
  EXPECT_TRUE(isRTLBase(0xFB4F));
  EXPECT_FALSE(isRTLBase(U'a'));
  EXPECT_FALSE(isRTLBase(U'5'));
  EXPECT_TRUE(isRTLRunChar(0x0301));
}

TEST(SplitGraphemeClusters, LeadingMarkIsItsOwnCluster) {
  // Four code points give three clusters: U+05B8 joins the alef before it, while U+05B0 has no
  // base in front and stands alone.
  auto clusters = splitGraphemeClusters(U"\u05B0\u05D0\u05B8\u05D1");
  ASSERT_EQ(clusters.size(), 3u);
  EXPECT_EQ(clusters[0], U"\u05B0");
  EXPECT_EQ(clusters[1], U"\u05D0\u05B8");
  EXPECT_EQ(clusters[2], U"\u05D1");
}

class VisualRTLHTML : public ::testing::TestWithParam<TextCase> {};

TEST_P(VisualRTLHTML, Rewrites) { EXPECT_EQ(ApplyVisualRTLToHTML(GetParam().in), GetParam().want); }

// Markup with Hebrew text is parsed and written out again, hence the lower-case tags, the added
// tbody and the &#34; escapes. Without Hebrew the input comes back as it was: the unclosed b and
// even the accent survive, though ReverseRTLGlyphs alone would drop that accent.
INSTANTIATE_TEST_SUITE_P(
    Table, VisualRTLHTML,
    ::testing::Values(TextCase{"text_nodes_only",
                               R"(<span class="cal-hol" title="שבת">שבת שלום</span>)",
                               R"(<span class="cal-hol" title="שבת">תבש)"
                               "\u00A0"
                               R"(םולש</span>)"},
                      TextCase{"script_style_comment_untouched",
                               "<style>p{content:'אב'}</style><!--אב--><script>x='אב'</script>אב",
                               "<style>p{content:'אב'}</style><!--אב--><script>x='אב'</script>בא"},
                      TextCase{"serialiser_normalises_markup", "<P CLASS='x'>א&amp;ב<BR></P>",
                               R"(<p class="x">א&amp;ב<br></p>)"},
                      TextCase{"text_escapes", "<b>א \"q\" 'a' &lt;</b>",
                               "<b>א &#34;q&#34; &#39;a&#39; &lt;</b>"},
                      TextCase{"no_hebrew_byte_for_byte", "<P>cafe\u0301 &amp; <b>x</P>",
                               "<P>cafe\u0301 &amp; <b>x</P>"},
                      TextCase{"table_repair", "<table><tr><td>א</td></tr></table>",
                               "<table><tbody><tr><td>א</td></tr></tbody></table>"},
                      TextCase{"empty", "", ""}),
    [](const auto& info) { return info.param.name; });

// Only text nodes lose their points; the title attribute keeps them.
TEST(StripNiqqudHTML, LeftToRightKeepsLogicalOrder) {
  EXPECT_EQ(ApplyStripNiqqudToHTML("<p title=\"שָׁ\">שָׁלוֹם world</p>"),
            "<p title=\"שָׁ\">שלום world</p>");
  EXPECT_EQ(ApplyStripNiqqudToHTML(""), "");
}

}  // namespace
}  // namespace pdf
