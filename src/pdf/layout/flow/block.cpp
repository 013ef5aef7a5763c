// Block formatting: boxes stacked vertically in their containing block,
// adjacent vertical margins collapsed, page breaks between blocks and lines.

#include <algorithm>

#include "pdf/layout/flow/state.h"

namespace pdf::layout::flow {

namespace {

// "Adjoining margins collapse": the larger positive margin plus the most
// negative one.
double collapse(double a, double b) { return std::max({a, b, 0.0}) + std::min({a, b, 0.0}); }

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
  u.markerX = s.isRTL() ? u.contentX() + u.contentWidth() + 0.3 * s.fontSize
                        : u.contentX() - 0.8 * s.fontSize;
}

// Where the first line of a box's content sits (its first line box, or its
// first table row), else its top: what must share a page with a heading
// that avoids a break after it.
double firstContentY(Context& ctx, int box) {
  const Used& u = ctx.used(box);
  if (!u.lines.empty()) return u.contentY() + u.lines.front().y + u.lines.front().height;
  for (int child : ctx.tree.boxes[box].children) {
    if (ctx.used(child).laidOut) return firstContentY(ctx, child);
  }
  return u.y;
}

enum class Edge { Top, Bottom };

// A box's margin joins that of its first (last) child when nothing stands
// between them: no border or padding on that edge, no height of its own at
// the bottom, and the box does not start a formatting context of its own
// (the root, cells, inline blocks, floats, tables, clipped boxes).
bool marginJoinsChild(Context& ctx, int box, Edge edge) {
  const box::Box& b = ctx.tree.boxes[box];
  const auto& s = ctx.style(box);
  if (box == ctx.tree.root || b.kind != box::Kind::Block || b.floating || b.inlineContent ||
      b.children.empty() || s.overflowHidden) {
    return false;
  }
  const int side = edge == Edge::Top ? style::Top : style::Bottom;
  if ((s.border[side].visible() && s.border[side].width > 0) || resolve(s.padding[side], 0) > 0)
    return false;
  if (edge == Edge::Bottom &&
      (s.height.unit == style::Length::Unit::Pt || s.height.unit == style::Length::Unit::Percent ||
       resolve(s.minHeight, 0) > 0)) {
    return false;
  }
  const int child = edge == Edge::Top ? b.children.front() : b.children.back();
  return !ctx.tree.boxes[child].floating;
}

// The margin of a box on one edge with those of the children it joins:
// "adjoining margins collapse", through any number of levels.
double joinedMargin(Context& ctx, int box, Edge edge, double containingWidth) {
  const int side = edge == Edge::Top ? style::Top : style::Bottom;
  const double own = resolve(ctx.style(box).margin[side], containingWidth);
  if (!marginJoinsChild(ctx, box, edge)) return own;
  const auto& children = ctx.tree.boxes[box].children;
  const int child = edge == Edge::Top ? children.front() : children.back();
  return collapse(own, joinedMargin(ctx, child, edge, containingWidth));
}

// Block children stacked with their margins collapsed. Page breaks: forced
// before or after a child; avoided inside a child that fits on a page (it
// moves whole to the next one); avoided after a child (a heading moves to
// the next page with what follows it).
class BlockChildren {
 public:
  BlockChildren(Context& ctx, int box, double x, double y, double width, bool paginate)
      : ctx_(ctx),
        box_(box),
        children_(ctx.tree.boxes[box].children),
        x_(x),
        y_(y),
        width_(width),
        paginate_(paginate),
        topJoined_(marginJoinsChild(ctx, box, Edge::Top)),
        bottomJoined_(marginJoinsChild(ctx, box, Edge::Bottom)) {}

  double run() {
    Cursor c{y_, 0, true};
    int chainStart = -1;  // first of the children that avoid a break after them, in a row
    Cursor chainCursor;
    int rewound = -1;  // the chain start already moved to a new page
    for (size_t i = 0; i < children_.size(); ++i) {
      const int child = children_[i];
      const Cursor before = c;
      c = place(child, c, static_cast<int>(i) == rewound, i == 0 && topJoined_);
      if (!paginate_) continue;
      if (chainStart >= 0 && chainStart != static_cast<int>(i) && rewound != chainStart &&
          keepsApart(children_[chainStart], chainCursor, child)) {
        // The break fell between a heading and what follows it: start the
        // heading on the next page instead.
        rewound = chainStart;
        i = static_cast<size_t>(chainStart) - 1;
        c = chainCursor;
        chainStart = -1;
        continue;
      }
      if (avoidsBreakAfter(i)) {
        if (chainStart < 0) {
          chainStart = static_cast<int>(i);
          chainCursor = before;
        }
      } else {
        chainStart = -1;
      }
    }
    return c.y + (bottomJoined_ ? 0 : c.pendingMargin) - y_;
  }

 private:
  struct Cursor {
    double y = 0;              // bottom of the previous child's border box
    double pendingMargin = 0;  // its bottom margin, still to collapse
    bool first = true;         // no previous child on this page of the flow
  };

