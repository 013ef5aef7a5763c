/*
 * Lays out small HTML bodies with a little CSS and checks where the boxes, lines and text runs end
 * up, in points. Block cases compare a text dump of the whole box tree, page break cases look at
 * the y of one element, and the inline and list tests read runs and markers from a box found by
 * its id. Pages are stacked in one coordinate space: with pages 600pt high, the second page starts
 * at y 600.
 */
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
  // One line a box, indented by depth: x,y and then width x height, borders and padding included.
  // In the first case div.b is 16 high: 10 of content, 4 of padding, 2 of border.
  std::string want;  // the geometry dump
};

class BlockGeometry : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(BlockGeometry, Dump) {
  const auto& c = GetParam();
  // The page is 400pt wide and 600pt high, so a block of auto width without margins comes out 400
  // wide.
  EXPECT_EQ(DumpGeometry(layOut(c.body, 400, 600, c.css)), c.want);
}

// Touching margins collapse to the largest. In the first case div.a ends at 30 and the larger of
// 10 and 15 puts div.b at 45. In the second, 10 and 20 at the top give 20, and below the child the
// largest of 20, 10 and 5 puts div.n at 50. One point of padding stops this at the top: 10 + 1 +
// 20 puts div.c at 31. A set height stops it at the bottom, so the child's 20pt stay inside the
// parent and div.n follows at 30.
INSTANTIATE_TEST_SUITE_P(
    Table, BlockGeometry,
    ::testing::Values(
        GeometryCase{"sibling_margins_collapse", "<div class=a></div><div class=b></div>",
                     ".a{height:20pt;margin:10pt 0}.b{height:10pt;margin:15pt 5pt "
                     "0;padding:2pt;border:1pt solid}",
                     // body's margin (none) joins its first child's.
                     "html 0.0,0.0 400.0x61.0\n"
                     "  body 0.0,10.0 400.0x51.0\n"
                     "    div.a 0.0,10.0 400.0x20.0\n"
                     "    div.b 5.0,45.0 390.0x16.0\n"},
        GeometryCase{"parent_and_child_margins_collapse",
                     "<div class=p><div class=c></div></div><div class=n></div>",
                     ".p{margin:10pt 0}.c{margin:20pt 0;height:10pt}.n{height:5pt;margin-top:5pt}",
                     "html 0.0,0.0 400.0x55.0\n"
                     "  body 0.0,20.0 400.0x35.0\n"
                     "    div.p 0.0,20.0 400.0x10.0\n"
                     "      div.c 0.0,20.0 400.0x10.0\n"
                     "    div.n 0.0,50.0 400.0x5.0\n"},
        GeometryCase{"padding_keeps_the_top_margins_apart",
                     "<div class=p><div class=c></div></div>",
                     ".p{margin:10pt 0;padding-top:1pt}.c{margin:20pt 0;height:10pt}",
                     "html 0.0,0.0 400.0x61.0\n"
                     "  body 0.0,10.0 400.0x31.0\n"
                     "    div.p 0.0,10.0 400.0x31.0\n"
                     "      div.c 0.0,31.0 400.0x10.0\n"},
        GeometryCase{"height_keeps_the_bottom_margins_apart",
                     "<div class=p><div class=c></div></div><div class=n></div>",
                     ".p{height:30pt}.c{margin-bottom:20pt;height:10pt}.n{height:5pt}",
                     "html 0.0,0.0 400.0x35.0\n"
                     "  body 0.0,0.0 400.0x35.0\n"
                     "    div.p 0.0,0.0 400.0x30.0\n"
                     "      div.c 0.0,0.0 400.0x10.0\n"
                     "    div.n 0.0,30.0 400.0x5.0\n"},
        GeometryCase{"fixed_width_keeps_to_the_right_in_rtl",
                     "<div class=w></div><div class=w style=\"margin-right:10pt\"></div>",
                     "body{direction:rtl}.w{width:100pt;height:10pt}",
                     "html 0.0,0.0 400.0x20.0\n"
                     "  body 0.0,0.0 400.0x20.0\n"
                     "    div.w 300.0,0.0 100.0x10.0\n"
                     "    div.w 290.0,10.0 100.0x10.0\n"},
        GeometryCase{"auto_margins_share_the_room",
                     "<div class=w style=\"margin:0 auto\"></div><div class=w "
                     "style=\"margin-left:auto\"></div>",
                     ".w{width:100pt;height:10pt}",
                     "html 0.0,0.0 400.0x20.0\n"
                     "  body 0.0,0.0 400.0x20.0\n"
                     "    div.w 150.0,0.0 100.0x10.0\n"
                     "    div.w 300.0,10.0 100.0x10.0\n"},
        GeometryCase{"percent_width_and_border_box", "<div class=a></div><div class=b></div>",
                     ".a{width:50%;height:10pt;padding:0 "
                     "10pt}.b{box-sizing:border-box;width:100pt;padding:5pt;height:30pt}",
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

struct BreakCase {
  const char* name;
  std::string body;
  std::string css;
  double wantY;  // of the element with id "k", on pages 100pt high
};

class PageBreaks : public ::testing::TestWithParam<BreakCase> {};

TEST_P(PageBreaks, PlaceTheBox) {
  const auto& c = GetParam();
  // The spacer leaves 20pt on the first page: one 15pt line fits, ending at 95, a second does not.
  // So a box that stays is at 80 and one that moves is at 100. The case's CSS comes last so that
  // it can override the shared line height.
  auto l = layOut(R"(<div style="height:80pt"></div>)" + c.body, 300, 100,
                  "h2,p{margin:0;font-size:10pt;line-height:15pt}" + c.css);
  EXPECT_NEAR(byId(l, "k").y, c.wantY, 0.01) << DumpGeometry(l);
}

// A moved heading takes 100 to 115, which is where its follower then starts. With 10pt lines both
// end exactly at 100, which still counts as fitting, so the heading stays. Three lines need 45pt
// and move as a whole under avoid; eight need 120pt, more than any page holds, so moving would not
// help and the block stays at 80. The table's two rows need 30pt and move.
INSTANTIATE_TEST_SUITE_P(
    Table, PageBreaks,
    ::testing::Values(
        // The heading fits at 80-95, the paragraph's first line would start page 2.
        BreakCase{"heading_left_alone_without_avoid", "<h2 id=k>פתקים</h2><p>a</p>", "", 80},
        BreakCase{"heading_goes_with_what_follows", "<h2 id=k>פתקים</h2><p>a</p>",
                  "h2{page-break-after:avoid}", 100},
        BreakCase{"follower_after_the_moved_heading", "<h2>פתקים</h2><p id=k>a</p>",
                  "h2{page-break-after:avoid}", 115},
        BreakCase{"heading_and_list_in_a_section",
                  "<div><h2 id=k>פתקים</h2><ul style=\"margin:0\"><li>a</li></ul></div>",
                  "h2{page-break-after:avoid}li{line-height:15pt}", 100},
        BreakCase{"avoid_before_the_follower_counts_too", "<h2 id=k>פתקים</h2><p>a</p>",
                  "p{page-break-before:avoid}", 100},
        BreakCase{"forced_break_before_the_follower_wins", "<h2 id=k>פתקים</h2><p>a</p>",
                  "h2{page-break-after:avoid}p{page-break-before:always}", 80},
        BreakCase{"heading_whose_follower_fits_stays", "<h2 id=k>פתקים</h2><p>a</p>",
                  "h2{page-break-after:avoid;line-height:10pt}p{line-height:10pt}", 80},
        BreakCase{"block_cut_without_avoid", "<p id=k>a<br>b<br>c</p>", "", 80},
        BreakCase{"block_moves_whole", "<p id=k>a<br>b<br>c</p>", "p{page-break-inside:avoid}",
                  100},
        BreakCase{"block_taller_than_a_page_stays",
                  "<p id=k>a<br>b<br>c<br>d<br>e<br>f<br>g<br>h</p>", "p{page-break-inside:avoid}",
                  80},
        BreakCase{
            "break_inside_avoid_on_a_table",
            "<table id=k "
            "style=\"border-collapse:collapse\"><tr><td>a</td></tr><tr><td>b</td></tr></table>",
            "table{page-break-inside:avoid}td{padding:0;height:15pt}", 100}),
    [](const auto& info) { return info.param.name; });

TEST(BlockLayout, AutoWidthTableKeepsToTheStartSide) {
  const std::string body = R"(<table id=t><tr><td>א</td><td>ב</td></tr></table>)";
  auto rtl = layOut(body, 400, 600, "body{direction:rtl}");
  const auto& t = byId(rtl, "t");
  // Checked first because a table as wide as the page would touch both edges, and the checks of
  // the start side below would then prove nothing.
  ASSERT_LT(t.width, 100);
  EXPECT_NEAR(t.x + t.width, 400, 0.01);
  // Left to right, the start side is the left edge. The temporary layout lives until the end of
  // the statement, long enough to read x from it.
  EXPECT_NEAR(byId(layOut(body), "t").x, 0, 0.01);
}

TEST(InlineLayout, LinesBreakAtSpacesAndStackByLineHeight) {
  auto l = layOut("<p id=p>aaaa bbbb cccc dddd eeee ffff gggg</p>", 60, 600,
                  "p{margin:0;font-size:10pt;line-height:12pt}");
  const auto& p = byId(l, "p");
  // Makes sure the text really wraps, so the loop below compares several lines.
  ASSERT_GE(p.lines.size(), 3u);
  for (size_t i = 0; i < p.lines.size(); ++i) {
    // Lines stack without gaps from the top of the paragraph: 0, 12, 24 and so on.
    EXPECT_DOUBLE_EQ(p.lines[i].y, 12.0 * static_cast<double>(i));
    // Runs are kept in visual order, so the last one marks the right end of the line; the 0.01
    // allows for rounding.
    double right = p.lines[i].runs.back().x + p.lines[i].runs.back().width;
    EXPECT_LE(right, 60.01) << "line " << i << " overflows";
  }
  EXPECT_DOUBLE_EQ(p.height, 12.0 * static_cast<double>(p.lines.size()));
}

TEST(InlineLayout, RightToLeftParagraphOrdersWordsFromTheRight) {
  // Stored text as the visual step leaves it: each Hebrew word already
  // reversed, joined by a no-break space, a time in digits.
  auto l =
      layOut("<p id=p>הקלדה 16:42 abc</p>", 300, 600, "p{direction:rtl;text-align:right;margin:0}");
  // The 300pt are wide enough for the whole text, so the first line holds all of it.
  const auto& line = byId(l, "p").lines.at(0);
  ASSERT_EQ(line.runs.size(), 5u);  // word, space, time, space, word
  // Visual order from the left: abc, space, 16:42, space, the Hebrew word.
  const auto& hebrew = line.runs.back();
  const auto& latin = line.runs.front();
  EXPECT_GT(hebrew.x, latin.x);
  EXPECT_NEAR(hebrew.x + hebrew.width, 300, 0.01);  // aligned to the right edge
  // The comparison of x holds for any two runs ordered from the left. The widths tell them apart:
  // the three Latin letters must be narrower than the five Hebrew ones.
  EXPECT_LT(latin.width, hebrew.width);
}

TEST(InlineLayout, NoBreakSpaceKeepsHebrewWordsOnOneLine) {
  // At 52pt the glued pair fits but the third word does not, so the break has to fall at the plain
  // space.
  auto glued = layOut("<p id=p>אבגד\u00A0הוזח טיכל</p>", 52, 600, "p{margin:0}");
  const auto& lines = byId(glued, "p").lines;
  ASSERT_EQ(lines.size(), 2u);
  ASSERT_EQ(lines[0].runs.size(), 1u);  // the two glued words, one run of one level
  // The run keeps its text in stored order, no-break space included. Words joined by a plain space
  // would be split into separate runs, as in the test above.
  EXPECT_EQ(lines[0].runs[0].shaped->text, "אבגד\u00A0הוזח");
}

TEST(InlineLayout, OverflowWrapAnywhereSplitsALongWord) {
  auto l = layOut("<p id=p>aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa</p>", 40, 600,
                  "p{margin:0;overflow-wrap:anywhere}");
  const auto& lines = byId(l, "p").lines;
  // The word has no space to break at; without overflow-wrap it would stay on one line and run
  // past the 40pt.
  ASSERT_GT(lines.size(), 1u);
  for (const auto& line : lines) EXPECT_LE(line.runs.back().x + line.runs.back().width, 40.01);
}

TEST(InlineLayout, FloatLeftBesideRightAlignedText) {
  // The month cell's head: a Gregorian date floated left, the day letters
  // aligned to the start (right) side.
  auto l =
      layOut(R"(<div id=head><span id=greg class=g>3/10</span><span>בא</span></div>)", 110, 600,
             "#head{direction:rtl;text-align:right;overflow:hidden;padding:2pt}.g{float:left;"
             "padding-top:2pt}");
  const auto& head = byId(l, "head");
  const auto& greg = byId(l, "greg");
  EXPECT_NEAR(greg.x, head.x + 2, 0.01);
  // The float and the letters share one line: the float takes room at the left and does not push
  // the text down.
  ASSERT_EQ(head.lines.size(), 1u);
  // Run positions count from the left edge of the content box: 110 less 2pt of padding on both
  // sides leaves 106.
  EXPECT_NEAR(head.lines[0].runs.back().x + head.lines[0].runs.back().width, 106, 0.01);
  // A float does not add to its parent's height by default; overflow:hidden makes the parent
  // enclose it. The 4 is the parent's padding, top and bottom.
  EXPECT_GE(head.height, greg.height + 4 - 0.01);  // the float is contained
  EXPECT_LT(greg.width, 30);                       // shrink-to-fit
}

TEST(InlineLayout, InlineBlockShrinksToItsContent) {
  auto l = layOut(R"(<div>x <span id=m class=m>ab</span> y</div>)", 300, 600,
                  ".m{display:inline-block;padding:1pt 6pt;background:#0ea5e9}");
  const auto& m = byId(l, "m");
  // The side padding alone makes 12, so more than that means the text was counted; staying under
  // 40 shows that the box did not take the 300pt of its container.
  EXPECT_GT(m.width, 12);
  EXPECT_LT(m.width, 40);
}

TEST(ListLayout, MarkerOnTheStartSide) {
  auto rtl = layOut(R"(<ul style="direction:rtl;padding:0 20pt;margin:0"><li id=i>א</li></ul>)");
  const auto& item = byId(rtl, "i");
  ASSERT_TRUE(item.marker);
  // The marker lies outside the content box, in the list's 20pt of padding: past the right edge
  // here, and before the left edge in the left-to-right list below.
  EXPECT_GT(item.markerX, item.contentX() + item.contentWidth());
  auto ltr = layOut(R"(<ul style="padding:0 20pt;margin:0"><li id=i>a</li></ul>)");
  EXPECT_LT(byId(ltr, "i").markerX, byId(ltr, "i").contentX());
  // With list-style:none the item carries no marker at all, rather than an empty one.
  auto none = layOut(R"(<ul style="list-style:none"><li id=i>a</li></ul>)");
  EXPECT_FALSE(byId(none, "i").marker);
}

}  // namespace
}  // namespace pdf::layout
