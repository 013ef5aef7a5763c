/*
 * Geometry helpers that turn style lengths into points, fill in a box's used edges and move boxes
 * already laid out. Edges are indexed top, right, bottom, left.
 */
#include "pdf/layout/flow/state.h"

namespace pdf::layout::flow {

// With a base of 200, 50 percent gives 100; a unit that is neither points nor percent gives
// autoValue.
double resolve(const style::Length& l, double base, double autoValue) {
  switch (l.unit) {
    case style::Length::Unit::Pt:
      return l.value;
    case style::Length::Unit::Percent:
      return l.value / 100 * base;
    default:
      return autoValue;
  }
}

void resolveEdges(Context& ctx, int box, double containingWidth) {
  const auto& s = ctx.style(box);
  Used& u = ctx.used(box);
  // Percentages of margins and padding refer to the containing block's width.
  for (int side = 0; side < 4; ++side) {
    u.margin[side] = resolve(s.margin[side], containingWidth);
    // Negative padding is cut to zero, while margins may stay negative.
    u.padding[side] = std::max(0.0, resolve(s.padding[side], containingWidth));
    u.border[side] = s.border[side].visible() ? s.border[side].width : 0;
    u.paintBorder[side] = s.border[side];
  }
}

// Box positions are absolute, so each descendant must move too; line boxes are relative to the
// content box and follow by themselves.
void shiftSubtree(Context& ctx, int box, double dx, double dy) {
  Used& u = ctx.used(box);
  u.x += dx;
  u.y += dy;
  u.markerX += dx;
  u.markerBaseline += dy;
  for (double& r : u.headerRepeats) r += dy;
  for (int child : ctx.tree.boxes[box].children) shiftSubtree(ctx, child, dx, dy);
}

double horizontalEdges(const Used& u) {
  return u.margin[1] + u.margin[3] + u.border[1] + u.border[3] + u.padding[1] + u.padding[3];
}

double normalLineHeight(const text::FontSet& fonts) { return fonts.ascent() + fonts.descent(); }

bool isBold(const style::ComputedStyle& s) { return s.fontWeight >= 600; }

}  // namespace pdf::layout::flow
