// Inline formatting: the paragraph's pieces broken into lines at the line
// breaking opportunities, each line's pieces then ordered visually by their
// bidi levels. Floats narrow the lines beside them.

#include <unicode/ubidi.h>

#include <algorithm>

#include "pdf/layout/flow/inline_items.h"

namespace pdf::layout::flow {

namespace {

struct PlacedFloat {
  bool left = true;
  double top = 0, bottom = 0, width = 0;  // margin box, relative to the content box
};

struct LineMetrics {
  double above = 0, below = 0;
  void add(double a, double b) {
    above = std::max(above, a);
    below = std::max(below, b);
  }
};

// Lays out one container in a single run. Each buildLine call asks breakLine for the range of
// pieces that fit and gives them to placeLine, which stores the LineBox and moves cursor_ down.
// Lines, runs and floats are kept relative to the content box; x_ and y_ are its absolute origin,
// added only for page checks and for moving whole boxes.
class InlineLayout {
 public:
  InlineLayout(Context& ctx, int container, double x, double y, double width, bool paginate)
      : ctx_(ctx),
        container_(container),
        x_(x),
        y_(y),
        width_(width),
        paginate_(paginate),
        style_(ctx.style(container)) {}

  double run() {
    pieces_ = CollectInline(ctx_, container_);
    size_t pos = 0;
    while (pos < pieces_.size()) pos = buildLine(pos);
    double bottom = cursor_;
    // A float may reach below the last line, and the height returned covers it.
    for (const auto& f : floats_) bottom = std::max(bottom, f.bottom);
    return bottom;
  }

 private:
  Context& ctx_;
  int container_;
  double x_, y_, width_;
  bool paginate_;
  const style::ComputedStyle& style_;
  // In logical order. splitWord inserts into this vector, so references to its elements do not
  // survive that call, while indexes up to the split word do.
  std::vector<Piece> pieces_;
  std::vector<PlacedFloat> floats_;
  double cursor_ = 0;  // top of the next line, relative to the content box

  // Adds up the floats of one side that stand beside the given height. A float whose bottom equals
  // top no longer counts, so a line starting right there has the full width.
  double floatInset(double top, bool left) const {
    double inset = 0;
    for (const auto& f : floats_) {
      if (f.left == left && top >= f.top - paginate::Pager::kEpsilon && top < f.bottom)
        inset += f.width;
    }
    return inset;
  }
  double available(double top) const {
    return std::max(0.0, width_ - floatInset(top, true) - floatInset(top, false));
  }

  // Shrink-to-fit width, then placed at the side of the current line.
  void placeFloat(Piece& p, double top) {
    const int box = p.box;
    const auto& s = ctx_.style(box);
    resolveEdges(ctx_, box, width_);
    Used& u = ctx_.used(box);
    const double avail = available(top);
    double w;
    if (s.width.unit == style::Length::Unit::Pt || s.width.unit == style::Length::Unit::Percent) {
      w = resolve(s.width, width_) +
          (s.borderBox ? 0 : u.border[1] + u.border[3] + u.padding[1] + u.padding[3]);
    } else {
      const double edges = horizontalEdges(u) - u.margin[1] - u.margin[3];
      // The content width is the room available, but no less than the min-content and no more than
      // the max-content width. With a minimum of 40 and a maximum of 150, room for 100 gives 100
      // and room for 30 gives 40. Adding the edges makes it a border-box width.
      w = std::min(std::max(MinContentWidth(ctx_, box), avail - u.margin[1] - u.margin[3] - edges),
                   MaxContentWidth(ctx_, box)) +
          edges;
    }
    resolveEdges(ctx_, box, width_);  // measuring resolved them against no width
    const bool left = s.floating == style::Float::Left;
    // The float's height is known only after layout, so it is laid out at the origin without page
    // breaks and then shifted with its whole subtree.
    LayoutResult r = LayoutBlock(ctx_, {box, 0, 0, width_, w, false});
    const double outerW = w + u.margin[1] + u.margin[3];
    // New floats stack inward from those already at this height: in a width of 300 with 50 taken
    // on the right, a float 80 wide starts at 170.
    const double fx = left ? floatInset(top, true) : width_ - floatInset(top, false) - outerW;
    shiftSubtree(ctx_, box, x_ + fx + u.margin[3], y_ + top + u.margin[0]);
    floats_.push_back({left, top, top + u.margin[0] + r.height + u.margin[2], outerW});
  }

