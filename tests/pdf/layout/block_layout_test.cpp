#include <gtest/gtest.h>

#include "layout_fixture.h"

namespace pdf::layout {
namespace {

using testing::byId;
using testing::layOut;

struct GeometryCase {
  const char* name;
  std::string body;
  std::string css;
  std::string want;  // the geometry dump
};

class BlockGeometry : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(BlockGeometry, Dump) {
  const auto& c = GetParam();
  EXPECT_EQ(DumpGeometry(layOut(c.body, 400, 600, c.css)), c.want);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BlockGeometry,
    ::testing::Values(
        GeometryCase{"sibling_margins_collapse",
                     "<div class=a></div><div class=b></div>",
                     ".a{height:20pt;margin:10pt 0}.b{height:10pt;margin:15pt 5pt 0;padding:2pt;border:1pt solid}",
                     "html 0.0,0.0 400.0x61.0\n"
                     "  body 0.0,0.0 400.0x61.0\n"
                     "    div.a 0.0,10.0 400.0x20.0\n"
                     "    div.b 5.0,45.0 390.0x16.0\n"},
        GeometryCase{"percent_width_and_border_box",
                     "<div class=a></div><div class=b></div>",
                     ".a{width:50%;height:10pt;padding:0 10pt}.b{box-sizing:border-box;width:100pt;padding:5pt;height:30pt}",
                     "html 0.0,0.0 400.0x40.0\n"
                     "  body 0.0,0.0 400.0x40.0\n"
                     "    div.a 0.0,0.0 220.0x10.0\n"
                     "    div.b 0.0,10.0 100.0x30.0\n"},
        GeometryCase{"page_break_after_moves_to_next_page",
                     "<div class=a style=\"page-break-after:always\"></div><div class=a></div>",
                     ".a{height:50pt}",
                     "html 0.0,0.0 400.0x650.0\n"
                     "  body 0.0,0.0 400.0x650.0\n"
                     "    div.a 0.0,0.0 400.0x50.0\n"
                     "    div.a 0.0,600.0 400.0x50.0\n"}),
    [](const auto& info) { return info.param.name; });

TEST(InlineLayout, LinesBreakAtSpacesAndStackByLineHeight) {
  auto l = layOut("<p id=p>aaaa bbbb cccc dddd eeee ffff gggg</p>", 60, 600, "p{margin:0;font-size:10pt;line-height:12pt}");
  const auto& p = byId(l, "p");
  ASSERT_GE(p.lines.size(), 3u);
  for (size_t i = 0; i < p.lines.size(); ++i) {
    EXPECT_DOUBLE_EQ(p.lines[i].y, 12.0 * static_cast<double>(i));
    double right = p.lines[i].runs.back().x + p.lines[i].runs.back().width;
    EXPECT_LE(right, 60.01) << "line " << i << " overflows";
  }
  EXPECT_DOUBLE_EQ(p.height, 12.0 * static_cast<double>(p.lines.size()));
}

TEST(InlineLayout, RightToLeftParagraphOrdersWordsFromTheRight) {
  // Stored text as the visual step leaves it: each Hebrew word already
  // reversed, joined by a no-break space, a time in digits.
  auto l = layOut("<p id=p>הקלדה 16:42 abc</p>", 300, 600, "p{direction:rtl;text-align:right;margin:0}");
  const auto& line = byId(l, "p").lines.at(0);
  ASSERT_EQ(line.runs.size(), 5u);  // word, space, time, space, word
  // Visual order from the left: abc, space, 16:42, space, the Hebrew word.
  const auto& hebrew = line.runs.back();
  const auto& latin = line.runs.front();
  EXPECT_GT(hebrew.x, latin.x);
  EXPECT_NEAR(hebrew.x + hebrew.width, 300, 0.01);  // aligned to the right edge
  EXPECT_LT(latin.width, hebrew.width);
}

TEST(InlineLayout, NoBreakSpaceKeepsHebrewWordsOnOneLine) {
  auto glued = layOut("<p id=p>אבגד\u00A0הוזח טיכל</p>", 52, 600, "p{margin:0}");
  const auto& lines = byId(glued, "p").lines;
  ASSERT_EQ(lines.size(), 2u);
  ASSERT_EQ(lines[0].runs.size(), 1u);  // the two glued words, one run of one level
  EXPECT_EQ(lines[0].runs[0].shaped->text, "אבגד\u00A0הוזח");
}

TEST(InlineLayout, OverflowWrapAnywhereSplitsALongWord) {
  auto l = layOut("<p id=p>aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa</p>", 40, 600, "p{margin:0;overflow-wrap:anywhere}");
  const auto& lines = byId(l, "p").lines;
  ASSERT_GT(lines.size(), 1u);
  for (const auto& line : lines) EXPECT_LE(line.runs.back().x + line.runs.back().width, 40.01);
}

TEST(InlineLayout, FloatLeftBesideRightAlignedText) {
  // The month cell's head: a Gregorian date floated left, the day letters
  // aligned to the start (right) side.
  auto l = layOut(R"(<div id=head><span id=greg class=g>3/10</span><span>בא</span></div>)", 110, 600,
                  "#head{direction:rtl;text-align:right;overflow:hidden;padding:2pt}.g{float:left;padding-top:2pt}");
  const auto& head = byId(l, "head");
  const auto& greg = byId(l, "greg");
  EXPECT_NEAR(greg.x, head.x + 2, 0.01);
  ASSERT_EQ(head.lines.size(), 1u);
  EXPECT_NEAR(head.lines[0].runs.back().x + head.lines[0].runs.back().width, 106, 0.01);
  EXPECT_GE(head.height, greg.height + 4 - 0.01);  // the float is contained
  EXPECT_LT(greg.width, 30);                      // shrink-to-fit
}

TEST(InlineLayout, InlineBlockShrinksToItsContent) {
  auto l = layOut(R"(<div>x <span id=m class=m>ab</span> y</div>)", 300, 600,
                  ".m{display:inline-block;padding:1pt 6pt;background:#0ea5e9}");
  const auto& m = byId(l, "m");
  EXPECT_GT(m.width, 12);
  EXPECT_LT(m.width, 40);
}

TEST(ListLayout, MarkerOnTheStartSide) {
  auto rtl = layOut(R"(<ul style="direction:rtl;padding:0 20pt;margin:0"><li id=i>א</li></ul>)");
  const auto& item = byId(rtl, "i");
  ASSERT_TRUE(item.marker);
  EXPECT_GT(item.markerX, item.contentX() + item.contentWidth());
  auto ltr = layOut(R"(<ul style="padding:0 20pt;margin:0"><li id=i>a</li></ul>)");
  EXPECT_LT(byId(ltr, "i").markerX, byId(ltr, "i").contentX());
  auto none = layOut(R"(<ul style="list-style:none"><li id=i>a</li></ul>)");
  EXPECT_FALSE(byId(none, "i").marker);
}

}  // namespace
}  // namespace pdf::layout
