#pragma once

// The box tree: what layout works on, built from the styled document.

#include <string>
#include <vector>

#include "pdf/layout/dom/dom.h"
#include "pdf/layout/style/cascade.h"

namespace pdf::layout::box {

enum class Kind { Block, Inline, InlineBlock, Table, RowGroup, Row, Cell, Text, LineBreak };

struct Box {
  Kind kind = Kind::Block;
  int node = -1;  // dom node; -1 for anonymous boxes
  int style = 0;  // index into BoxTree::styles
  int parent = -1;
  std::vector<int> children;
  std::string text;       // text boxes
  bool floating = false;  // a float: a block placed by its inline context
  bool listItem = false;
  bool headerGroup = false;    // thead: repeated on every page
  bool inlineContent = false;  // block container whose children are all inline-level
  std::string linkTarget;      // "#id" links
  std::string id;
  int colspan = 1;
};

struct BoxTree {
  std::vector<Box> boxes;
  std::vector<style::ComputedStyle> styles;
  int root = -1;

  const style::ComputedStyle& styleOf(int box) const { return styles[boxes[box].style]; }
};

// `styles`: one per dom node, as the cascade computed them.
BoxTree Build(const dom::Tree& tree, std::vector<style::ComputedStyle> styles);

bool isInlineLevel(const Box& b);

}  // namespace pdf::layout::box
