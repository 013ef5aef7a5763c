// Walks the laid-out boxes in painting order: each box's background, inset
// shadow and borders, then its content; clipped where overflow is hidden.

#include <set>

#include "pdf/layout/paint/display_list.h"

namespace pdf::layout::paint {

namespace {

using flow::Used;

// Joins the text under the node in document order with nothing added between pieces, so a bold "a"
// followed by an italic "b" gives "ab".
std::string plainText(const dom::Tree& dom, int node) {
  std::string out;
  const dom::Node& n = dom.nodes[node];
  if (n.kind == dom::Node::Kind::Text) return n.text;
  for (int c : n.children) out += plainText(dom, c);
  return out;
}

// A run of blanks is only remembered, and written as one space once another character follows, so
// blanks at either end vanish: "  a \n b " gives "a b".
std::string collapseSpaces(const std::string& s) {
  std::string out;
  bool space = false;
  for (char c : s) {
    if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
      space = !out.empty();
      continue;
    }
    if (space) out += ' ';
    space = false;
    out += c;
  }
  return out;
}

class Builder {
 public:
  Builder(const box::BoxTree& tree, const dom::Tree& dom, const flow::LayoutState& state,
          const BuildOptions& o)
      : tree_(tree), dom_(dom), state_(state), options_(o) {
    collectLinkTargets();
  }

  DisplayList run() {
    box(tree_.root, 0);
    return std::move(list_);
  }

 private:
  const box::BoxTree& tree_;
  const dom::Tree& dom_;
  const flow::LayoutState& state_;
  BuildOptions options_;
  DisplayList list_;
  std::set<std::string> targets_;

  // Must be complete before the walk starts, because a link may point back to a box that comes
  // earlier. anchors() makes destinations only for ids found here.
  void collectLinkTargets() {
    for (const auto& b : tree_.boxes) {
      if (!b.linkTarget.empty()) targets_.insert(b.linkTarget);
    }
  }

  void push(Item item) { list_.items.push_back(std::move(item)); }

  // dy moves the box from its laid-out place. It is nonzero when a table header is drawn again
  // further down.
  void decorations(int b, const Used& u, double dy) {
    const auto& s = tree_.styleOf(b);
    const Rect border{u.x, u.y + dy, u.width, u.height};
    if (s.background.visible()) {
      Item fill;
      fill.kind = Item::Kind::Fill;
      fill.rect = border;
      fill.radius = s.borderRadius;
      fill.color = s.background;
      push(std::move(fill));
    }
    if (s.boxShadow && s.boxShadow->inset && s.boxShadow->color.visible()) {
      const auto& sh = *s.boxShadow;
      Item shadow;
      shadow.kind = Item::Kind::InsetShadow;
      // The shadow lies inside the borders, whose widths are indexed top, right, bottom, left: a
      // box 100 wide with 2 on the left and right leaves 96.
      shadow.rect = {u.x + u.border[3], u.y + dy + u.border[0], u.width - u.border[1] - u.border[3],
                     u.height - u.border[0] - u.border[2]};
      // The hole shrinks by the spread on each side and then moves by the offset: with a rect from
      // 0 to 96, spread 4 and x offset 2 it starts at 6 and is 88 wide. A large spread makes the
      // size negative, which the painter treats as no hole.
      shadow.inner = {shadow.rect.x + sh.spread + sh.x, shadow.rect.y + sh.spread + sh.y,
                      shadow.rect.w - 2 * sh.spread, shadow.rect.h - 2 * sh.spread};
      shadow.color = sh.color;
      shadow.radius = s.borderRadius;
      push(std::move(shadow));
    }
    bool anyBorder = false;
    for (const auto& side : u.paintBorder) anyBorder |= side.visible();
    if (anyBorder && !(tree_.boxes[b].kind == box::Kind::Table && u.collapsedBorders)) {
      Item borders;
      borders.kind = Item::Kind::Borders;
      borders.rect = border;
      borders.borders = u.paintBorder;
      borders.centred = u.collapsedBorders;
      borders.radius = s.borderRadius;
      push(std::move(borders));
    }
  }

  // Both kinds of anchor need dy == 0, so that a header repeated with a shift does not define the
  // same destination or bookmark again.
  void anchors(int b, const Used& u, double dy) {
    const box::Box& bx = tree_.boxes[b];
    if (!bx.id.empty() && dy == 0 && targets_.contains(bx.id)) {
      Item dest;
      dest.kind = Item::Kind::Dest;
      dest.rect = {u.x, u.y + dy, 0, 0};
      dest.name = bx.id;
      push(std::move(dest));
    }
    const int level = tree_.styleOf(b).bookmarkLevel;
    if (options_.bookmarks && level > 0 && bx.node >= 0 && dy == 0) {
      Item mark;
      mark.kind = Item::Kind::Bookmark;
      mark.rect = {u.x, u.y, 0, 0};
      mark.level = level;
      mark.name = collapseSpaces(plainText(dom_, bx.node));
      if (!mark.name.empty()) push(std::move(mark));
    }
  }

  void lines(const Used& u, double dy) {
    const double cx = u.contentX();
    const double cy = u.contentY() + dy;
    for (const auto& line : u.lines) {
      // The backgrounds and borders of a line's spans go in before its text, since later items
      // paint over earlier ones.
      for (const auto& span : line.spans) inlineSpan(span, cx, cy);
      const double baseline = cy + line.y + line.baseline;
      for (const auto& run : line.runs) textRun(run, cx, baseline, line, cy);
    }
  }