  // Runs each time breakLine reaches the piece, so a box pushed to the next line is laid out again
  // there. Its position is provisional until placeLine shifts it.
  void layoutAtomic(Piece& p) {
    const int box = p.box;
    const auto& s = ctx_.style(box);
    resolveEdges(ctx_, box, width_);
    Used& u = ctx_.used(box);
    const double edges = horizontalEdges(u) - u.margin[1] - u.margin[3];
    double w;
    if (s.width.unit == style::Length::Unit::Pt || s.width.unit == style::Length::Unit::Percent) {
      w = resolve(s.width, width_) + (s.borderBox ? 0 : edges);
    } else {
      // Takes the max-content width, limited to the container's full width; unlike a float, it
      // does not shrink for floats beside it but wraps to another line.
      w = std::min(MaxContentWidth(ctx_, box),
                   std::max(0.0, width_ - u.margin[1] - u.margin[3] - edges)) +
          edges;
    }
    resolveEdges(ctx_, box, width_);
    const bool table = ctx_.tree.boxes[box].kind == box::Kind::Table;
    LayoutInput in{box, 0, 0, width_, w, false};
    if (table)
      LayoutTable(ctx_, in);
    else
      LayoutBlock(ctx_, in);
    // Uses the width found by layout rather than w, because a table settles its own width from its
    // columns.
    p.width = u.width + u.margin[1] + u.margin[3] + p.edgeBefore + p.edgeAfter;
  }

  bool splittable(const Piece& p) const {
    return p.kind == Piece::Kind::Word && ctx_.style(p.box).overflowWrapAnywhere;
  }

  // Breaks an over-long word after as many characters as fit (at least
  // one), measured on its glyphs in logical order; a cluster (a letter with
  // its marks, a ligature) stays whole.
  void splitWord(size_t index, double avail) {
    Piece& p = pieces_[index];
    const auto& glyphs = p.shaped->glyphs;
    const double size = ctx_.style(p.box).fontSize;
    std::vector<size_t> logical(glyphs.size());
    // Glyphs of a right-to-left piece are stored in visual order, so they are walked backwards to
    // read the text from its start.
    for (size_t g = 0; g < glyphs.size(); ++g) logical[g] = p.rtl() ? glyphs.size() - 1 - g : g;
    double width = p.edgeBefore;
    unsigned cut = 0, current = 0;
    bool started = false;
    for (size_t g : logical) {
      const unsigned cluster = glyphs[g].cluster;
      if (started && cluster != current) {
        // The test comes at the start of the next cluster, when cut still marks the start of the
        // one just measured. With clusters 10 wide and 25 available, the width reaches 30 after
        // the third, and the loop stops with cut before it, keeping two. The cut > 0 test keeps at
        // least one cluster.
        if (cut > 0 && width > avail) break;
        cut = cluster;
      }
      started = true;
      current = cluster;
      width += glyphs[g].advance * size;
    }
    // A word of one cluster cannot be cut. The caller recognises this by the unchanged number of
    // pieces.
    if (cut == 0 || cut >= p.text.size()) return;
    Piece rest = p;
    rest.text = p.text.substr(cut);
    p.text.resize(cut);
    // The inline box edges stay at the outer ends of the word: the head keeps the leading one and
    // the rest, copied before these changes, keeps the trailing one and the old breakAfter.
    rest.edgeBefore = 0;
    p.edgeAfter = 0;
    p.breakAfter = true;
    // Both halves still carry the shaping and width of the whole word, so each is measured anew.
    MeasurePiece(ctx_, p);
    MeasurePiece(ctx_, rest);
    pieces_.insert(pieces_.begin() + static_cast<long>(index) + 1, std::move(rest));
  }

