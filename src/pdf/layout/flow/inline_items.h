#pragma once

// The inline content of a block container as a flat list of pieces: words,
// spaces, atomic inline boxes, floats and forced breaks.

#include <string>
#include <vector>

#include "pdf/layout/flow/state.h"

namespace pdf::layout::flow {

struct Piece {
  enum class Kind { Word, Space, Atomic, Float, Break };
  Kind kind = Kind::Word;
  std::string text;        // words and spaces, as drawn
  int box = -1;            // text box, or the atomic/floating box
  bool breakable = false;  // a space where a line may end
  double width = 0;        // words and spaces; atomic boxes once laid out
  const text::Shaped* shaped = nullptr;
  std::string link;
  bool placed = false;  // floats: already put beside a line
};

// Collects and measures the pieces of `container`'s inline content.
std::vector<Piece> CollectInline(Context& ctx, int container);

}  // namespace pdf::layout::flow
