// Inline formatting: pieces broken into lines, each line's pieces ordered by
// the Unicode bidirectional algorithm in the paragraph's direction, each
// word drawn in stored order. Floats narrow the lines beside them.

#include <algorithm>
#include <memory>

#include <unicode/ubidi.h>
#include <unicode/unistr.h>

#include "pdf/layout/flow/inline_items.h"
#include "pdf/visual_rtl.h"

namespace pdf::layout::flow {

namespace {

struct PlacedFloat {
  bool left = true;
  double top = 0, bottom = 0, width = 0;  // margin box, relative to the content box
};

struct UBiDiFree {
  void operator()(UBiDi* b) const { ubidi_close(b); }
};

struct LineMetrics {
  double above = 0, below = 0;
  void add(double a, double b) {
    above = std::max(above, a);
    below = std::max(below, b);
  }
};

class InlineLayout {
 public:
  InlineLayout(Context& ctx, int container, double x, double y, double width, bool paginate)
      : ctx_(ctx), container_(container), x_(x), y_(y), width_(width), paginate_(paginate),
        style_(ctx.style(container)) {}

  double run() {
    pieces_ = CollectInline(ctx_, container_);
    size_t pos = 0;
    while (pos < pieces_.size()) pos = buildLine(pos);
    double bottom = cursor_;
    for (const auto& f : floats_) bottom = std::max(bottom, f.bottom);
    return bottom;
  }

 private:
  Context& ctx_;
  int container_;
  double x_, y_, width_;
  bool paginate_;
  const style::ComputedStyle& style_;
  std::vector<Piece> pieces_;
  std::vector<PlacedFloat> floats_;
  double cursor_ = 0;  // top of the next line, relative to the content box

  double floatInset(double top, bool left) const {
    double inset = 0;
    for (const auto& f : floats_) {
      if (f.left == left && top >= f.top - paginate::Pager::kEpsilon && top < f.bottom) inset += f.width;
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
      w = resolve(s.width, width_) + (s.borderBox ? 0 : u.border[1] + u.border[3] + u.padding[1] + u.padding[3]);
    } else {
      const double edges = horizontalEdges(u) - u.margin[1] - u.margin[3];
      w = std::min(std::max(MinContentWidth(ctx_, box), avail - u.margin[1] - u.margin[3] - edges),
                   MaxContentWidth(ctx_, box)) + edges;
    }
    resolveEdges(ctx_, box, width_);  // measuring resolved them against no width
    const bool left = s.floating == style::Float::Left;
    LayoutResult r = LayoutBlock(ctx_, {box, 0, 0, width_, w, false});
    const double outerW = w + u.margin[1] + u.margin[3];
    const double fx = left ? floatInset(top, true) : width_ - floatInset(top, false) - outerW;
    shiftSubtree(ctx_, box, x_ + fx + u.margin[3], y_ + top + u.margin[0]);
    floats_.push_back({left, top, top + u.margin[0] + r.height + u.margin[2], outerW});
  }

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
      w = std::min(MaxContentWidth(ctx_, box), std::max(0.0, width_ - u.margin[1] - u.margin[3] - edges)) + edges;
    }
    resolveEdges(ctx_, box, width_);
    const bool table = ctx_.tree.boxes[box].kind == box::Kind::Table;
    LayoutInput in{box, 0, 0, width_, w, false};
    if (table) LayoutTable(ctx_, in);
    else LayoutBlock(ctx_, in);
    p.width = u.width + u.margin[1] + u.margin[3];
  }

  bool splittable(const Piece& p) const {
    return p.kind == Piece::Kind::Word && ctx_.style(p.box).overflowWrapAnywhere;
  }

