#pragma once

// Used values of layout, kept apart from the box tree: positions and sizes
// of every box, the line boxes of inline content.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "pdf/layout/box/box.h"
#include "pdf/layout/paginate/pager.h"
#include "pdf/layout/style/computed_style.h"
#include "pdf/layout/text/fonts.h"
#include "pdf/layout/text/line_breaks.h"

namespace pdf::layout::flow {

// A piece of text of one bidi level, placed on its line.
struct TextRun {
  double x = 0;  // where its glyphs start, from the content box's left edge
  double width = 0;
  int box = -1;  // the text box it comes from (its style is the text's style)
  const text::Shaped* shaped = nullptr;
  std::string link;  // target id when inside an "#id" link
};

// The part of an inline box with a background or border on one line.
struct InlineSpan {
  int box = -1;
  double x = 0, y = 0, width = 0, height = 0;  // border box, relative to the content box
  bool leftEdge = false, rightEdge = false;    // the box starts or ends on this side here
};

struct LineBox {
  double y = 0;  // from the content box's top edge
  double height = 0;
  double baseline = 0;  // from the line's top
  std::vector<TextRun> runs;
  std::vector<InlineSpan> spans;  // painted under the runs, outer boxes first
};

struct Used {
  double x = 0, y = 0;  // border box, absolute in the flow
  double width = 0, height = 0;
  std::array<double, 4> margin{}, padding{}, border{};
  std::vector<LineBox> lines;  // relative to the content box
  // Borders as painted: a cell's resolved collapsed borders, centred on its edges.
  std::array<style::Border, 4> paintBorder{};
  bool collapsedBorders = false;
  std::vector<double> headerRepeats;  // tables: flow y of each repeated header group
  int headerGroup = -1;
  bool marker = false;
  double markerX = 0, markerBaseline = 0;
  bool laidOut = false;

  double contentX() const { return x + border[3] + padding[3]; }
  double contentY() const { return y + border[0] + padding[0]; }
  double contentWidth() const { return width - border[1] - border[3] - padding[1] - padding[3]; }
};

struct LayoutState {
  std::vector<Used> boxes;
};

struct Context {
  const box::BoxTree& tree;
  text::FontSet& fonts;
  LayoutState& state;
  paginate::Pager pager;
  text::LineBreaks lineBreaks{};

  const style::ComputedStyle& style(int box) const { return tree.styleOf(box); }
  Used& used(int box) { return state.boxes[box]; }
};

struct LayoutInput {
  int box = -1;
  double x = 0, y = 0;         // border box top-left
  double containingWidth = 0;  // width of the containing block's content box
  std::optional<double>
      width;              // border-box width decided by the caller (floats, cells, inline blocks)
  bool paginate = false;  // page breaks may fall inside this box
};

struct LayoutResult {
  double height = 0;  // border box
};

// Whole document: the root box laid out across pages of the given content size.
struct DocumentLayout {
  LayoutState state;
  double height = 0;
  int pages = 1;
};
DocumentLayout LayoutDocument(const box::BoxTree& tree, text::FontSet& fonts, double contentWidth,
                              double contentHeight);

// Formatting contexts.
LayoutResult LayoutBlock(Context& ctx, const LayoutInput& in);
LayoutResult LayoutTable(Context& ctx, const LayoutInput& in);
// Lays out the inline content of a block container whose content box starts
// at (x, y); returns the content height.
double LayoutInline(Context& ctx, int container, double x, double y, double width, bool paginate);

// Box geometry helpers.
double resolve(const style::Length& l, double base, double autoValue = 0);
void resolveEdges(Context& ctx, int box, double containingWidth);
void shiftSubtree(Context& ctx, int box, double dx, double dy);
double horizontalEdges(const Used& u);  // margins, borders and padding, left and right

// Intrinsic widths, for shrink-to-fit and automatic table columns.
double MaxContentWidth(Context& ctx, int box);
double MinContentWidth(Context& ctx, int box);

// The normal line height factor of our fonts.
double normalLineHeight(const text::FontSet& fonts);
bool isBold(const style::ComputedStyle& s);

}  // namespace pdf::layout::flow
