/*
 * Checks selector matching, the cascade, value parsing and the stylesheet parser, with no layout
 * involved. The cascade tests pass a stylesheet and a body fragment to style(), which returns the
 * parsed tree together with its computed styles, and then look up elements by id. The color and
 * parser tests call css::parseColor and css::ParseStyleSheet directly. Computed lengths are in
 * points, so a CSS px counts 0.75: a 10px margin is expected as 7.5.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "pdf/layout/css/stylesheet.h"
#include "pdf/layout/style/cascade.h"

namespace pdf::layout::style {
namespace {

// The tree and its styles travel together because they are matched by index: styles.styles[i]
// belongs to tree.nodes[i].
struct Styled {
  dom::Tree tree;
  StyledDocument styles;
  // Scans in node order, so with a duplicate id the first element answers. The reference points
  // into this object, which therefore has to outlive it.
  const ComputedStyle& of(std::string_view id) const {
    for (size_t i = 0; i < tree.nodes.size(); ++i) {
      if (tree.nodes[i].id == id) return styles.styles[i];
    }
    // Marks the test as failed but does not stop it. A reference still has to be returned, so the
    // first node's style stands in, and further failures after this message may be about that
    // wrong element.
    ADD_FAILURE() << "no element " << id;
    return styles.styles[0];
  }
};

// The body is wrapped in html and body tags alone, so the author rules in play are those in css
// plus any style attributes in the fragment.
Styled style(std::string_view css, std::string_view body) {
  Styled s;
  auto tree = dom::Parse(std::string("<html><body>") + std::string(body) + "</body></html>");
  EXPECT_TRUE(tree.has_value());
  s.tree = std::move(*tree);
  s.styles = ComputeStyles(s.tree, {css::ParseStyleSheet(css)});
  return s;
}

// The color rules run from most to least specific, so source order alone would let the p rule turn
// all three paragraphs blue. Each rule fills a different channel, which lets a single channel tell
// which rule won.
TEST(Cascade, SpecificityThenOrderThenImportance) {
  auto s = style(
      "#a{color:#00ff00} .x{color:#ff0000} p{color:#0000ff}"
      ".y{font-size:20pt!important} .x.y{font-size:8pt}",
      R"(<p id="a" class="x y">t</p><p id="b" class="x">t</p><p id="c">t</p>)");
  EXPECT_EQ(s.of("a").color.g, 1.0);  // id beats class
  EXPECT_EQ(s.of("b").color.r, 1.0);  // class beats type
  EXPECT_EQ(s.of("c").color.b, 1.0);
  // The losing .x.y rule is both more specific and later, so nothing but the importance can keep
  // 20.
  EXPECT_EQ(s.of("a").fontSize, 20);  // !important beats specificity
}

// The inline 200% is taken of the parent's size, not of the 8pt that .x sets on the same element,
// which would give 16. The em padding has to be resolved after the font size for it to come out as
// 24.
TEST(Cascade, InlineStyleWinsAndUnitsResolve) {
  auto s =
      style(".x{margin:0 0 10px 0;padding:1em 2mm;font-size:8pt}",
            R"(<div class="x" id="d" style="font-size:200%;border:0.35pt solid #9aa3ad">t</div>)");
  const auto& d = s.of("d");
  EXPECT_DOUBLE_EQ(d.fontSize, 24);  // 200% of the default 12pt
  // The third of the four margin values is the bottom one: 10px * 0.75 = 7.5pt.
  EXPECT_DOUBLE_EQ(d.margin[Bottom].value, 7.5);
  EXPECT_DOUBLE_EQ(d.padding[Top].value, 24);  // em against the element's own size
  // With two padding values the second goes to left and right: 2mm * 72 / 25.4 = 5.669pt.
  EXPECT_NEAR(d.padding[Left].value, 5.669, 0.001);
  EXPECT_DOUBLE_EQ(d.border[Left].width, 0.35);
  EXPECT_EQ(d.border[Left].style, BorderStyle::Solid);
}

TEST(Cascade, SelectorsOfOurStylesheets) {
  auto s = style(
      "tbody tr:nth-child(even) td{background:#fafafa} .g > .c{color:#ff0000} .g .d{color:#00ff00}",
      R"(<table class="g"><tbody><tr><td id="odd" class="c d">1</td></tr><tr><td id="even">2</td></tr></tbody></table>)");
  EXPECT_FALSE(s.of("odd").background.visible());
  // nth-child counts from 1, so the second row is the even one and the first row's cell stays
  // without a background.
  EXPECT_TRUE(s.of("even").background.visible());
  // td is not a child of the table: the child combinator fails, the descendant one holds.
  EXPECT_EQ(s.of("odd").color.r, 0);
  EXPECT_EQ(s.of("odd").color.g, 1.0);
}

// The name becomes part of the test's name, so it has to be unique in the table and made of
// letters, digits and underscores.
struct SelectorCase {
  const char* name;
  std::string selector;
  std::string body;  // the element with id "t" is the one asked about
  bool matches;
};

class Selectors : public ::testing::TestWithParam<SelectorCase> {};

// Text is black unless a rule says otherwise, so red reaches 1.0 only when the selector matched
// the element.
TEST_P(Selectors, MatchAsBrowsersDo) {
  const auto& c = GetParam();
  auto s = style(c.selector + "{color:#ff0000}", c.body);
  EXPECT_EQ(s.of("t").color.r, c.matches ? 1.0 : 0.0);
}

// Wraps inner in depth levels of div: nested(2, "x") gives <div><div>x</div></div>.
std::string nested(int depth, std::string_view inner) {
  std::string out;
  for (int i = 0; i < depth; ++i) out += "<div>";
  out += inner;
  for (int i = 0; i < depth; ++i) out += "</div>";
  return out;
}

// The two deep cases differ in the outermost compound: nothing carries the class nomatch, while a
// div with class top encloses the other tree. The last div of each selector is the element t
// itself, which leaves the remaining compounds to be placed on its ancestors.
INSTANTIATE_TEST_SUITE_P(
    Table, Selectors,
    ::testing::Values(
        SelectorCase{"descendant_skips_levels", ".a .b",
                     R"(<div class=a><p><span class=b id=t>x</span></p></div>)", true},
        SelectorCase{"child_needs_the_parent", ".a > .b",
                     R"(<div class=a><p><span class=b id=t>x</span></p></div>)", false},
        SelectorCase{"child_then_descendant", ".a > p .b",
                     R"(<div class=a><p><i><span class=b id=t>x</span></i></p></div>)", true},
        SelectorCase{
            "answer_of_a_sibling_subtree_not_reused", ".a .b",
            R"(<div><div class=a><i>y</i></div><div><span class=b id=t>x</span></div></div>)",
            false},
        SelectorCase{"same_ancestor_for_two_compounds_not_enough", ".a .a .b",
                     R"(<div class=a><span class=b id=t>x</span></div>)", false},
        // Plain backtracking tries every way to place five compounds on 200
        // ancestors before it says no: minutes, where one pass suffices.
        SelectorCase{"no_match_over_deep_nesting", ".nomatch div div div div div",
                     nested(200, R"(<div id=t>x</div>)"), false},
        SelectorCase{"match_over_deep_nesting", ".top div div div div div",
                     "<div class=top>" + nested(200, R"(<div id=t>x</div>)") + "</div>", true}),
    [](const auto& info) { return info.param.name; });

// Finite and overflowing numbers are pulled to a limit with their sign kept, whereas nan and inf
// are not read as numbers, so those declarations leave the initial auto height and zero margin.
TEST(Cascade, HugeLengthsAreClampedBeforeUse) {
  auto s = style(
      "",
      R"(<div id=a style="height:1e30px;width:-1e400px;font-size:1e30pt;line-height:1e30"></div>)"
      R"(<div id=b style="height:nanpx;margin-top:infpx"></div>)");
  const auto& a = s.of("a");
  EXPECT_DOUBLE_EQ(a.height.value, css::kMaxLength);
  // 1e400 is beyond the largest double, about 1.8e308, so this also covers overflow while the
  // number is being read.
  EXPECT_DOUBLE_EQ(a.width.value, -css::kMaxLength);
  // Checks an upper bound rather than the exact size, unlike the limits around it.
  EXPECT_LE(a.fontSize, 10000);
  EXPECT_EQ(a.lineHeight.kind, LineHeight::Kind::Number);
  EXPECT_DOUBLE_EQ(a.lineHeight.value, css::kMaxFactor);
  EXPECT_TRUE(s.of("b").height.isAuto());  // not a number: the declaration is dropped
  EXPECT_DOUBLE_EQ(s.of("b").margin[Top].value, 0);
}

// An empty want means that the text has to be refused.
struct ColorCase {
  const char* name;
  std::string text;
  std::optional<std::array<int, 4>> want;  // r, g, b 0..255, alpha 0..100
};

class Colors : public ::testing::TestWithParam<ColorCase> {};

// Channels are compared on the scale of the table. The tolerance is just over half a step because
// some values fall between two integers: 50% of 255 is 127.5 and is listed as 128, and the alpha
// 0x88 is 53.3% and is listed as 53.
TEST_P(Colors, ReadAsCSSReadsThem) {
  const auto& c = GetParam();
  const auto got = css::parseColor(c.text);
  // An assertion rather than an expectation: a mismatch has to end the test here, before an empty
  // optional is dereferenced below.
  ASSERT_EQ(got.has_value(), c.want.has_value());
  if (!got) return;
  EXPECT_NEAR(got->r * 255, (*c.want)[0], 0.51);
  EXPECT_NEAR(got->g * 255, (*c.want)[1], 0.51);
  EXPECT_NEAR(got->b * 255, (*c.want)[2], 0.51);
  EXPECT_NEAR(got->a * 100, (*c.want)[3], 0.51);
}

using RGBA = std::array<int, 4>;

// Short hex digits are doubled, so the 8 in #0f8 is 0x88 = 136. Out-of-range rgb channels are
// clamped, so 300 becomes 255 and -20 becomes 0. Hues wrap around the circle: -120deg is 240deg,
// blue, and 0.5turn is 180deg, cyan. Names are matched in any letter case and with surrounding
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, Colors,
    ::testing::Values(
        ColorCase{"named_first", "aliceblue", RGBA{240, 248, 255, 100}},
        ColorCase{"named_last", "YellowGreen", RGBA{154, 205, 50, 100}},
        ColorCase{"named_css_not_x11", "maroon", RGBA{128, 0, 0, 100}},
        ColorCase{"named_newest", " rebeccapurple ", RGBA{102, 51, 153, 100}},
        ColorCase{"transparent", "transparent", RGBA{0, 0, 0, 0}},
        ColorCase{"unknown_name", "blurple", std::nullopt},
        ColorCase{"hex3", "#0f8", RGBA{0, 255, 136, 100}},
        ColorCase{"hex4", "#0f88", RGBA{0, 255, 136, 53}},
        ColorCase{"hex6", "#1E90FF", RGBA{30, 144, 255, 100}},
        ColorCase{"hex8", "#1e90ff80", RGBA{30, 144, 255, 50}},
        ColorCase{"hex5_invalid", "#12345", std::nullopt},
        ColorCase{"hex_not_hex", "#ggg", std::nullopt},
        ColorCase{"rgb_commas", "rgb(255, 128, 0)", RGBA{255, 128, 0, 100}},
        ColorCase{"rgba_commas", "rgba(0,0,255,0.25)", RGBA{0, 0, 255, 25}},
        ColorCase{"rgb_spaces_slash_percent", "rgb(100% 50% 0% / 40%)", RGBA{255, 128, 0, 40}},
        ColorCase{"rgb_clamped", "rgb(300 -20 0)", RGBA{255, 0, 0, 100}},
        ColorCase{"hsl_green", "hsl(120, 100%, 25%)", RGBA{0, 128, 0, 100}},
        ColorCase{"hsl_turn_spaces", "hsl(0.5turn 100% 50%)", RGBA{0, 255, 255, 100}},
        ColorCase{"hsla_negative_hue", "hsla(-120deg, 100%, 50%, .5)", RGBA{0, 0, 255, 50}},
        ColorCase{"hsl_grey", "hsl(200 0% 50%)", RGBA{128, 128, 128, 100}},
        ColorCase{"rgb_two_arguments", "rgb(1, 2)", std::nullopt},
        ColorCase{"rgb_four_without_slash", "rgb(1 2 3 4)", std::nullopt},
        ColorCase{"rgb_unclosed", "rgb(1, 2, 3", std::nullopt},
        ColorCase{"rgb_word", "rgb(a, b, c)", std::nullopt},
        ColorCase{"other_function", "lab(50% 40 59)", std::nullopt},
        ColorCase{"current_color_needs_an_element", "currentcolor", std::nullopt},
        ColorCase{"empty", "", std::nullopt}),
    [](const auto& info) { return info.param.name; });

// A rule set directly on th would normally beat an inherited value, so centring cannot be an
// ordinary default: an alignment on the row or the table has to reach the cell. The cell's own
// start also has to survive inside a right-aligned table.
TEST(Cascade, HeaderCellsCentreUnlessTheirRowOrTableAligns) {
  auto s = style(
      "",
      R"(<table><tr><th id=plain>a</th></tr></table>)"
      R"(<table><tr style="text-align:left"><th id=row>a</th></tr></table>)"
      R"(<table style="text-align:right"><tr><th id=table>a</th></tr></table>)"
      R"(<table style="text-align:right"><tr><th id=own style="text-align:start">a</th></tr></table>)");
  EXPECT_EQ(s.of("plain").textAlign, TextAlign::Center);
  EXPECT_EQ(s.of("row").textAlign, TextAlign::Left);
  EXPECT_EQ(s.of("table").textAlign, TextAlign::Right);
  EXPECT_EQ(s.of("own").textAlign, TextAlign::Start);
}

TEST(Cascade, InheritsTextPropertiesOnly) {
  auto s = style(
      "body{direction:rtl;text-align:right;color:#1e1e1e;line-height:1.45;background:#eeeeee;"
      "padding:3pt}",
      R"(<div id="d"><span id="s">x</span></div>)");
  const auto& span = s.of("s");
  EXPECT_TRUE(span.isRTL());
  EXPECT_EQ(span.textAlign, TextAlign::Right);
  // The factor itself is inherited, not a computed length, so a child with another font size gets
  // a line height to match.
  EXPECT_EQ(span.lineHeight.kind, LineHeight::Kind::Number);
  EXPECT_FALSE(span.background.visible());
  // Asked of the div, body's direct child, so a padding that wrongly inherited would show at the
  // first step.
  EXPECT_EQ(s.of("d").padding[Top].value, 0);
}

// The attribute value is read in any letter case. Both paragraphs carry the same hint, so the
// class rule alone accounts for the difference between them.
TEST(Cascade, DirAttributeIsAHintThatRulesOverride) {
  auto s =
      style(".ltr{direction:ltr}", R"(<p id=a dir="RTL">x</p><p id=b dir="rtl" class="ltr">x</p>)");
  EXPECT_TRUE(s.of("a").isRTL());
  EXPECT_FALSE(s.of("b").isRTL());
}

// Three padding values mean top, both sides, bottom: 5px gives 3.75pt at the left and 2px gives
// 1.5pt at the bottom. The 2em margin is 24pt at the default 12pt font size.
TEST(Cascade, ShorthandsOfThePrintStylesheet) {
  auto s = style(
      ".a{box-shadow:inset 0 0 0 1.6pt #28a745;border-radius:4px;padding:3px 5px "
      "2px;list-style:none}"
      ".b{border-spacing:8px;border-collapse:separate;margin-inline-start:2em;float:left}",
      R"(<div class="a" id="a"></div><div class="b" id="b" style="direction:rtl"></div>)");
  const auto& a = s.of("a");
  ASSERT_TRUE(a.boxShadow.has_value());
  EXPECT_TRUE(a.boxShadow->inset);
  // The spread is the fourth length, after the two offsets and the blur.
  EXPECT_DOUBLE_EQ(a.boxShadow->spread, 1.6);
  EXPECT_DOUBLE_EQ(a.borderRadius, 3);
  EXPECT_DOUBLE_EQ(a.padding[Left].value, 3.75);
  EXPECT_DOUBLE_EQ(a.padding[Bottom].value, 1.5);
  EXPECT_EQ(a.listStyle, ListStyle::None);
  const auto& b = s.of("b");
  EXPECT_DOUBLE_EQ(b.borderSpacingH, 6);
  // Float left is a physical side and does not flip with the direction, unlike the inline margin
  // checked next.
  EXPECT_EQ(b.floating, Float::Left);
  // Inline start is the right side in a right-to-left box.
  EXPECT_DOUBLE_EQ(b.margin[Right].value, 24);
}

// The screen block must leave nothing behind, and the unclosed x{ at the end must not add a rule.
// The comma-separated headings form one rule with two selectors.
TEST(StyleSheetParser, AtRulesAndComments) {
  auto sheet = css::ParseStyleSheet(
      "/* c */@page{margin:0;}@font-face{font-family:\"HePDF\";src:url(\"fonts/a b.ttf\");}\n"
      "@media screen{p{color:red}}@media print{p{color:blue}}h1,h2{bookmark-level:none;}x{");
  ASSERT_EQ(sheet.fontFaces.size(), 1u);
  // The quotes are stripped from the family and the url, while the space inside the path is kept.
  EXPECT_EQ(sheet.fontFaces[0].family, "HePDF");
  EXPECT_EQ(sheet.fontFaces[0].src, "fonts/a b.ttf");
  ASSERT_EQ(sheet.page.size(), 1u);
  ASSERT_EQ(sheet.rules.size(), 2u);  // the print rule and the heading rule
  EXPECT_EQ(sheet.rules[0].declarations[0].value, "blue");
  EXPECT_EQ(sheet.rules[1].selectors.size(), 2u);
}