  // Finds where the line that starts at `pos` ends; returns [pos, end) and
  // the index where the next line starts. Spaces at the end hang.
  std::pair<size_t, size_t> breakLine(size_t pos, double top) {
    double width = 0;
    bool content = false;
    // Index of the last piece the line may end after, or -1 while there is none.
    long lastBreak = -1;  // the line may end after this piece
    for (size_t i = pos; i < pieces_.size(); ++i) {
      Piece& p = pieces_[i];
      switch (p.kind) {
        case Piece::Kind::Float:
          // Placing the float narrows the rest of this very line. The placed flag keeps it from
          // being added again if the line breaks earlier and the float is met a second time.
          if (!p.placed) placeFloat(p, top);
          p.placed = true;
          continue;
        case Piece::Kind::Break:
          // The break itself belongs to neither line: this one ends before it and the next starts
          // after it.
          return {i, i + 1};
        case Piece::Kind::Space:
          if (p.collapsible) {
            // No fit test here, so a collapsible space never causes a break itself; other spaces
            // go on to the test below like words.
            width += p.width;
            if (p.breakAfter) lastBreak = static_cast<long>(i);
            continue;
          }
          break;
        case Piece::Kind::Atomic:
          layoutAtomic(p);
          break;
        case Piece::Kind::Word:
          break;
      }
      // Asked again for each piece, since a float met earlier in this loop may have taken some of
      // the room.
      const double avail = available(top);
      if (width + p.width > avail + paginate::Pager::kEpsilon) {
        // Goes back to the last opportunity, and what followed it moves down. In a width of 100,
        // pieces of 40, 5, 40, 5 and 30 overflow at the fifth; if the second space allows a break,
        // the next line starts with that fifth piece.
        if (content && lastBreak >= 0)
          return {static_cast<size_t>(lastBreak) + 1, static_cast<size_t>(lastBreak) + 1};
        // "overflow-wrap: anywhere": between any two characters.
        if (content && ctx_.style(p.box).overflowWrapAnywhere) return {i, i};
        // Reached for a word with no content before it on the line. If it cannot be split it falls
        // through and overflows, which still moves the paragraph forward.
        if (splittable(p)) {
          const size_t count = pieces_.size();
          splitWord(i, avail - width);
          if (pieces_.size() > count) return {i + 1, i + 1};
        }
      }
      // Read through the index, because p may dangle after splitWord.
      width += pieces_[i].width;
      content = true;
      if (pieces_[i].breakAfter) lastBreak = static_cast<long>(i);
    }
    return {pieces_.size(), pieces_.size()};
  }

  // Visual order of the line's pieces by the bidirectional algorithm (rule
  // L2: reverse every run at or above each odd level); each piece is of one
  // level, its glyphs already in visual order.
  std::vector<size_t> visualOrder(const std::vector<size_t>& line) const {
    std::vector<UBiDiLevel> levels;
    levels.reserve(line.size());
    for (size_t idx : line) levels.push_back(pieces_[idx].level);
    std::vector<int32_t> map(line.size());
    ubidi_reorderVisual(levels.data(), static_cast<int32_t>(levels.size()), map.data());
    std::vector<size_t> order(line.size());
    // The map gives the logical index for each visual position: levels 0, 1, 1, 0 yield the order
    // 0, 2, 1, 3.
    for (size_t i = 0; i < line.size(); ++i) order[i] = line[static_cast<size_t>(map[i])];
    return order;
  }

  double alignOffset(double free) const {
    const bool rtl = style_.isRTL();
    switch (style_.textAlign) {
      case style::TextAlign::Center:
        return free / 2;
      case style::TextAlign::Right:
        return free;
      case style::TextAlign::Left:
        return 0;
      case style::TextAlign::End:
        return rtl ? 0 : free;
      default:
        return rtl ? free : 0;
    }
  }

  void addTextMetrics(LineMetrics& m, const style::ComputedStyle& s) const {
    const double a = ctx_.fonts.ascent() * s.fontSize;
    const double d = ctx_.fonts.descent() * s.fontSize;
    // Half of the extra line height goes to each side: ascent 8, descent 2 and line height 14 give
    // 10 above and 4 below. A line height smaller than the text makes this negative and tightens
    // the line.
    const double halfLeading = (s.lineHeightPt(normalLineHeight(ctx_.fonts)) - (a + d)) / 2;
    m.add(a + halfLeading, d + halfLeading);
  }

