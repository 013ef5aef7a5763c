#pragma once

// What the painter draws, in flow coordinates (points; y runs down the
// continuous flow, page k covering k × page height to (k + 1) × page height).

#include <array>
#include <string>
#include <vector>

#include "pdf/layout/flow/state.h"

namespace pdf::layout::paint {

struct Rect {
  double x = 0, y = 0, w = 0, h = 0;
};

struct PlacedGlyph {
  unsigned id = 0;
  double x = 0, y = 0;
};

struct Item {
  enum class Kind {
    Fill,
    Borders,
    InsetShadow,
    Glyphs,
    Underline,
    PushClip,
    PopClip,
    Link,
    Dest,
    Bookmark
  };
  Kind kind = Kind::Fill;
  Rect rect;
  double radius = 0;
  style::Color color;
  std::array<style::Border, 4> borders{};
  bool centred = false;  // collapsed borders straddle the cell's edges
  Rect inner;            // inset shadow: the inner edge of the shadow ring
  int face = 0;
  double fontSize = 0;
  std::vector<PlacedGlyph> glyphs;
  // The text the glyphs stand for, so that copying gives it back: clusters
  // of bytes and glyphs in the glyphs' order. Empty when the glyphs map to
  // no clear text.
  std::string text;
  std::vector<std::pair<int, int>> clusters;
  std::string name;  // link target, destination or bookmark text
  int level = 0;
};

struct DisplayList {
  std::vector<Item> items;
};

struct BuildOptions {
  bool bookmarks = false;
};

DisplayList BuildDisplayList(const box::BoxTree& tree, const dom::Tree& dom,
                             const flow::LayoutState& state, const BuildOptions& options);

}  // namespace pdf::layout::paint
