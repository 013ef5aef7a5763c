#pragma once

// Selector matching, right to left, with what has been learnt about each
// ancestor remembered: "is some ancestor of this element matched by the
// selector's first k compounds?" is answered once per element, so matching
// costs time linear in the tree however many descendant combinators a
// selector has (plain backtracking is exponential in them).

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "pdf/layout/css/stylesheet.h"
#include "pdf/layout/dom/dom.h"

namespace pdf::layout::style {

class SelectorMatcher {
 public:
  explicit SelectorMatcher(const dom::Tree& tree);

  // Elements must be asked about in document order (ancestors first), as
  // the cascade walks them; `selectorId` names the selector in the memory.
  bool matches(int node, const css::Selector& selector, uint32_t selectorId);

 private:
  const dom::Tree& tree_;
  std::vector<int> depth_;
  // Per depth, for the latest element seen at that depth (in document order
  // that is the current element's ancestor): ancestor answers by key.
  std::vector<std::unordered_map<uint64_t, bool>> memory_;
  std::vector<int> owner_;  // the element each depth's memory belongs to

  bool matchFrom(int node, const css::Selector& s, uint32_t id, int k);
  bool someAncestorMatches(int node, const css::Selector& s, uint32_t id, int k);
  std::unordered_map<uint64_t, bool>& memoryOf(int node);
};

}  // namespace pdf::layout::style