  // Baseline of an inline block: that of its last line, else its bottom margin edge.
  double atomicBaseline(int box) {
    const Used& u = ctx_.used(box);
    if (!u.lines.empty()) {
      // Line positions count from the content box, so the top margin, border and padding are added
      // to measure from the margin edge, as placeLine expects. Only the box's own lines are looked
      // at, not those of its children.
      return u.margin[0] + u.border[0] + u.padding[0] + u.lines.back().y + u.lines.back().baseline;
    }
    return u.margin[0] + u.height + u.margin[2];
  }

  // Returns where the next line starts, which is beyond pos whenever pieces remain; the loop in
  // run depends on this to end.
  size_t buildLine(size_t pos) {
    // A line never starts with a collapsible space.
    while (pos < pieces_.size() && pieces_[pos].collapsible) ++pos;
    if (pos >= pieces_.size()) return pos;
    const double top = cursor_;
    auto [end, next] = breakLine(pos, top);
    std::vector<size_t> line;
    for (size_t i = pos; i < end; ++i) {
      if (pieces_[i].kind != Piece::Kind::Float) line.push_back(i);
    }
    while (!line.empty() && pieces_[line.back()].collapsible) line.pop_back();
    // Read before the empty test because a forced break with nothing before it still makes a line,
    // with the height of the container's text.
    const bool forcedBreak = end < pieces_.size() && pieces_[end].kind == Piece::Kind::Break;
    // A stretch of only floats and collapsible spaces makes no line box and leaves cursor_ in
    // place, but its floats stay registered and narrow the lines that follow.
    if (line.empty() && !forcedBreak) return std::max(next, pos + 1);
    placeLine(line, top);
    return std::max(next, pos + 1);
  }

  static bool decorated(const style::ComputedStyle& s) {
    if (s.background.visible()) return true;
    for (const auto& b : s.border) {
      if (b.visible()) return true;
    }
    return false;
  }

  // The inline boxes between a piece and the container, innermost first.
  std::vector<int> inlineAncestors(int box) const {
    std::vector<int> out;
    for (int b = ctx_.tree.boxes[box].parent; b >= 0 && b != container_;
         b = ctx_.tree.boxes[b].parent) {
      if (ctx_.tree.boxes[b].kind == box::Kind::Inline) out.push_back(b);
    }
    return out;
  }

  bool holds(int ancestor, const Piece& p) const {
    for (int b = p.box; b >= 0 && b != container_; b = ctx_.tree.boxes[b].parent) {
      if (b == ancestor) return true;
    }
    return false;
  }

  // Background and borders of inline boxes: one span a line around their
  // pieces there; the start and end sides only where the box starts and ends.
  void inlineSpans(const std::vector<std::pair<size_t, double>>& placed, LineBox& lb) {
    if (placed.empty()) return;
    struct Extent {
      // Inverted bounds, so the first piece sets both sides through min and max.
      double left = 1e300, right = -1e300;
      size_t depth = 0;
    };
    std::vector<std::pair<int, Extent>> boxes;
    size_t firstIndex = pieces_.size(), lastIndex = 0;
    for (const auto& [idx, x] : placed) {
      // The pieces arrive in visual order, so the first and last in logical order have to be
      // searched for.
      firstIndex = std::min(firstIndex, idx);
      lastIndex = std::max(lastIndex, idx);
      const Piece& p = pieces_[idx];
      const std::vector<int> chain = inlineAncestors(p.box);
      for (size_t d = 0; d < chain.size(); ++d) {
        if (!decorated(ctx_.style(chain[d]))) continue;
        auto it = std::find_if(boxes.begin(), boxes.end(),
                               [&](const auto& e) { return e.first == chain[d]; });
        if (it == boxes.end()) it = boxes.insert(boxes.end(), {chain[d], Extent{}});
        it->second.left = std::min(it->second.left, x + p.leftEdge());
        it->second.right = std::max(it->second.right, x + p.width - p.rightEdge());
        // The chain runs from the innermost box outwards, so in a chain of three the outermost
        // gets depth 1 and the innermost 3.
        it->second.depth = chain.size() - d;
      }
    }
    // Outer boxes come before the ones nested in them, so drawing the spans in order puts inner
    // backgrounds on top.
    std::stable_sort(boxes.begin(), boxes.end(),
                     [](const auto& a, const auto& b) { return a.second.depth < b.second.depth; });
    for (const auto& [box, e] : boxes) {
      const auto& s = ctx_.style(box);
      // A box's pieces follow each other: it began on an earlier line when
      // the piece before this line is its own.
      const bool startsHere = firstIndex == 0 || !holds(box, pieces_[firstIndex - 1]);
      const bool endsHere = lastIndex + 1 >= pieces_.size() || !holds(box, pieces_[lastIndex + 1]);
      const bool leftStart = !s.isRTL();
      InlineSpan span;
      span.box = box;
      // In a right-to-left box the start side is the right one, so the two tests change places.
      span.leftEdge = leftStart ? startsHere : endsHere;
      span.rightEdge = leftStart ? endsHere : startsHere;
      auto side = [&](int i) {
        return (s.border[i].visible() ? s.border[i].width : 0) + resolve(s.padding[i], 0);
      };
      span.x = e.left - (span.leftEdge ? side(style::Left) : 0);
      span.width = e.right - e.left + (span.leftEdge ? side(style::Left) : 0) +
                   (span.rightEdge ? side(style::Right) : 0);
      const double ascent = ctx_.fonts.ascent() * s.fontSize,
                   descent = ctx_.fonts.descent() * s.fontSize;
      // The height comes from the font's ascent and descent, so a large line height does not
      // stretch the background.
      span.y = lb.y + lb.baseline - ascent - side(style::Top);
      span.height = ascent + descent + side(style::Top) + side(style::Bottom);
      lb.spans.push_back(span);
    }
  }

