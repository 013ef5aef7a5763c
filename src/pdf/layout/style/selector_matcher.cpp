/*
 * Tests an element against a selector from its rightmost compound, climbing through the parents
 * for the rest. matchFrom checks one compound and follows the combinator to its left; for a
 * descendant combinator it hands over to someAncestorMatches, which calls it back for each
 * candidate. Answers about ancestors are kept per depth and dropped once another element takes
 * over that depth.
 */
#include "pdf/layout/style/selector_matcher.h"

#include <algorithm>

namespace pdf::layout::style {

namespace {

using dom::Node;

bool matchCompound(const Node& n, const css::Compound& c) {
  if (c.unsupported || n.kind != Node::Kind::Element) return false;
  if (!c.tag.empty() && c.tag != "*" && c.tag != n.tag) return false;
  if (!c.id.empty() && c.id != n.id) return false;
  for (const auto& cls : c.classes) {
    if (std::find(n.classes.begin(), n.classes.end(), cls) == n.classes.end()) return false;
  }
  switch (c.position) {
    case css::Compound::Position::Any:
      return true;
    case css::Compound::Position::Even:
      // elementIndex counts from 1, as the First case shows, so Even takes the second, fourth and
      // so on.
      return n.elementIndex % 2 == 0;
    case css::Compound::Position::Odd:
      return n.elementIndex % 2 == 1;
    case css::Compound::Position::First:
      return n.elementIndex == 1;
    case css::Compound::Position::Last:
      return n.elementIndex == n.elementCount;
  }
  return false;
}

}  // namespace

SelectorMatcher::SelectorMatcher(const dom::Tree& tree)
    : tree_(tree), depth_(tree.nodes.size(), 0) {
  // Parents come before their children in the node vector.
  int deepest = 0;
  for (size_t i = 0; i < tree.nodes.size(); ++i) {
    const int parent = tree.nodes[i].parent;
    depth_[i] = parent >= 0 ? depth_[parent] + 1 : 0;
    deepest = std::max(deepest, depth_[i]);
  }
  // Depths start at 0, so a deepest level of 3 needs four slots. The vector is not resized after
  // this, which keeps references from memoryOf valid during recursion.
  memory_.resize(static_cast<size_t>(deepest) + 1);
  owner_.assign(static_cast<size_t>(deepest) + 1, -1);
}

std::unordered_map<uint64_t, bool>& SelectorMatcher::memoryOf(int node) {
  const auto d = static_cast<size_t>(depth_[node]);
  if (owner_[d] != node) {
    owner_[d] = node;
    memory_[d].clear();
  }
  return memory_[d];
}

bool SelectorMatcher::matches(int node, const css::Selector& selector, uint32_t selectorId) {
  if (selector.compounds.empty()) return false;
  return matchFrom(node, selector, selectorId, static_cast<int>(selector.compounds.size()) - 1);
}

// compounds[0..k] match with compounds[k] at `node`.
bool SelectorMatcher::matchFrom(int node, const css::Selector& s, uint32_t id, int k) {
  if (!matchCompound(tree_.nodes[node], s.compounds[k])) return false;
  if (k == 0) return true;
  // combinators[k - 1] joins compounds[k - 1] and compounds[k].
  if (s.combinators[k - 1] == css::Selector::Combinator::Child) {
    const int parent = tree_.nodes[node].parent;
    return parent >= 0 && matchFrom(parent, s, id, k - 1);
  }
  return someAncestorMatches(node, s, id, k - 1);
}

// Some ancestor of `node` has compounds[0..k] matching with compounds[k] on
// it: the parent does, or one of the parent's ancestors (remembered).
bool SelectorMatcher::someAncestorMatches(int node, const css::Selector& s, uint32_t id, int k) {
  const int parent = tree_.nodes[node].parent;
  if (parent < 0) return false;
  auto& memory = memoryOf(parent);
  // Selector id in the high half, compound index in the low: id 3 with k 1 gives 0x300000001. Two
  // selectors sharing an id would read each other's answers.
  const uint64_t key = (static_cast<uint64_t>(id) << 32) | static_cast<uint32_t>(k);
  if (auto it = memory.find(key); it != memory.end()) return it->second;
  const bool found = matchFrom(parent, s, id, k) || someAncestorMatches(parent, s, id, k);
  memory[key] =
      found;  // the recursion only visits shallower depths: `memory` is still this parent's
  return found;
}

}  // namespace pdf::layout::style
