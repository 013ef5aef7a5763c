// Intrinsic widths: the widest a box gets without breaking lines (max-content)
// and the narrowest without overflowing a word (min-content).

#include <algorithm>

#include "pdf/layout/flow/inline_items.h"

namespace pdf::layout::flow {

namespace {

enum class Measure { Max, Min };

// Declared ahead because the recursion is mutual: intrinsic() reaches outer() directly or through
// the inline and table helpers, and outer() calls back for each nested box.
double intrinsic(Context& ctx, int box, Measure m);

// Resolves against a containing width of 0 and overwrites the box's used edges, so layout has to
// resolve them again with the real width.
double ownEdges(Context& ctx, int box) {
  resolveEdges(ctx, box, 0);
  const Used& u = ctx.used(box);
  return u.border[1] + u.border[3] + u.padding[1] + u.padding[3];
}

double outer(Context& ctx, int box, Measure m) {
  const double inner = intrinsic(ctx, box, m);
  const Used& u = ctx.used(box);  // edges resolved by intrinsic()
  return inner + u.margin[1] + u.margin[3];
}

// Max-content: the widest stretch between forced breaks. Min-content: the
// widest stretch between two line-break opportunities.
double inlineContent(Context& ctx, int box, Measure m) {
  std::vector<Piece> pieces = CollectInline(ctx, box);
  double best = 0, line = 0;
  for (const Piece& p : pieces) {
    double w = p.width;
    // Atomic boxes have no laid-out width yet, so they and floats are measured recursively,
    // margins included.
    if (p.kind == Piece::Kind::Atomic || p.kind == Piece::Kind::Float)
      w = outer(ctx, p.box, m) + p.edgeBefore + p.edgeAfter;
    if (p.kind == Piece::Kind::Break) {
      best = std::max(best, line);
      line = 0;
      continue;
    }
    if (m == Measure::Min && p.kind == Piece::Kind::Float) {
      best = std::max(best, w);
      continue;
    }
    // A collapsible space ends the stretch and adds no width: pieces of 30, 5 (space) and 40 give
    // 40 here, but 75 for max-content.
    if (m == Measure::Min && p.collapsible) {
      best = std::max(best, line);
      line = 0;
      continue;
    }
    line += w;
    if (m == Measure::Min && p.breakAfter) {
      best = std::max(best, line);
      line = 0;
    }
  }
  return std::max(best, line);
}

double tableContent(Context& ctx, int table, Measure m) {
  double best = 0;
  const auto& s = ctx.style(table);
  const double spacing = s.borderCollapse ? 0 : s.borderSpacingH;
  for (int group : ctx.tree.boxes[table].children) {
    for (int row : ctx.tree.boxes[group].children) {
      // Spacing surrounds every cell: three cells of 50 with spacing 2 make 2 + 3 * 52 = 158.
      double sum = spacing;
      for (int cell : ctx.tree.boxes[row].children) sum += outer(ctx, cell, m) + spacing;
      best = std::max(best, sum);
    }
  }
  return best;
}

double intrinsic(Context& ctx, int box, Measure m) {
  const auto& s = ctx.style(box);
  // Must precede the early return, since outer() reads the margins resolved here.
  const double edges = ownEdges(ctx, box);
  if (s.width.unit == style::Length::Unit::Pt)
    return s.borderBox ? s.width.value : s.width.value + edges;
  const box::Box& b = ctx.tree.boxes[box];
  double content = 0;
  if (b.kind == box::Kind::Table) {
    content = tableContent(ctx, box, m);
  } else if (b.inlineContent) {
    content = inlineContent(ctx, box, m);
  } else {
    // Block children stack vertically, so the widest one counts, not their sum.
    for (int child : b.children) content = std::max(content, outer(ctx, child, m));
  }
  resolveEdges(ctx, box, 0);  // children may have been measured in between
  return content + edges;
}

}  // namespace

// Returns the content width alone; autoColumns() adds the cell's edges back itself.
double MaxContentWidth(Context& ctx, int box) {
  return intrinsic(ctx, box, Measure::Max) - ownEdges(ctx, box);
}

double MinContentWidth(Context& ctx, int box) {
  return intrinsic(ctx, box, Measure::Min) - ownEdges(ctx, box);
}

}  // namespace pdf::layout::flow
