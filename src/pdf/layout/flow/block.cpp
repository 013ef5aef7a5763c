// Block formatting: boxes stacked vertically in their containing block,
// adjacent vertical margins collapsed, page breaks between blocks and lines.

#include <algorithm>

#include "pdf/layout/flow/state.h"

namespace pdf::layout::flow {

namespace {

// "Adjoining margins collapse": the larger positive margin plus the most
// negative one.
double collapse(double a, double b) {
  return std::max({a, b, 0.0}) + std::min({a, b, 0.0});
}

double usedWidth(Context& ctx, const LayoutInput& in) {
  const auto& s = ctx.style(in.box);
  const Used& u = ctx.used(in.box);
  if (in.width) return *in.width;
  const double edges = horizontalEdges(u);
  if (s.width.isAuto() || s.width.unit == style::Length::Unit::None) {
    return std::max(0.0, in.containingWidth - u.margin[1] - u.margin[3]);
  }
  double w = resolve(s.width, in.containingWidth);
  if (!s.borderBox) w += edges - u.margin[1] - u.margin[3];
  return std::max(0.0, w);
}

// The list marker sits outside the content box on the start side, on the
// baseline of the first line.
void placeMarker(Context& ctx, int box) {
  const auto& s = ctx.style(box);
  Used& u = ctx.used(box);
  if (!ctx.tree.boxes[box].listItem || s.listStyle == style::ListStyle::None) return;
  const double a = ctx.fonts.ascent() * s.fontSize;
  const double d = ctx.fonts.descent() * s.fontSize;
  const double lh = s.lineHeightPt(normalLineHeight(ctx.fonts));
  u.marker = true;
  u.markerBaseline = u.contentY() + (lh - (a + d)) / 2 + a;
  u.markerX = s.isRTL() ? u.contentX() + u.contentWidth() + 0.3 * s.fontSize : u.contentX() - 0.8 * s.fontSize;
}

double layoutChildren(Context& ctx, int box, double x, double y, double width, bool paginate) {
  double cursor = y;
  double pendingMargin = 0;
  bool first = true;
  for (int child : ctx.tree.boxes[box].children) {
    const auto& cs = ctx.style(child);
    resolveEdges(ctx, child, width);
    Used& cu = ctx.used(child);
    double top = cursor + (first ? cu.margin[0] : collapse(pendingMargin, cu.margin[0]));
    if (paginate && cs.pageBreakBefore == style::PageBreak::Always && !ctx.pager.atPageStart(cursor)) {
      top = ctx.pager.nextPageStart(cursor) + cu.margin[0];
    }
    LayoutInput in{child, x + cu.margin[3], top, width, std::nullopt, paginate};
    const LayoutResult r = ctx.tree.boxes[child].kind == box::Kind::Table ? LayoutTable(ctx, in) : LayoutBlock(ctx, in);
    cursor = top + r.height;
    pendingMargin = cu.margin[2];
    first = false;
    if (paginate && cs.pageBreakAfter == style::PageBreak::Always) {
      cursor = ctx.pager.nextPageStart(cursor + pendingMargin - ctx.pager.kEpsilon);
      pendingMargin = 0;
      first = true;
    }
  }
  return cursor + pendingMargin - y;
}

}  // namespace

LayoutResult LayoutBlock(Context& ctx, const LayoutInput& in) {
  const auto& s = ctx.style(in.box);
  Used& u = ctx.used(in.box);
  u.laidOut = true;
  u.x = in.x;
  u.y = in.y;
  u.width = usedWidth(ctx, in);
  const double cw = std::max(0.0, u.contentWidth());
  const double cx = u.contentX();
  const double cy = u.contentY();
  const bool paginate = in.paginate;
  double contentHeight = ctx.tree.boxes[in.box].inlineContent ? LayoutInline(ctx, in.box, cx, cy, cw, paginate)
                                                              : layoutChildren(ctx, in.box, cx, cy, cw, paginate);
  Used& after = ctx.used(in.box);  // the vector is not resized during layout, but stay explicit
  const double verticalEdges = after.border[0] + after.border[2] + after.padding[0] + after.padding[2];
  // A cell's height is only a minimum; the table settles it with its row.
  const bool cell = ctx.tree.boxes[in.box].kind == box::Kind::Cell;
  if (!cell && s.height.unit == style::Length::Unit::Pt) {
    contentHeight = s.borderBox ? std::max(0.0, s.height.value - verticalEdges) : s.height.value;
  }
  if (s.minHeight.unit == style::Length::Unit::Pt) {
    double minContent = s.borderBox ? s.minHeight.value - verticalEdges : s.minHeight.value;
    contentHeight = std::max(contentHeight, minContent);
  }
  after.height = contentHeight + verticalEdges;
  placeMarker(ctx, in.box);
  return {after.height};
}

DocumentLayout LayoutDocument(const box::BoxTree& tree, text::FontSet& fonts, double contentWidth,
                              double contentHeight) {
  DocumentLayout doc;
  doc.state.boxes.resize(tree.boxes.size());
  Context ctx{tree, fonts, doc.state, paginate::Pager{contentHeight}};
  resolveEdges(ctx, tree.root, contentWidth);
  const Used& root = ctx.used(tree.root);
  LayoutResult r = LayoutBlock(ctx, {tree.root, root.margin[3], root.margin[0], contentWidth, std::nullopt, true});
  doc.height = root.margin[0] + r.height + root.margin[2];
  doc.pages = ctx.pager.pageCount(doc.height);
  return doc;
}

}  // namespace pdf::layout::flow