  Context& ctx_;
  int box_;
  const std::vector<int>& children_;
  double x_, y_, width_;
  bool paginate_;
  // The first child's top margin is part of this box's own, which placed
  // it; the last child's bottom margin goes out with this box's.
  bool topJoined_, bottomJoined_;

  // No break wanted between children i and i + 1.
  bool avoidsBreakAfter(size_t i) const {
    if (ctx_.style(children_[i]).pageBreakAfter == style::PageBreak::Avoid) return true;
    return i + 1 < children_.size() &&
           ctx_.style(children_[i + 1]).pageBreakBefore == style::PageBreak::Avoid;
  }

  // The chain's first child sits on an earlier page than the first line of
  // `next`, and could have moved: it does not start a page already.
  bool keepsApart(int chainFirst, const Cursor& chainCursor, int next) {
    const paginate::Pager& pager = ctx_.pager;
    // A break asked for wins over one avoided: moving the heading would
    // only leave it alone on a page of its own.
    if (ctx_.style(next).pageBreakBefore == style::PageBreak::Always) return false;
    const double top = ctx_.used(chainFirst).y;
    if (pager.atPageStart(top) || pager.atPageStart(chainCursor.y)) return false;
    // pageOf allows an epsilon itself: a line ending on the page's foot is on that page.
    return pager.pageOf(top) <
           pager.pageOf(firstContentY(ctx_, next) - 2 * paginate::Pager::kEpsilon);
  }

  // How far right of its left margin a child narrower than the line sits:
  // auto margins share the room left over; without them the box keeps to
  // the start side, the right one in a right-to-left container.
  double startOffset(int child, double borderBoxWidth) const {
    const auto& cs = ctx_.style(child);
    const Used& cu = ctx_.used(child);
    const double room = width_ - cu.margin[1] - cu.margin[3] - borderBoxWidth;
    if (room <= 0) return 0;
    const bool leftAuto = cs.margin[style::Left].isAuto(),
               rightAuto = cs.margin[style::Right].isAuto();
    if (leftAuto && rightAuto) return room / 2;
    if (leftAuto || rightAuto) return leftAuto ? room : 0;
    return ctx_.style(box_).isRTL() ? room : 0;
  }

  LayoutResult layOutAt(LayoutInput& in) {
    const int child = in.box;
    const Used& cu = ctx_.used(child);
    if (ctx_.tree.boxes[child].kind != box::Kind::Table) {
      in.x = x_ + cu.margin[3] + startOffset(child, usedWidth(ctx_, in));
      return LayoutBlock(ctx_, in);
    }
    // A table knows its width once its columns are measured.
    in.x = x_ + cu.margin[3];
    const LayoutResult r = LayoutTable(ctx_, in);
    if (const double dx = startOffset(child, cu.width); dx > 0) shiftSubtree(ctx_, child, dx, 0);
    return r;
  }

  Cursor place(int child, Cursor c, bool breakBefore, bool topMarginTaken) {
    const auto& cs = ctx_.style(child);
    resolveEdges(ctx_, child, width_);
    const double marginTop = topMarginTaken ? 0 : joinedMargin(ctx_, child, Edge::Top, width_);
    double top = c.y + (c.first ? marginTop : collapse(c.pendingMargin, marginTop));
    const bool forced = cs.pageBreakBefore == style::PageBreak::Always || breakBefore;
    if (paginate_ && forced && !ctx_.pager.atPageStart(c.y))
      top = ctx_.pager.nextPageStart(c.y) + marginTop;
    LayoutInput in{child, 0, top, width_, std::nullopt, paginate_};
    double height = layOutAt(in).height;
    if (paginate_ && cs.pageBreakInsideAvoid && ctx_.pager.crosses(top, top + height) &&
        !ctx_.pager.atPageStart(top) && height <= ctx_.pager.pageHeight) {
      // It fits on a page: the whole box moves to the next one.
      in.y = top = ctx_.pager.nextPageStart(top);
      height = layOutAt(in).height;
    }
    c = {top + height, joinedMargin(ctx_, child, Edge::Bottom, width_), false};
    if (paginate_ && cs.pageBreakAfter == style::PageBreak::Always) {
      c = {ctx_.pager.nextPageStart(c.y + c.pendingMargin - ctx_.pager.kEpsilon), 0, true};
    }
    return c;
  }
};

double layoutChildren(Context& ctx, int box, double x, double y, double width, bool paginate) {
  return BlockChildren(ctx, box, x, y, width, paginate).run();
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
  double contentHeight = ctx.tree.boxes[in.box].inlineContent
                             ? LayoutInline(ctx, in.box, cx, cy, cw, paginate)
                             : layoutChildren(ctx, in.box, cx, cy, cw, paginate);
  Used& after = ctx.used(in.box);  // the vector is not resized during layout, but stay explicit
  const double verticalEdges =
      after.border[0] + after.border[2] + after.padding[0] + after.padding[2];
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
  LayoutResult r = LayoutBlock(
      ctx, {tree.root, root.margin[3], root.margin[0], contentWidth, std::nullopt, true});
  doc.height = root.margin[0] + r.height + root.margin[2];
  doc.pages = ctx.pager.pageCount(doc.height);
  return doc;
}

}  // namespace pdf::layout::flow
