#pragma once

// The inline content of a block container as one paragraph of logical-order
// text, cut into pieces that lines are built from: text of one box and one
// bidi level between two line-break opportunities, collapsible spaces,
// atomic inline boxes, floats and forced breaks.

#include <string>
#include <vector>

#include "pdf/layout/flow/state.h"

namespace pdf::layout::flow {

struct Piece {
  enum class Kind { Word, Space, Atomic, Float, Break };
  Kind kind = Kind::Word;
  std::string text;          // words and spaces, logical order
  int box = -1;              // text box, or the atomic/floating box
  unsigned char level = 0;   // bidi embedding level: odd is right to left
  bool breakAfter = false;   // a line may end after this piece
  bool collapsible = false;  // spaces that hang at the end of a line and vanish at its start
  // Margin, border and padding of inline boxes that start (before) or end
  // (after) at this piece, in logical order.
  double edgeBefore = 0, edgeAfter = 0;
  bool edgesRtl = false;  // the boxes' start side is the right
  double width = 0;       // edges included; atomic boxes once laid out
  const text::Shaped* shaped = nullptr;
  std::string link;
  bool placed = false;  // floats: already put beside a line

  bool rtl() const { return level & 1; }
  double leftEdge() const { return edgesRtl ? edgeAfter : edgeBefore; }
  double rightEdge() const { return edgesRtl ? edgeBefore : edgeAfter; }
  // Where the glyphs start inside the piece, from its left edge.
  double glyphOffset() const { return leftEdge(); }
};

// Collects, orders and measures the pieces of `container`'s inline content.
std::vector<Piece> CollectInline(Context& ctx, int container);

// Shapes a piece's text again (after it was cut) and measures it.
void MeasurePiece(Context& ctx, Piece& p);

}  // namespace pdf::layout::flow
