/*
 * Lays out small tables and checks either a dump of the whole box tree or single boxes found by
 * id. Lengths are in points, so 88px in a stylesheet becomes 66 in a dump. Vertical positions run
 * on through the document instead of restarting on each page, so the paging tests get a page index
 * by dividing y by the page height. The last test calls LayOut itself because it expects an error,
 * which the fixture's layOut would report as a failure.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout_fixture.h"

namespace pdf::layout {
namespace {

using testing::byId;
using testing::layOut;

// The cells are empty, so their height comes from the stylesheet and not from text. The ids number
// them from 0: prefix c gives c0, c1 and so on.
std::string cells(int n, std::string_view prefix, std::string_view cls = "") {
  std::string out;
  for (int i = 0; i < n; ++i)
    out += fmt::format(R"(<td id="{}{}" class="{}"></td>)", prefix, i, cls);
  return out;
}

// The width is the page's content width, which a table of width 100% fills. The name becomes part
// of the test's name and has to be unique in the table.
struct GeometryCase {
  const char* name;
  std::string body;
  double width;
  std::string css;
  std::string want;  // the geometry dump
};

class TableGeometry : public ::testing::TestWithParam<GeometryCase> {};

// Compares the complete text, so a change in the dump's format, in rounding or in the measured
// text widths shows up here as well as a change in table layout.
TEST_P(TableGeometry, Dump) {
  const auto& c = GetParam();
  EXPECT_EQ(DumpGeometry(layOut(c.body, c.width, 600, c.css)), c.want);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TableGeometry,
    ::testing::Values(
        // Seven equal fixed columns, Sunday the rightmost; 88px is a minimum height.
        GeometryCase{"fixed_columns_run_right_to_left",
                     "<table class=g><tr>" + cells(7, "c") + "</tr></table>", 700,
                     ".g{table-layout:fixed;width:100%;border-collapse:collapse;direction:rtl}"
                     "td{padding:0;height:88px;box-sizing:border-box}",
                     "html 0.0,0.0 700.0x66.0\n"
                     "  body 0.0,0.0 700.0x66.0\n"
                     "    table.g 0.0,0.0 700.0x66.0\n"
                     "      tbody 0.0,0.0 700.0x66.0\n"
                     "        tr 0.0,0.0 700.0x66.0\n"
                     "          td 600.0,0.0 100.0x66.0\n"
                     "          td 500.0,0.0 100.0x66.0\n"
                     "          td 400.0,0.0 100.0x66.0\n"
                     "          td 300.0,0.0 100.0x66.0\n"
                     "          td 200.0,0.0 100.0x66.0\n"
                     "          td 100.0,0.0 100.0x66.0\n"
                     "          td 0.0,0.0 100.0x66.0\n"},
        // The first row's widths size the columns; the rest share what is left.
        GeometryCase{
            "first_row_widths_and_colspan",
            R"(<table class=g><tr><td id=a style="width:25%"></td><td id=b></td><td id=c></td></tr>)"
            R"(<tr><td id=s colspan=2></td><td></td></tr></table>)",
            400, ".g{table-layout:fixed;width:100%;border-collapse:collapse}td{padding:0}",
            "html 0.0,0.0 400.0x0.0\n"
            "  body 0.0,0.0 400.0x0.0\n"
            "    table.g 0.0,0.0 400.0x0.0\n"
            "      tbody 0.0,0.0 400.0x0.0\n"
            "        tr 0.0,0.0 400.0x0.0\n"
            "          td 0.0,0.0 100.0x0.0\n"
            "          td 100.0,0.0 150.0x0.0\n"
            "          td 250.0,0.0 150.0x0.0\n"
            "        tr 0.0,0.0 400.0x0.0\n"
            "          td 0.0,0.0 250.0x0.0\n"
            "          td 250.0,0.0 150.0x0.0\n"},
        // The day page's times table: 62% and 38% with padded cells fill the width exactly.
        GeometryCase{
            "percent_columns_include_their_padding",
            R"(<table class=z><tr><td id=l class=lbl>label</td><td id=v class=val>05:12</td></tr></table>)",
            500,
            ".z{width:100%;border-collapse:collapse;direction:rtl}"
            "td{padding:4px 8px;border:0.25pt solid #d5dbe3}.lbl{width:62%}.val{width:38%}",
            "html 0.0,0.0 500.0x21.2\n"
            "  body 0.0,0.0 500.0x21.2\n"
            "    table.z 0.0,0.0 500.0x21.2\n"
            "      tbody 0.0,0.0 500.0x21.2\n"
            "        tr 0.0,0.0 500.0x21.2\n"
            "          td.lbl 190.0,0.0 310.0x21.2\n"
            "            line 0.0 h15.0 [275.2+22.6]\n"
            "          td.val 0.0,0.0 190.0x21.2\n"
            "            line 0.0 h15.0 [152.2+25.6]\n"},
        // 8px of spacing is 6pt around and between the cells.
        GeometryCase{"separated_borders_keep_the_spacing",
                     R"(<table class=w><tr><td id=a>x</td><td id=b>y</td></tr></table>)", 400,
                     ".w{width:100%;border-collapse:separate;border-spacing:8px}td{width:25%;"
                     "border:none;padding:0}",
                     "html 0.0,0.0 400.0x27.0\n"
                     "  body 0.0,0.0 400.0x27.0\n"
                     "    table.w 0.0,0.0 400.0x27.0\n"
                     "      tbody 0.0,6.0 400.0x15.0\n"
                     "        tr 0.0,6.0 400.0x15.0\n"
                     "          td 6.0,6.0 191.0x15.0\n"
                     "            line 0.0 h15.0 [0.0+5.3]\n"
                     "          td 203.0,6.0 191.0x15.0\n"
                     "            line 0.0 h15.0 [0.0+5.1]\n"},
        // The row takes its tallest cell's height; a middle-aligned cell centres its line.
        GeometryCase{
            "row_grows_to_its_tallest_cell",
            R"(<table><tr><td id=a style="height:40pt">a</td><td id=b style="vertical-align:middle">b</td></tr></table>)",
            400, "table{width:100%;border-collapse:collapse}td{padding:0}",
            "html 0.0,0.0 400.0x40.0\n"
            "  body 0.0,0.0 400.0x40.0\n"
            "    table 0.0,0.0 400.0x40.0\n"
            "      tbody 0.0,0.0 400.0x40.0\n"
            "        tr 0.0,0.0 400.0x40.0\n"
            "          td 0.0,0.0 190.8x40.0\n"
            "            line 0.0 h15.0 [0.0+5.6]\n"
            "          td 190.8,0.0 209.2x40.0\n"
            "            line 12.5 h15.0 [0.0+6.2]\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The table runs right to left, so fri, first in the source, is the right cell and sat the left
// one, with wide directly under sat. That gives sat a neighbour's border on its right and bottom
// and an outer edge on its left.
TEST(TableLayout, CollapsedBordersGoToTheWinner) {
  // Equal widths: the upper cell and, in a right-to-left table, the right
  // cell win; a wider border always wins.
  auto l = layOut(R"(<table class=g><tr><td id=fri></td><td id=sat class=s></td></tr>)"
                  R"(<tr><td id=below></td><td id=wide class=w></td></tr></table>)",
                  400, 600,
                  ".g{width:100%;border-collapse:collapse;direction:rtl}td{border:0.35pt solid "
                  "#9aa3ad;padding:0}"
                  ".s{border-color:#e6b800}.w{border-width:2pt}");
  const auto& sat = byId(l, "sat");
  // Both cells have to report the same winner for the edge they share. Comparing red is enough,
  // since the two border colors differ there: 0x9a against 0xe6.
  EXPECT_EQ(sat.paintBorder[style::Right].color.r, byId(l, "fri").paintBorder[style::Left].color.r);
  EXPECT_NEAR(sat.paintBorder[style::Right].color.r, 0x9a / 255.0,
              0.001);  // Friday's, on the right, wins
  EXPECT_NEAR(sat.paintBorder[style::Left].color.r, 0xe6 / 255.0, 0.001);  // outer edge: its own
  EXPECT_NEAR(sat.paintBorder[style::Bottom].width, 2, 0.001);             // the wider cell below
  // The flag has to be set on the cell box itself, as paintBorder is.
  EXPECT_TRUE(sat.collapsedBorders);
}

// Traced through: the 30pt header and five 30pt rows end at 180 on a 200pt page. Row 5 would span
// 180 to 210, so it moves to the next page, where the header's copy takes 200 to 230 and the row
// starts at 230. Five rows fit on each page in this way, so 30 rows need six pages and five header
// copies; the bounds below are looser than that.
TEST(TableLayout, RowsMoveWholeToTheNextPageUnderARepeatedHeader) {
  std::string rows;
  for (int i = 0; i < 30; ++i) rows += fmt::format(R"(<tr><td id="r{}">row</td></tr>)", i);
  auto l = layOut(R"(<table id=t><thead><tr><th id=h>head</th></tr></thead><tbody>)" + rows +
                      "</tbody></table>",
                  300, 200,
                  "table{width:100%;border-collapse:collapse}td,th{padding:0;height:30pt;box-"
                  "sizing:border-box}");
  const auto& table = byId(l, "t");
  const double page = 200;
  int firstOnPage2 = -1;
  for (int i = 0; i < 30; ++i) {
    const auto& r = byId(l, fmt::format("r{}", i));
    // The small offsets settle exact page edges: a row starting at 200 belongs to the new page,
    // while one ending at 200 still belongs to the page it fills.
    const int top = static_cast<int>(std::floor(r.y / page + 1e-6));
    const int bottom = static_cast<int>(std::floor((r.y + r.height) / page - 1e-6));
    EXPECT_EQ(top, bottom) << "row " << i << " is cut by a page";
    // Pages count from 0 here, so index 1 is the second page.
    if (firstOnPage2 < 0 && top == 1) firstOnPage2 = i;
  }
  // Has to stop the test on failure, because the first entry is read right after.
  ASSERT_GE(table.headerRepeats.size(), 4u);
  EXPECT_NEAR(table.headerRepeats[0], page, 0.01);
  // Stays -1 if no row starts on the second page, and the id built from it below would then match
  // nothing.
  ASSERT_GT(firstOnPage2, 0);
  EXPECT_NEAR(byId(l, fmt::format("r{}", firstOnPage2)).y, page + 30,
              0.01);  // under the header copy
  EXPECT_GT(l.layout.pages, 4);
}

// After the 20pt header a 100pt page has room for five 15pt lines, which end at 95. The next line
// would be cut at 100, so it starts at 120, under the header's copy. Twenty lines fill four pages
// in this way and end at 395, which makes lastPage 3.
TEST(TableLayout, RowTallerThanAPageBreaksBetweenLinesUnderTheHeader) {
  std::string lines;
  for (int i = 0; i < 20; ++i) lines += fmt::format("line{}<br>", i);
  auto l = layOut(
      R"(<table id=t><thead><tr><th id=h>head</th></tr></thead><tbody><tr><td id=c>)" + lines +
          "</td></tr><tr><td id=after>after</td></tr></tbody></table>",
      300, 100,
      "table{width:100%;border-collapse:collapse}th,td{padding:0;font-size:10pt;line-height:15pt}"
      "th{height:20pt;box-sizing:border-box}");
  const auto& cell = byId(l, "c");
  const double page = 100;
  // The br after the last text opens no further line, so 20 lines are expected and not 21.
  ASSERT_EQ(cell.lines.size(), 20u);
  for (size_t i = 0; i < cell.lines.size(); ++i) {
    // A line's y is relative to the cell's content box, so contentY() is added to get its position
    // in the document.
    const double top = cell.contentY() + cell.lines[i].y;
    const double bottom = top + cell.lines[i].height;
    const int topPage = static_cast<int>(std::floor(top / page + 1e-6));
    EXPECT_EQ(topPage, static_cast<int>(std::floor(bottom / page - 1e-6)))
        << "line " << i << " is cut by a page";
    // On a continuation page, lines start under the header's copy.
    EXPECT_GE(top - topPage * page, topPage == 0 ? 0 : 20 - 1e-6)
        << "line " << i << " under the header";
  }
  const auto& table = byId(l, "t");
  const int lastPage = static_cast<int>(std::floor((cell.y + cell.height) / page));
  ASSERT_GE(lastPage, 3);
  // A copy of the header on each page the row continues on (and one more
  // over the next row, which does not fit under the tall one).
  ASSERT_EQ(table.headerRepeats.size(), static_cast<size_t>(lastPage) + 1);
  // Each copy sits exactly at the top of its page: 100, 200, 300 and so on, with none for the
  // first page, where the real header stands.
  for (size_t k = 0; k < table.headerRepeats.size(); ++k)
    EXPECT_NEAR(table.headerRepeats[k], page * (k + 1), 0.01);
  // With the tall row ending at 395, a 15pt line does not fit before 400, so this row starts at
  // 400 + 20 = 420.
  EXPECT_NEAR(byId(l, "after").y, page * (lastPage + 1) + 20, 0.01);
}

TEST(TableLayout, RowOfMillionsOfPagesIsRefusedWithoutNotingEachPage) {
  // Each div spans some 1.4 million pages: a header repeat for each would
  // take gigabytes before the page limit is checked.
  std::string divs;
  // Together the divs ask for 1e11pt, about 143 million pages of 700pt.
  for (int i = 0; i < 100; ++i) divs += R"(<div style="height:1e9pt"></div>)";
  // The same setup that the fixture builds, repeated here so that the result can be inspected
  // before it is unwrapped.
  HTMLSetup setup;
  setup.contentWidth = 300;
  setup.contentHeight = 700;
  setup.files = fonts::EmbeddedFile;
  setup.fallbackFontFile = std::string(fonts::kEmbeddedHebrewPath);
  auto out = LayOut("<table><thead><tr><th>h</th></tr></thead><tbody><tr><td>" + divs +
                        "</td></tr></tbody></table>",
                    setup);
  // The error may be read only when there is no value, so the test has to end here if the layout
  // succeeds.
  ASSERT_FALSE(out.has_value());
  EXPECT_EQ(out.error().message, fmt::format("the document runs to more than {} pages", kMaxPages));
}

}  // namespace
}  // namespace pdf::layout
