/*
 * Turns the styled dom into the flat box vector that layout works on, with parents and children
 * linked by index. Build starts at the html element, and Builder::build recurses through the dom,
 * adding a box before its children and calling fixUp once they are complete. fixUp then restores
 * the structure layout relies on: block containers hold one level of content, and table parts hold
 * the right parts. Where a level is missing, anonymous boxes are inserted, with their styles
 * appended behind those of the dom nodes.
 */
#include <cstdlib>

#include "pdf/layout/box/box.h"

namespace pdf::layout::box {

using style::Display;

// A float counts as inline-level although its kind is Block, so a float among text doesn't split
// the text into anonymous blocks.
bool isInlineLevel(const Box& b) {
  return b.kind == Kind::Inline || b.kind == Kind::Text || b.kind == Kind::InlineBlock ||
         b.kind == Kind::LineBreak || b.floating;
}

namespace {

// Empty text counts as whitespace too.
bool isWhitespaceText(const Box& b) {
  return b.kind == Kind::Text && b.text.find_first_not_of(" \t\n\r\f") == std::string::npos;
}

bool isBlockContainer(Kind k) {
  return k == Kind::Block || k == Kind::InlineBlock || k == Kind::Cell;
}

// List items and whatever else has no case of its own become blocks. None and TableCaption don't
// get here, as build returns before asking.
Kind kindOf(Display d) {
  switch (d) {
    case Display::Inline:
      return Kind::Inline;
    case Display::InlineBlock:
      return Kind::InlineBlock;
    case Display::Table:
      return Kind::Table;
    case Display::TableHeaderGroup:
    case Display::TableRowGroup:
    case Display::TableFooterGroup:
      return Kind::RowGroup;
    case Display::TableRow:
      return Kind::Row;
    case Display::TableCell:
      return Kind::Cell;
    default:
      return Kind::Block;
  }
}

struct Builder {
  const dom::Tree& tree;
  BoxTree out;  // its styles start as the dom nodes' styles, by node index

  // Links are indices, so they stay valid when the vector grows. A parent of -1 links the box to
  // nothing, as for the root.
  int addBox(Box b, int parent) {
    b.parent = parent;
    int index = static_cast<int>(out.boxes.size());
    out.boxes.push_back(std::move(b));
    if (parent >= 0) out.boxes[parent].children.push_back(index);
    return index;
  }

  // The parent must be an existing box, since the new style inherits from its style. Appending
  // that style leaves the earlier indices, which equal the dom node numbers, unchanged.
  int anonymous(Kind kind, int parent) {
    style::ComputedStyle s = out.styles[out.boxes[parent].style].inheritedBy();
    s.display = kind == Kind::RowGroup ? Display::TableRowGroup
                : kind == Kind::Row    ? Display::TableRow
                                       : Display::Block;
    out.styles.push_back(s);
    Box b;
    b.kind = kind;
    b.style = static_cast<int>(out.styles.size()) - 1;
    return addBox(std::move(b), parent);
  }

  void build(int node, int parent) {
    const dom::Node& n = tree.nodes[node];
    if (n.kind == dom::Node::Kind::Text) {
      Box b;
      b.kind = Kind::Text;
      b.node = node;
      b.style = node;
      b.text = n.text;
      addBox(std::move(b), parent);
      return;
    }
    // A copy: building the children adds anonymous boxes' styles to the vector.
    const style::ComputedStyle s = out.styles[node];
    // Returning before any box is added leaves out the whole subtree.
    if (s.display == Display::None || s.display == Display::TableCaption) return;
    Box b;
    b.node = node;
    b.style = node;
    b.id = n.id;
    b.kind = n.tag == "br" ? Kind::LineBreak : kindOf(s.display);
    b.listItem = s.display == Display::ListItem;
    b.headerGroup = s.display == Display::TableHeaderGroup;
    // Only these kinds turn into floats; table parts and line breaks keep their kind whatever
    // their float style says.
    if (s.floating != style::Float::None &&
        (b.kind == Kind::Block || b.kind == Kind::Inline || b.kind == Kind::InlineBlock)) {
      b.kind = Kind::Block;
      b.floating = true;
    }
    // Only links within the document are kept, without the "#": "#ch2" gives "ch2".
    if (n.tag == "a") {
      if (const std::string* href = n.attr("href"); href && href->starts_with("#"))
        b.linkTarget = href->substr(1);
    }
    // Clamped to 1..1000: "0" or "abc" gives 1, and "5000" gives 1000.
    if (b.kind == Kind::Cell) {
      if (const std::string* span = n.attr("colspan"))
        b.colspan = std::max(1, std::min(1000, std::atoi(span->c_str())));
    }
    int index = addBox(std::move(b), parent);
    for (int child : n.children) build(child, index);
    // Runs after the children are built, because it regroups boxes that must already have their
    // final kind and content.
    fixUp(index);
  }