  void placeLine(const std::vector<size_t>& line, double top) {
    LineMetrics m;
    // The container's own text counts first, which gives every line a least height even when it
    // holds no pieces.
    addTextMetrics(m, style_);
    double lineWidth = 0;
    for (size_t idx : line) {
      const Piece& p = pieces_[idx];
      lineWidth += p.width;
      if (p.kind == Piece::Kind::Atomic) {
        const Used& u = ctx_.used(p.box);
        const double base = atomicBaseline(p.box);
        m.add(base, u.margin[0] + u.height + u.margin[2] - base);
      } else {
        addTextMetrics(m, ctx_.style(p.box));
      }
    }
    LineBox lb;
    lb.y = top;
    lb.height = m.above + m.below;
    lb.baseline = m.above;
    // Page checks need absolute positions, hence y_. A line already at the top of a page stays
    // there even when it is taller than the page, since moving it on would not help.
    if (paginate_ && ctx_.pager.crosses(y_ + top, y_ + top + lb.height) &&
        !ctx_.pager.atPageStart(y_ + top)) {
      lb.y = ctx_.pager.nextContentStart(y_ + top) - y_;
    }
    const double left = floatInset(top, true);
    double x = left + alignOffset(available(top) - lineWidth);
    std::vector<std::pair<size_t, double>> placed;  // piece, left edge
    for (size_t idx : visualOrder(line)) {
      const Piece& p = pieces_[idx];
      if (p.kind == Piece::Kind::Atomic) {
        const Used& u = ctx_.used(p.box);
        // The shift is the target minus the present position. Position u.x is that of the border
        // box, so the left margin is added; vertically the box's baseline is brought onto the
        // line's.
        shiftSubtree(ctx_, p.box, x_ + x + p.glyphOffset() + u.margin[3] - u.x,
                     y_ + lb.y + lb.baseline - atomicBaseline(p.box) + u.margin[0] - u.y);
      } else {
        // Box edges are left out of the run's width, so it covers the glyphs only.
        lb.runs.push_back(TextRun{x + p.glyphOffset(), p.width - p.edgeBefore - p.edgeAfter, p.box,
                                  p.shaped, p.link});
      }
      placed.push_back({idx, x});
      x += p.width;
    }
    inlineSpans(placed, lb);
    // Continues from lb.y rather than top, so a line moved to the next page takes the following
    // ones with it.
    cursor_ = lb.y + lb.height;
    ctx_.used(container_).lines.push_back(std::move(lb));
  }
};

}  // namespace

double LayoutInline(Context& ctx, int container, double x, double y, double width, bool paginate) {
  // A block can be laid out twice, for example when it moves whole to the next page, and the lines
  // of the first pass would otherwise remain beside the new ones.
  ctx.used(container).lines.clear();
  InlineLayout layout(ctx, container, x, y, width, paginate);
  return layout.run();
}

}  // namespace pdf::layout::flow
