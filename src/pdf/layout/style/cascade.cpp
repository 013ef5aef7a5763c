#include "pdf/layout/style/cascade.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "pdf/layout/style/selector_matcher.h"

namespace pdf::layout::style {

namespace {

using dom::Node;

struct Candidate {
  const css::Selector* selector;
  uint32_t id;  // the selector's name in the matcher's memory
  const css::Rule* rule;
  int origin;  // 0 engine defaults, 1 author
  int order;
};

// Rules filed under the key of their rightmost compound, so each element
// tests only the rules that can match it.
struct RuleIndex {
  std::unordered_map<std::string, std::vector<Candidate>> byClass, byTag, byID;
  std::vector<Candidate> universal;

  uint32_t selectors = 0;

  void add(const css::Rule& rule, int origin, int& order) {
    for (const auto& sel : rule.selectors) {
      if (sel.compounds.empty()) continue;
      Candidate c{&sel, selectors++, &rule, origin, order};
      const auto& last = sel.compounds.back();
      if (!last.id.empty())
        byID[last.id].push_back(c);
      else if (!last.classes.empty())
        byClass[last.classes[0]].push_back(c);
      else if (!last.tag.empty() && last.tag != "*")
        byTag[last.tag].push_back(c);
      else
        universal.push_back(c);
    }
    ++order;
  }

  std::vector<Candidate> candidates(const Node& n) const {
    std::vector<Candidate> out = universal;
    auto take = [&](const auto& map, const std::string& key) {
      if (auto it = map.find(key); it != map.end())
        out.insert(out.end(), it->second.begin(), it->second.end());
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

StyledDocument ComputeStyles(const dom::Tree& tree,
                             const std::vector<css::StyleSheet>& authorSheets) {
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
  SelectorMatcher matcher(tree);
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
      if (!matcher.matches(static_cast<int>(i), *c.selector, c.id)) continue;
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
      ApplyDeclaration(
          s, parent,
          css::Declaration{"unicode-bidi", css::lower(*dir) == "auto" ? "plaintext" : "isolate",
                           false});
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