  // Breaks an over-long word after as many characters as fit (at least one).
  void splitWord(size_t index, double avail) {
    Piece& p = pieces_[index];
    const std::u32string cps = toUTF32(p.text);
    if (cps.size() < 2) return;
    const auto& s = ctx_.style(p.box);
    size_t fit = 1;
    for (size_t n = 2; n < cps.size(); ++n) {
      if (ctx_.fonts.shape(toUTF8(cps.substr(0, n)), isBold(s)).width * s.fontSize > avail) break;
      fit = n;
    }
    Piece rest = p;
    rest.text = toUTF8(cps.substr(fit));
    p.text = toUTF8(cps.substr(0, fit));
    for (Piece* q : {&p, &rest}) {
      q->shaped = &ctx_.fonts.shape(q->text, isBold(s));
      q->width = q->shaped->width * s.fontSize;
    }
    pieces_.insert(pieces_.begin() + static_cast<long>(index) + 1, std::move(rest));
  }

  // Finds where the line that starts at `pos` ends; returns [pos, end) and
  // the index where the next line starts.
  std::pair<size_t, size_t> breakLine(size_t pos, double top) {
    double width = 0;
    bool content = false;
    long lastBreak = -1, lastSoft = -1;
    for (size_t i = pos; i < pieces_.size(); ++i) {
      Piece& p = pieces_[i];
      switch (p.kind) {
        case Piece::Kind::Float:
          if (!p.placed) placeFloat(p, top);
          p.placed = true;
          continue;
        case Piece::Kind::Break:
          return {i, i + 1};
        case Piece::Kind::Space:
          width += p.width;
          if (p.breakable) lastBreak = static_cast<long>(i);
          else lastSoft = static_cast<long>(i);
          continue;
        case Piece::Kind::Atomic:
          layoutAtomic(p);
          break;
        case Piece::Kind::Word:
          break;
      }
      const double avail = available(top);
      if (width + p.width > avail + paginate::Pager::kEpsilon) {
        if (content && lastBreak >= 0) return {static_cast<size_t>(lastBreak), static_cast<size_t>(lastBreak) + 1};
        if (splittable(p) || (content && ctx_.style(p.box).overflowWrapAnywhere)) {
          // "overflow-wrap: anywhere": first between words joined by no-break
          // spaces, then inside the word.
          if (content && lastSoft >= 0) return {static_cast<size_t>(lastSoft), static_cast<size_t>(lastSoft) + 1};
          if (content) return {i, i};
          splitWord(i, avail - width);
          return {i + 1, i + 1};
        }
      }
      width += p.width;
      content = true;
    }
    return {pieces_.size(), pieces_.size()};
  }

  // Visual order of the line's pieces by the bidirectional algorithm; a
  // word takes the lowest level of its characters and stays whole.
  std::vector<size_t> visualOrder(const std::vector<size_t>& line) {
    std::u16string buffer;
    std::vector<std::pair<int32_t, int32_t>> ranges;
    for (size_t idx : line) {
      const Piece& p = pieces_[idx];
      int32_t start = static_cast<int32_t>(buffer.size());
      if (p.kind == Piece::Kind::Atomic) {
        buffer += u'\uFFFC';
      } else {
        icu::UnicodeString u = icu::UnicodeString::fromUTF8(p.text);
        buffer.append(reinterpret_cast<const char16_t*>(u.getBuffer()), static_cast<size_t>(u.length()));
      }
      ranges.emplace_back(start, static_cast<int32_t>(buffer.size()));
    }
    std::vector<size_t> order(line.size());
    for (size_t i = 0; i < line.size(); ++i) order[i] = line[i];
    if (buffer.empty()) return order;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UBiDi, UBiDiFree> bidi(ubidi_openSized(static_cast<int32_t>(buffer.size()), 0, &status));
    ubidi_setPara(bidi.get(), reinterpret_cast<const UChar*>(buffer.data()), static_cast<int32_t>(buffer.size()),
                  style_.isRTL() ? 1 : 0, nullptr, &status);
    if (U_FAILURE(status)) return order;
    const UBiDiLevel* levels = ubidi_getLevels(bidi.get(), &status);
    if (U_FAILURE(status)) return order;
    std::vector<UBiDiLevel> pieceLevels;
    for (const auto& [start, end] : ranges) {
      UBiDiLevel level = levels[start];
      for (int32_t k = start; k < end; ++k) level = std::min(level, levels[k]);
      pieceLevels.push_back(level);
    }
    std::vector<int32_t> map(line.size());
    ubidi_reorderVisual(pieceLevels.data(), static_cast<int32_t>(pieceLevels.size()), map.data());
    for (size_t i = 0; i < line.size(); ++i) order[i] = line[static_cast<size_t>(map[i])];
    return order;
  }