  void inlineSpan(const flow::InlineSpan& span, double cx, double cy) {
    const auto& s = tree_.styleOf(span.box);
    if (!s.visible) return;
    const Rect rect{cx + span.x, cy + span.y, span.width, span.height};
    if (s.background.visible()) {
      Item fill;
      fill.kind = Item::Kind::Fill;
      fill.rect = rect;
      fill.radius = s.borderRadius;
      fill.color = s.background;
      push(std::move(fill));
    }
    Item borders;
    borders.kind = Item::Kind::Borders;
    borders.rect = rect;
    borders.borders = s.border;
    // A span broken over several lines has its left border only on the piece with the real left
    // edge, and likewise on the right.
    if (!span.leftEdge) borders.borders[style::Left] = {};
    if (!span.rightEdge) borders.borders[style::Right] = {};
    borders.radius = s.borderRadius;
    bool any = false;
    for (const auto& side : borders.borders) any |= side.visible();
    if (any) push(std::move(borders));
  }

  // One glyph item per face run, each with the text it stands for.
  void textRun(const flow::TextRun& run, double cx, double baseline, const flow::LineBox& line,
               double cy) {
    const auto& s = tree_.styleOf(run.box);
    if (!s.visible || !run.shaped) return;
    const text::Shaped& shaped = *run.shaped;
    double x = cx + run.x;
    for (const text::GlyphRun& gr : shaped.runs) {
      Item item;
      item.kind = Item::Kind::Glyphs;
      item.color = s.color;
      item.fontSize = s.fontSize;
      item.face = gr.face;
      const double start = x;
      // Advances and offsets are in ems: an advance of 0.5 at 12 points moves x by 6. The y offset
      // counts upwards while flow y runs down, hence the minus. x carries on from one glyph run to
      // the next.
      for (size_t g = gr.firstGlyph; g < gr.firstGlyph + gr.glyphCount; ++g) {
        const text::Glyph& glyph = shaped.glyphs[g];
        item.glyphs.push_back(
            {glyph.id, x + glyph.xOffset * s.fontSize, baseline - glyph.yOffset * s.fontSize});
        x += glyph.advance * s.fontSize;
      }
      if (item.glyphs.empty()) continue;
      for (const text::Cluster& c : gr.clusters) {
        // byteStart counts from the start of the whole shaped text, so each face run picks out
        // just its own bytes.
        item.text.append(shaped.text, c.byteStart, c.byteCount);
        item.clusters.emplace_back(c.byteCount, c.glyphCount);
      }
      // The painter assigns items to pages by this rect, so it has to span the full line height.
      item.rect = {start, cy + line.y, x - start, line.height};
      push(std::move(item));
    }
    if (s.underline) {
      Item u;
      u.kind = Item::Kind::Underline;
      u.rect = {cx + run.x, baseline + 0.1 * s.fontSize, run.width, 0.05 * s.fontSize};
      u.color = s.color;
      push(std::move(u));
    }
    if (!run.link.empty()) {
      Item link;
      link.kind = Item::Kind::Link;
      link.rect = {cx + run.x, cy + line.y, run.width, line.height};
      link.name = run.link;
      push(std::move(link));
    }
  }

  void marker(int b, const Used& u, double dy) {
    if (!u.marker) return;
    const auto& s = tree_.styleOf(b);
    Item dot;
    dot.kind = Item::Kind::Fill;
    const double r = 0.18 * s.fontSize;
    // At 10 points the radius is 1.8, so the square is 3.6 wide and its centre lies 3 above the
    // baseline. A corner radius of half the side makes it a circle.
    dot.rect = {u.markerX + 0.1 * s.fontSize, u.markerBaseline + dy - 0.3 * s.fontSize - r, 2 * r,
                2 * r};
    dot.radius = r;
    dot.color = s.color;
    push(std::move(dot));
  }

  void box(int b, double dy) {
    const Used& u = state_.boxes[b];
    const box::Box& bx = tree_.boxes[b];
    // Text boxes have nothing to paint themselves; their glyphs come from the lines of the box
    // with the inline content.
    if (!u.laidOut || bx.kind == box::Kind::Text) return;
    const auto& s = tree_.styleOf(b);
    if (s.visible) decorations(b, u, dy);
    anchors(b, u, dy);
    marker(b, u, dy);
    const bool clip = s.overflowHidden;
    // The clip starts after the box's own decorations and must be closed by a PopClip below, as
    // the painter pairs the two.
    if (clip) {
      Item c;
      c.kind = Item::Kind::PushClip;
      c.rect = {u.x, u.y + dy, u.width, u.height};
      push(std::move(c));
    }
    children(b, dy);
    if (bx.inlineContent) lines(u, dy);
    if (clip) push(Item{.kind = Item::Kind::PopClip});
    for (double repeat : u.headerRepeats) {
      const Used& header = state_.boxes[u.headerGroup];
      // The shift puts the header group's top at dy + repeat: with header.y 50, repeat 800 and dy
      // 0 it is 750, so a cell at 60 lands at 810. This comes after PopClip, so the box's own clip
      // does not cut the copies.
      box(u.headerGroup, dy + repeat - header.y);
    }
  }

  void children(int b, double dy) {
    for (int child : tree_.boxes[b].children) {
      const box::Box& c = tree_.boxes[child];
      if (c.kind == box::Kind::Inline) {
        children(child, dy);  // inline boxes hold floats and inline blocks
        continue;
      }
      box(child, dy);
    }
  }
};

}  // namespace

DisplayList BuildDisplayList(const box::BoxTree& tree, const dom::Tree& dom,
                             const flow::LayoutState& state, const BuildOptions& options) {
  return Builder(tree, dom, state, options).run();
}

}  // namespace pdf::layout::paint
