#include "pdf/layout/style/cascade.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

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
    case css::Compound::Position::Any: return true;
    case css::Compound::Position::Even: return n.elementIndex % 2 == 0;
    case css::Compound::Position::Odd: return n.elementIndex % 2 == 1;
    case css::Compound::Position::First: return n.elementIndex == 1;
    case css::Compound::Position::Last: return n.elementIndex == n.elementCount;
  }
  return false;
}

// Matches compounds[0..k] ending at `node`, right to left.
bool matchFrom(const dom::Tree& t, int node, const css::Selector& s, int k) {
  if (!matchCompound(t.nodes[node], s.compounds[k])) return false;
  if (k == 0) return true;
  const auto combinator = s.combinators[k - 1];
  for (int p = t.nodes[node].parent; p >= 0; p = t.nodes[p].parent) {
    if (matchFrom(t, p, s, k - 1)) return true;
    if (combinator == css::Selector::Combinator::Child) return false;
  }
  return false;
}

struct Candidate {
  const css::Selector* selector;
  const css::Rule* rule;
  int origin;  // 0 engine defaults, 1 author
  int order;
};

// Rules filed under the key of their rightmost compound, so each element
// tests only the rules that can match it.
struct RuleIndex {
  std::unordered_map<std::string, std::vector<Candidate>> byClass, byTag, byID;
  std::vector<Candidate> universal;

  void add(const css::Rule& rule, int origin, int& order) {
    for (const auto& sel : rule.selectors) {
      if (sel.compounds.empty()) continue;
      Candidate c{&sel, &rule, origin, order};
      const auto& last = sel.compounds.back();
      if (!last.id.empty()) byID[last.id].push_back(c);
      else if (!last.classes.empty()) byClass[last.classes[0]].push_back(c);
      else if (!last.tag.empty() && last.tag != "*") byTag[last.tag].push_back(c);
      else universal.push_back(c);
    }
    ++order;
  }

  std::vector<Candidate> candidates(const Node& n) const {
    std::vector<Candidate> out = universal;
    auto take = [&](const auto& map, const std::string& key) {
      if (auto it = map.find(key); it != map.end()) out.insert(out.end(), it->second.begin(), it->second.end());
    };
    take(byTag, n.tag);
    if (!n.id.empty()) take(byID, n.id);
    for (const auto& c : n.classes) take(byClass, c);
    return out;
  }
};

struct Applied {
  const css::Declaration* decl;
  bool important;
  int origin;
  int specificity;
  int order;
};

bool isFontSize(const css::Declaration& d) { return d.name == "font-size"; }

}  // namespace

bool Matches(const dom::Tree& tree, int node, const css::Selector& selector) {
  return !selector.compounds.empty() &&
         matchFrom(tree, node, selector, static_cast<int>(selector.compounds.size()) - 1);
}

StyledDocument ComputeStyles(const dom::Tree& tree, const std::vector<css::StyleSheet>& authorSheets) {
  StyledDocument out;
  RuleIndex index;
  int order = 0;
  for (const auto& rule : UserAgentSheet().rules) index.add(rule, 0, order);
  for (const auto& sheet : authorSheets) {
    for (const auto& rule : sheet.rules) index.add(rule, 1, order);
    out.page.insert(out.page.end(), sheet.page.begin(), sheet.page.end());
    out.fontFaces.insert(out.fontFaces.end(), sheet.fontFaces.begin(), sheet.fontFaces.end());
  }

  out.styles.resize(tree.nodes.size());
  const ComputedStyle root;
  // Parents come before their children in the node vector.
  for (size_t i = 0; i < tree.nodes.size(); ++i) {
    const Node& n = tree.nodes[i];
    const ComputedStyle& parent = n.parent >= 0 ? out.styles[n.parent] : root;
    if (n.kind == Node::Kind::Text) {
      out.styles[i] = parent;
      continue;
    }
    std::vector<Applied> applied;
    for (const auto& c : index.candidates(n)) {
      if (!Matches(tree, static_cast<int>(i), *c.selector)) continue;
      for (const auto& d : c.rule->declarations) {
        applied.push_back({&d, d.important, c.origin, c.selector->specificity, c.order});
      }
    }
    std::vector<css::Declaration> inlineDecls;
    if (const std::string* inlineStyle = n.attr("style")) {
      inlineDecls = css::ParseDeclarations(*inlineStyle);
      for (const auto& d : inlineDecls) applied.push_back({&d, d.important, 2, 1000000, order});
    }
    std::stable_sort(applied.begin(), applied.end(), [](const Applied& a, const Applied& b) {
      if (a.important != b.important) return !a.important;
      if (a.origin != b.origin) return a.origin < b.origin;
      if (a.specificity != b.specificity) return a.specificity < b.specificity;
      return a.order < b.order;
    });
    ComputedStyle s = parent.inheritedBy();
    // The dir attribute is a presentational hint: any style rule overrides it.
    if (const std::string* dir = n.attr("dir")) {
      ApplyDeclaration(s, parent, css::Declaration{"direction", css::lower(*dir), false});
      // As browsers do: an element with its own direction is isolated from its neighbours' text.
      // dir=auto takes its direction from the first strong letter.
      ApplyDeclaration(s, parent, css::Declaration{"unicode-bidi", css::lower(*dir) == "auto" ? "plaintext" : "isolate", false});
    }
    // The font size first: em lengths of every other property depend on it.
    for (const auto& a : applied) {
      if (isFontSize(*a.decl)) ApplyDeclaration(s, parent, *a.decl);
    }
    for (const auto& a : applied) {
      if (!isFontSize(*a.decl)) ApplyDeclaration(s, parent, *a.decl);
    }
    s.resolveLogicalSides();
    out.styles[i] = s;
  }
  return out;
}

}  // namespace pdf::layout::style