  // Block containers hold either only inline-level boxes or only block-level
  // ones: runs of inline content among blocks go into anonymous blocks.
  void fixUp(int index) {
    Kind kind = out.boxes[index].kind;
    if (kind == Kind::Table) return wrapTableChildren(index, Kind::RowGroup, Kind::Row);
    if (kind == Kind::RowGroup) return wrapTableChildren(index, Kind::Row, Kind::Cell);
    if (kind == Kind::Row) return wrapTableChildren(index, Kind::Cell, Kind::Block);
    if (kind == Kind::Inline) {
      // A block inside an inline box is laid out as an inline block.
      for (int c : out.boxes[index].children) {
        Box& child = out.boxes[c];
        if (!isInlineLevel(child) && child.kind == Kind::Block) child.kind = Kind::InlineBlock;
      }
      return;
    }
    if (!isBlockContainer(kind)) return;
    bool anyBlock = false;
    // With no children at all, anyBlock stays false and the box is marked as having inline
    // content.
    for (int c : out.boxes[index].children) anyBlock |= !isInlineLevel(out.boxes[c]);
    if (!anyBlock) {
      out.boxes[index].inlineContent = true;
      return;
    }
    std::vector<int> old = std::move(out.boxes[index].children);
    out.boxes[index].children.clear();
    std::vector<int> run;
    // Closes the current run of inline boxes. A run of whitespace alone is dropped, so the blank
    // between two blocks makes no empty block. Children "a", div, " ", p become anonymous(a), div,
    // p.
    auto flush = [&] {
      bool meaningful = false;
      for (int r : run) meaningful |= !isWhitespaceText(out.boxes[r]);
      if (meaningful) {
        int anon = anonymous(Kind::Block, index);
        out.boxes[anon].inlineContent = true;
        for (int r : run) {
          out.boxes[r].parent = anon;
          out.boxes[anon].children.push_back(r);
        }
      }
      run.clear();
    };
    for (int c : old) {
      if (isInlineLevel(out.boxes[c])) {
        run.push_back(c);
        continue;
      }
      // The run goes in before the block that ends it, since anonymous appends to the same child
      // list; this keeps document order.
      flush();
      out.boxes[index].children.push_back(c);
    }
    flush();
  }

  // Table parts keep only the parts they hold; stray rows or cells get an
  // anonymous parent, stray whitespace is dropped.
  void wrapTableChildren(int index, Kind expected, Kind wrapKind) {
    std::vector<int> old = std::move(out.boxes[index].children);
    out.boxes[index].children.clear();
    // The open anonymous parent, shared by consecutive strays. In a table, the children row, row,
    // group, row become anonymous(row, row), group, anonymous(row). Whitespace between strays
    // doesn't close it.
    int anon = -1;
    for (int c : old) {
      Box& child = out.boxes[c];
      if (child.kind == expected) {
        out.boxes[index].children.push_back(c);
        anon = -1;
        continue;
      }
      if (isWhitespaceText(child)) continue;
      if (expected == Kind::Cell || child.kind == wrapKind) {
        if (anon < 0) anon = anonymous(expected == Kind::Cell ? Kind::Cell : expected, index);
        child.parent = anon;
        out.boxes[anon].children.push_back(c);
        if (expected != Kind::Cell) continue;
        // A new cell still needs its own content sorted into inline or block. Anonymous groups and
        // rows don't, as they hold parts that were fixed up when built.
        fixUp(anon);
        anon = -1;
      }
    }
  }
};

}  // namespace

BoxTree Build(const dom::Tree& tree, std::vector<style::ComputedStyle> styles) {
  Builder b{tree, {}};
  b.out.styles = std::move(styles);
  b.out.boxes.reserve(tree.nodes.size() + 16);
  b.build(tree.html, -1);
  // The html element's box is the first one added, hence index 0.
  b.out.root = 0;
  return std::move(b.out);
}

}  // namespace pdf::layout::box