std::string nestedMedia(int levels, std::string_view inner) {
  std::string out;
  for (int i = 0; i < levels; ++i) out += "@media all{";
  out += inner;
  out.append(static_cast<size_t>(levels), '}');
  return out;
}

// Blocks as deep as elements may nest are read; deeper ones are skipped whole
// (50,000 levels once overflowed the stack), and the sheet goes on after them.
// A brace inside quotes opens and closes nothing.
TEST(StyleSheetParser, NestedMediaBlocksAreReadToTheCapAndSkippedBeyond) {
  // The limit is tested from both sides: 256 levels are read and 257 are not. Rule d comes after
  // the skipped blocks and shows that the parser found their end; e shows that the quoted braces
  // did not upset the nesting.
  auto sheet =
      css::ParseStyleSheet(nestedMedia(256, "a{color:red}") + nestedMedia(257, "b{color:red}") +
                           nestedMedia(50000, "c{color:red}") + "d{content:\"}{\"}e{color:blue}");
  std::vector<std::string> tags;
  // Reads the tag of the first compound of each rule's first selector; at() throws on an empty
  // list instead of reading past it.
  for (const auto& rule : sheet.rules) tags.push_back(rule.selectors.at(0).compounds.at(0).tag);
  EXPECT_EQ(tags, (std::vector<std::string>{"a", "d", "e"}));
  // Unlike a font family, a declaration value keeps its quotes as written.
  EXPECT_EQ(sheet.rules.at(1).declarations.at(0).value, "\"}{\"");
}

}  // namespace
}  // namespace pdf::layout::style
