#include <gtest/gtest.h>

#include <fmt/format.h>

#include "layout_fixture.h"

namespace pdf::layout {
namespace {

using testing::byId;
using testing::layOut;

std::string cells(int n, std::string_view prefix, std::string_view cls = "") {
  std::string out;
  for (int i = 0; i < n; ++i) out += fmt::format(R"(<td id="{}{}" class="{}"></td>)", prefix, i, cls);
  return out;
}

TEST(TableLayout, FixedColumnsRunRightToLeftInRtl) {
  auto l = layOut("<table class=g><tr>" + cells(7, "c") + "</tr></table>", 700, 600,
                  ".g{table-layout:fixed;width:100%;border-collapse:collapse;direction:rtl}"
                  "td{padding:0;height:88px;box-sizing:border-box}");
  for (int i = 0; i < 7; ++i) {
    const auto& c = byId(l, fmt::format("c{}", i));
    EXPECT_NEAR(c.width, 100, 0.01);
    EXPECT_NEAR(c.x, 600 - 100 * i, 0.01) << "Sunday is the rightmost column";
    EXPECT_NEAR(c.height, 66, 0.01);  // 88px, a minimum
  }
}

TEST(TableLayout, FirstRowWidthsAndColspanInFixedLayout) {
  auto l = layOut(
      R"(<table class=g><tr><td id=a style="width:25%"></td><td id=b></td><td id=c></td></tr>)"
      R"(<tr><td id=s colspan=2></td><td></td></tr></table>)",
      400, 600, ".g{table-layout:fixed;width:100%;border-collapse:collapse}td{padding:0}");
  EXPECT_NEAR(byId(l, "a").width, 100, 0.01);
  EXPECT_NEAR(byId(l, "b").width, 150, 0.01);
  EXPECT_NEAR(byId(l, "s").width, 250, 0.01);
  EXPECT_NEAR(byId(l, "s").x, 0, 0.01);
}

TEST(TableLayout, PercentColumnsOfAnAutoTableIncludeTheirPadding) {
  // The day page's times table: 62% and 38% with padded cells fill the width exactly.
  auto l = layOut(R"(<table class=z><tr><td id=l class=lbl>label</td><td id=v class=val>05:12</td></tr></table>)",
                  500, 600,
                  ".z{width:100%;border-collapse:collapse;direction:rtl}td{padding:4px 8px;border:0.25pt solid #d5dbe3}"
                  ".lbl{width:62%}.val{width:38%}");
  EXPECT_NEAR(byId(l, "l").width, 310, 0.01);
  EXPECT_NEAR(byId(l, "v").width, 190, 0.01);
  EXPECT_NEAR(byId(l, "v").x, 0, 0.01);
}

TEST(TableLayout, SeparatedBordersKeepTheSpacing) {
  auto l = layOut(R"(<table class=w><tr><td id=a>x</td><td id=b>y</td></tr></table>)", 400, 600,
                  ".w{width:100%;border-collapse:separate;border-spacing:8px}td{width:25%;border:none;padding:0}");
  const auto& a = byId(l, "a");
  const auto& b = byId(l, "b");
  EXPECT_NEAR(a.x, 6, 0.01);
  EXPECT_NEAR(b.x - (a.x + a.width), 6, 0.01);
  EXPECT_NEAR(a.y, 6, 0.01);
}

TEST(TableLayout, RowGrowsToItsTallestCellAndCellsAlign) {
  auto l = layOut(
      R"(<table><tr><td id=a style="height:40pt">a</td><td id=b style="vertical-align:middle">b</td></tr></table>)",
      400, 600, "table{width:100%;border-collapse:collapse}td{padding:0}");
  const auto& b = byId(l, "b");
  EXPECT_NEAR(b.height, 40, 0.01);
  ASSERT_EQ(b.lines.size(), 1u);
  EXPECT_NEAR(b.lines[0].y, (40 - b.lines[0].height) / 2, 0.01);
}

TEST(TableLayout, CollapsedBordersGoToTheWinner) {
  // Equal widths: the upper cell and, in a right-to-left table, the right
  // cell win; a wider border always wins.
  auto l = layOut(R"(<table class=g><tr><td id=fri></td><td id=sat class=s></td></tr>)"
                  R"(<tr><td id=below></td><td id=wide class=w></td></tr></table>)",
                  400, 600,
                  ".g{width:100%;border-collapse:collapse;direction:rtl}td{border:0.35pt solid #9aa3ad;padding:0}"
                  ".s{border-color:#e6b800}.w{border-width:2pt}");
  const auto& sat = byId(l, "sat");
  EXPECT_EQ(sat.paintBorder[style::Right].color.r, byId(l, "fri").paintBorder[style::Left].color.r);
  EXPECT_NEAR(sat.paintBorder[style::Right].color.r, 0x9a / 255.0, 0.001);  // Friday's, on the right, wins
  EXPECT_NEAR(sat.paintBorder[style::Left].color.r, 0xe6 / 255.0, 0.001);   // outer edge: its own
  EXPECT_NEAR(sat.paintBorder[style::Bottom].width, 2, 0.001);             // the wider cell below
  EXPECT_TRUE(sat.collapsedBorders);
}

TEST(TableLayout, RowsMoveWholeToTheNextPageUnderARepeatedHeader) {
  std::string rows;
  for (int i = 0; i < 30; ++i) rows += fmt::format(R"(<tr><td id="r{}">row</td></tr>)", i);
  auto l = layOut(R"(<table id=t><thead><tr><th id=h>head</th></tr></thead><tbody>)" + rows + "</tbody></table>", 300,
                  200, "table{width:100%;border-collapse:collapse}td,th{padding:0;height:30pt;box-sizing:border-box}");
  const auto& table = byId(l, "t");
  const double page = 200;
  int firstOnPage2 = -1;
  for (int i = 0; i < 30; ++i) {
    const auto& r = byId(l, fmt::format("r{}", i));
    const int top = static_cast<int>(std::floor(r.y / page + 1e-6));
    const int bottom = static_cast<int>(std::floor((r.y + r.height) / page - 1e-6));
    EXPECT_EQ(top, bottom) << "row " << i << " is cut by a page";
    if (firstOnPage2 < 0 && top == 1) firstOnPage2 = i;
  }
  ASSERT_GE(table.headerRepeats.size(), 4u);
  EXPECT_NEAR(table.headerRepeats[0], page, 0.01);
  ASSERT_GT(firstOnPage2, 0);
  EXPECT_NEAR(byId(l, fmt::format("r{}", firstOnPage2)).y, page + 30, 0.01);  // under the header copy
  EXPECT_GT(l.layout.pages, 4);
}

TEST(TableLayout, RowTallerThanAPageBreaksBetweenLinesUnderTheHeader) {
  std::string lines;
  for (int i = 0; i < 20; ++i) lines += fmt::format("line{}<br>", i);
  auto l = layOut(R"(<table id=t><thead><tr><th id=h>head</th></tr></thead><tbody><tr><td id=c>)" + lines +
                      "</td></tr><tr><td id=after>after</td></tr></tbody></table>",
                  300, 100,
                  "table{width:100%;border-collapse:collapse}th,td{padding:0;font-size:10pt;line-height:15pt}"
                  "th{height:20pt;box-sizing:border-box}");
  const auto& cell = byId(l, "c");
  const double page = 100;
  ASSERT_EQ(cell.lines.size(), 20u);
  for (size_t i = 0; i < cell.lines.size(); ++i) {
    const double top = cell.contentY() + cell.lines[i].y;
    const double bottom = top + cell.lines[i].height;
    const int topPage = static_cast<int>(std::floor(top / page + 1e-6));
    EXPECT_EQ(topPage, static_cast<int>(std::floor(bottom / page - 1e-6))) << "line " << i << " is cut by a page";
    // On a continuation page, lines start under the header's copy.
    EXPECT_GE(top - topPage * page, topPage == 0 ? 0 : 20 - 1e-6) << "line " << i << " under the header";
  }
  const auto& table = byId(l, "t");
  const int lastPage = static_cast<int>(std::floor((cell.y + cell.height) / page));
  ASSERT_GE(lastPage, 3);
  // A copy of the header on each page the row continues on (and one more
  // over the next row, which does not fit under the tall one).
  ASSERT_EQ(table.headerRepeats.size(), static_cast<size_t>(lastPage) + 1);
  for (size_t k = 0; k < table.headerRepeats.size(); ++k) EXPECT_NEAR(table.headerRepeats[k], page * (k + 1), 0.01);
  EXPECT_NEAR(byId(l, "after").y, page * (lastPage + 1) + 20, 0.01);
}

}  // namespace
}  // namespace pdf::layout