  double alignOffset(double free) const {
    const bool rtl = style_.isRTL();
    switch (style_.textAlign) {
      case style::TextAlign::Center: return free / 2;
      case style::TextAlign::Right: return free;
      case style::TextAlign::Left: return 0;
      case style::TextAlign::End: return rtl ? 0 : free;
      default: return rtl ? free : 0;
    }
  }

  void addTextMetrics(LineMetrics& m, const style::ComputedStyle& s) const {
    const double a = ctx_.fonts.ascent() * s.fontSize;
    const double d = ctx_.fonts.descent() * s.fontSize;
    const double halfLeading = (s.lineHeightPt(normalLineHeight(ctx_.fonts)) - (a + d)) / 2;
    m.add(a + halfLeading, d + halfLeading);
  }

  // Baseline of an inline block: that of its last line, else its bottom margin edge.
  double atomicBaseline(int box) {
    const Used& u = ctx_.used(box);
    if (!u.lines.empty()) {
      return u.margin[0] + u.border[0] + u.padding[0] + u.lines.back().y + u.lines.back().baseline;
    }
    return u.margin[0] + u.height + u.margin[2];
  }

  size_t buildLine(size_t pos) {
    // A line never starts with a collapsible space.
    while (pos < pieces_.size() && pieces_[pos].kind == Piece::Kind::Space && pieces_[pos].breakable) ++pos;
    if (pos >= pieces_.size()) return pos;
    const double top = cursor_;
    auto [end, next] = breakLine(pos, top);
    std::vector<size_t> line;
    for (size_t i = pos; i < end; ++i) {
      if (pieces_[i].kind != Piece::Kind::Float) line.push_back(i);
    }
    while (!line.empty() && pieces_[line.back()].kind == Piece::Kind::Space && pieces_[line.back()].breakable) {
      line.pop_back();
    }
    const bool forcedBreak = end < pieces_.size() && pieces_[end].kind == Piece::Kind::Break;
    if (line.empty() && !forcedBreak) return std::max(next, pos + 1);
    placeLine(line, top);
    return std::max(next, pos + 1);
  }

  void placeLine(const std::vector<size_t>& line, double top) {
    LineMetrics m;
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
    if (paginate_ && ctx_.pager.crosses(y_ + top, y_ + top + lb.height) && !ctx_.pager.atPageStart(y_ + top)) {
      lb.y = ctx_.pager.nextContentStart(y_ + top) - y_;
    }
    const double left = floatInset(top, true);
    double x = left + alignOffset(available(top) - lineWidth);
    for (size_t idx : visualOrder(line)) {
      const Piece& p = pieces_[idx];
      if (p.kind == Piece::Kind::Atomic) {
        const Used& u = ctx_.used(p.box);
        shiftSubtree(ctx_, p.box, x_ + x + u.margin[3] - u.x, y_ + lb.y + lb.baseline - atomicBaseline(p.box) + u.margin[0] - u.y);
      } else {
        lb.runs.push_back(TextRun{x, p.width, p.box, p.shaped, p.link});
      }
      x += p.width;
    }
    cursor_ = lb.y + lb.height;
    ctx_.used(container_).lines.push_back(std::move(lb));
  }
};

}  // namespace

double LayoutInline(Context& ctx, int container, double x, double y, double width, bool paginate) {
  ctx.used(container).lines.clear();
  InlineLayout layout(ctx, container, x, y, width, paginate);
  return layout.run();
}

}  // namespace pdf::layout::flow
