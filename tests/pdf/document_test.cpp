/*
 * Checks the steps that turn an HTML fragment into a complete document for the PDF renderer.
 * PrepareBodyHTML gives headings ids and bookmark styles and can put a table of contents in front;
 * BuildDocumentHTML wraps a body in head, styles, header and footer. Options pass through
 * NormalizeOptions before either of them sees them, and with no levels chosen, headings 1 to 3 are
 * the listed ones. Most checks compare exact strings, so attribute order and spacing are part of
 * what is fixed here.
 */
#include "pdf/document.h"

#include <gtest/gtest.h>

#include <optional>

#include "pdf/bookmarks.h"
#include "pdf/esc.h"

namespace pdf {
namespace {

// Quotes become numeric entities, while Hebrew text and the no-break space pass through unchanged.
// Booleans print as 1 and 0, and an empty optional or a null gives an empty string, not a word
// such as "null".
TEST(Esc, EscapesTheFiveCharactersOnly) {
  EXPECT_EQ(Esc("a<b & c"), "a&lt;b &amp; c");
  EXPECT_EQ(Esc("it's \"x\" > y"), "it&#39;s &#34;x&#34; &gt; y");
  EXPECT_EQ(Esc("שלום\u00A0/"), "שלום\u00A0/");
  EXPECT_EQ(Esc(true), "1");
  EXPECT_EQ(Esc(false), "0");
  EXPECT_EQ(Esc(42), "42");
  EXPECT_EQ(Esc(std::optional<int>()), "");
  EXPECT_EQ(Esc(nullptr), "");
}

// TOCLevels is left unset, so tests using this see the default levels.
RenderOptions outlined() {
  RenderOptions o;
  o.Outline = true;
  return NormalizeOptions(o);
}

struct DecorateCase {
  const char* name;
  std::string body;
  std::string want;
};

class DecorateHeadings : public ::testing::TestWithParam<DecorateCase> {};

TEST_P(DecorateHeadings, Rewrites) {
  EXPECT_EQ(PrepareBodyHTML(GetParam().body, outlined()), GetParam().want);
}

// Listed headings get an id and their level; others get only bookmark-level:none. A heading that
// keeps its own id still uses up a number, so the one after id='top' is xpdf-h-2. An existing
// style is extended where it stands, which puts the new id after it. A nested heading of the same
// level is treated as content, and the match ends at the outer closing tag.
INSTANTIATE_TEST_SUITE_P(
    Table, DecorateHeadings,
    ::testing::Values(
        DecorateCase{"listed_level_gets_id_then_style", "<h2>Intro</h2>",
                     R"(<h2 id="xpdf-h-1" style="bookmark-level:2;">Intro</h2>)"},
        DecorateCase{"unlisted_level_only_style", "<h4>Deep</h4>",
                     R"(<h4 style="bookmark-level:none;">Deep</h4>)"},
        DecorateCase{"whitespace_heading_untouched", "<H2 class=x> \n </h2>",
                     "<H2 class=x> \n </h2>"},
        DecorateCase{
            "existing_id_kept_counter_advances", R"(<h1 id='top'>A</h1><h1>B</h1>)",
            R"(<h1 id='top' style="bookmark-level:1;">A</h1><h1 id="xpdf-h-2" style="bookmark-level:1;">B</h1>)"},
        DecorateCase{"existing_style_extended", R"(<h1 style=" color:red ">A</h1>)",
                     R"(<h1 style="color:red;bookmark-level:1;" id="xpdf-h-1">A</h1>)"},
        DecorateCase{"nested_same_level_closes_at_outer", "<h2>a<h2>b</h2>c</h2>tail",
                     R"(<h2 id="xpdf-h-1" style="bookmark-level:2;">a<h2>b</h2>c</h2>tail)"},
        DecorateCase{"missing_close_left_alone", "<h3>open<p>x</p>", "<h3>open<p>x</p>"},
        DecorateCase{"upper_case_close_rewritten", "<h1>T</H1>",
                     R"(<h1 id="xpdf-h-1" style="bookmark-level:1;">T</h1>)"},
        DecorateCase{"markup_in_heading_has_text", "<h1><b>Bold</b></h1>",
                     R"(<h1 id="xpdf-h-1" style="bookmark-level:1;"><b>Bold</b></h1>)"}),
    [](const auto& info) { return info.param.name; });

TEST(DecorateHeadings, AddsIdBeforeStyleWhenNeither) {
  // The order of the added attributes is part of the output.
  EXPECT_EQ(addStyleDecl(addIDAttr("", "a\"b"), " color: red "),
            R"( id="a&#34;b" style="color: red;")");
}

struct AttrCase {
  const char* name;
  std::string attrs;
  std::string attr;
  std::optional<std::string> want;
};

class AttrValues : public ::testing::TestWithParam<AttrCase> {};

TEST_P(AttrValues, FirstValueOfTheName) {
  const auto& c = GetParam();
  EXPECT_EQ(attrValue(c.attrs, c.attr), c.want);
}

// Names match without regard to case and only from a word boundary: "valid" does not count as id,
// but the end of "data-id" does. An unclosed quote is read as an unquoted value, so the quote mark
// stays in the result and reading stops at the space.
INSTANTIATE_TEST_SUITE_P(
    Table, AttrValues,
    ::testing::Values(AttrCase{"double_quoted", R"( class="x" id="a b")", "id", "a b"},
                      AttrCase{"single_quoted_with_spaces_round_equals", " ID = 'q'", "id", "q"},
                      AttrCase{"unquoted_up_to_space", " id=v1 class=x", "id", "v1"},
                      AttrCase{"part_of_another_name", R"( data-x="1" valid="2")", "id",
                               std::nullopt},
                      AttrCase{"after_a_hyphen_counts", R"( data-id="7")", "id", "7"},
                      AttrCase{"empty_is_absent", R"( id="")", "id", std::nullopt},
                      AttrCase{"unclosed_quote_read_to_space", R"( id="abc def)", "id", "\"abc"},
                      AttrCase{"name_without_value", " id class=x", "id", std::nullopt},
                      // A 200 kB value once overflowed the stack of a recursive matcher.
                      AttrCase{"huge_value",
                               " title=\"" + std::string(200000, 'a') + "\" id=\"" +
                                   std::string(200000, 'b') + "\"",
                               "id", std::string(200000, 'b')}),
    [](const auto& info) { return info.param.name; });

TEST(PrepareBodyHTML, HeadingWithAHugeAttributeGetsItsBookmark) {
  RenderOptions o;
  o.Outline = true;
  o.TOC = true;
  const std::string body = "<h1 style=\"" + std::string(100000, 'x') + "\">T</h1>";
  const std::string out = PrepareBodyHTML(body, NormalizeOptions(o));
  // The long style value must come through whole with the bookmark appended, and the contents must
  // link to the same heading.
  EXPECT_NE(out.find(std::string(100000, 'x') + ";bookmark-level:1;\""), std::string::npos);
  EXPECT_NE(out.find("href=\"#xpdf-h-1\""), std::string::npos);
}

TEST(PrepareBodyHTML, ManyUnclosedHeadingsLeaveAllButTheClosedOneAlone) {
  std::string unclosed;
  // Gives 500,000 characters with no closing tag. Searching to the end anew for each heading would
  // take quadratic time.
  for (int i = 0; i < 100000; ++i) unclosed += "<h1>x";
  const std::string out = PrepareBodyHTML(unclosed + "<h1>last</h1>", outlined());
  // The closed heading is number 1, so the unclosed ones before it do not advance the counter.
  EXPECT_EQ(out, unclosed + R"(<h1 id="xpdf-h-1" style="bookmark-level:1;">last</h1>)");
}

TEST(PrepareBodyHTML, UnchangedWithoutOutlineOrTOC) {
  EXPECT_EQ(PrepareBodyHTML("<h1>x</h1>", NormalizeOptions({})), "<h1>x</h1>");
}

TEST(PrepareBodyHTML, TableOfContentsLinksToHeadings) {
  RenderOptions o;
  o.TOC = true;
  o.Language = "en";
  std::string out =
      PrepareBodyHTML("<h1>One &amp; only</h1><h2>Two</h2><h5>Five</h5>", NormalizeOptions(o));
  EXPECT_EQ(
      out.substr(0, out.find("<h1 id")),
      R"(<div class="xPdfTOC"><h1 class="xPdfTOCTitle" style="bookmark-level:1">Table of Contents</h1>)"
      R"(<ul class="xPdfTOCList"><li class="xPdfTOCItem xPdfTOCLevel1"><a href="#xpdf-h-1">One &amp; only</a></li>)"
      R"(<li class="xPdfTOCItem xPdfTOCLevel2"><a href="#xpdf-h-2">Two</a></li></ul></div>)"
      R"(<div class="xPdfTOCBreak" style="page-break-after:always;"></div>)");
}

TEST(PrepareBodyHTML, NoTableOfContentsWithoutListedHeadings) {
  // With no listed heading the contents block is left out altogether, yet the unlisted heading
  // still gets its style.
  RenderOptions o;
  o.TOC = true;
  EXPECT_EQ(PrepareBodyHTML("<h4>x</h4><p>y</p>", NormalizeOptions(o)),
            R"(<h4 style="bookmark-level:none;">x</h4><p>y</p>)");
}

// The rule switches off bookmarks for the levels that are not listed: all six without an outline,
// 4 to 6 by default, and no rule at all when every level is listed.
TEST(BookmarkFilterCSS, ByOptions) {
  EXPECT_EQ(bookmarkFilterCSS(NormalizeOptions({})), "h1,h2,h3,h4,h5,h6{bookmark-level:none;}");
  EXPECT_EQ(bookmarkFilterCSS(outlined()), "h4,h5,h6{bookmark-level:none;}");
  RenderOptions all = outlined();
  all.TOCLevels = {1, 2, 3, 4, 5, 6};
  EXPECT_EQ(bookmarkFilterCSS(all), "");
}

TEST(CssFontStack, QuotesAndDeduplicates) {
  EXPECT_EQ(documentFontStack(), R"("HePDF","Noto Sans Hebrew","Arial","sans-serif",sans-serif)");
  // Quotes are removed and blanks trimmed before names are compared without regard to case. " A\"b
  // " becomes Ab, so a"B is a duplicate and the first spelling stays. Empty names are skipped, and
  // the generic family is added at the end without quotes.
  EXPECT_EQ(cssFontStack(" A\"b ", {"a\"B", "", "c"}), R"("Ab","c",sans-serif)");
}

TEST(BuildDocumentHTML, AssemblesHeadStylesAndBody) {
  RenderOptions o;
  o.ExtraCSS = ".x{color:red}";
  o.HeaderHTML = "<p>H</p>";
  o.FooterHTML = "<p>F</p>";
  std::string doc = BuildDocumentHTML("<p>B</p>", NormalizeOptions(o));
  // Searching backwards from position 0 can match only at the very start, so this tests the
  // document's prefix.
  EXPECT_EQ(
      doc.rfind(
          R"(<!doctype html><html lang="he" dir="rtl"><head><meta charset="UTF-8"><style>@page{margin:0;})",
          0),
      0u);
  EXPECT_NE(doc.find("direction:rtl;text-align:right;color:#1e1e1e;}"), std::string::npos);
  EXPECT_NE(doc.find(".xPdfTextCenter{text-align:center;}\nh1,h2,h3,h4,h5,h6{bookmark-level:none;}"
                     "\n.xPdfTOC{"),
            std::string::npos);
  // The extra CSS comes last in the style element, so it wins over built-in rules of equal
  // specificity. Header and footer go inside the body, around the content.
  EXPECT_NE(doc.find("margin-inline-start:2em;}\n.x{color:red}</style></head><body><p>H</p><p>B</"
                     "p><p>F</p></body></html>"),
            std::string::npos);
}

TEST(BuildDocumentHTML, ExtraCSSCannotCloseTheStyleElement) {
  RenderOptions o;
  o.ExtraCSS = "p{}</STYLE><p>escaped</p>";
  std::string doc = BuildDocumentHTML("", NormalizeOptions(o));
  // The document's own closing tag is lower case, so this upper-case search can find only the one
  // from ExtraCSS.
  EXPECT_EQ(doc.find("</STYLE>"), std::string::npos);
}

}  // namespace
}  // namespace pdf
