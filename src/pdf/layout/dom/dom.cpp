/*
 * Parses HTML with gumbo and copies the result into a flat Tree, where nodes refer to each other
 * by index. Parse runs Builder over the gumbo nodes; build walks them with its own stack, element
 * and add create the nodes, and a last pass numbers siblings for :nth-child. Text is copied into
 * strings, so the Tree does not depend on gumbo's memory.
 */
#include "pdf/layout/dom/dom.h"

#include <gumbo.h>

#include "pdf/html5.h"

namespace pdf::layout::dom {

// Returns null for a missing attribute, but a pointer to an empty string for one that is present
// with an empty value. The pointer refers into this node's attributes.
const std::string* Node::attr(std::string_view name) const {
  for (const auto& [k, v] : attributes) {
    if (k == name) return &v;
  }
  return nullptr;
}

namespace {

// Splits on the five characters HTML counts as whitespace; " a  b " gives "a" and "b", with no
// empty names.
std::vector<std::string> splitClasses(std::string_view value) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < value.size()) {
    while (i < value.size() &&
           std::string_view(" \t\n\r\f").find(value[i]) != std::string_view::npos)
      ++i;
    size_t start = i;
    while (i < value.size() &&
           std::string_view(" \t\n\r\f").find(value[i]) == std::string_view::npos)
      ++i;
    if (i > start) out.emplace_back(value.substr(start, i - start));
  }
  return out;
}

// Elements nested deeper than this are flattened into their ancestor at
// the limit: every later stage walks the tree recursively, and our own
// documents nest a dozen levels at most.
constexpr int kMaxDepth = 256;

// A gumbo node still to be visited, with the index of its parent in the Tree (-1 for the root) and
// its depth in gumbo's tree, which keeps growing below the limit.
struct Frame {
  const GumboNode* node;
  int parent;
  int depth;
};

struct Builder {
  Tree tree;

  int add(Node node, int parent) {
    node.parent = parent;
    int index = static_cast<int>(tree.nodes.size());
    tree.nodes.push_back(std::move(node));
    // Linked only after push_back, which may move all nodes; that is why nodes are named by index
    // and no reference is held across it. A parent always has a lower index than its children.
    if (parent >= 0) tree.nodes[parent].children.push_back(index);
    return index;
  }

  // Depth first in document order, with an explicit stack.
  void build(const GumboNode* root) {
    std::vector<Frame> stack{{root, -1, 0}};
    while (!stack.empty()) {
      const Frame f = stack.back();
      stack.pop_back();
      const GumboNode* g = f.node;
      if (g->type == GUMBO_NODE_TEXT || g->type == GUMBO_NODE_WHITESPACE ||
          g->type == GUMBO_NODE_CDATA) {
        if (f.parent >= 0) {
          Node text;
          text.kind = Node::Kind::Text;
          text.text = g->v.text.text;
          add(std::move(text), f.parent);
        }
        continue;
      }
      if (g->type != GUMBO_NODE_ELEMENT && g->type != GUMBO_NODE_TEMPLATE) continue;
      // Elements at depths 0 to 255 get a node. A deeper one passes its parent's index on to its
      // children, so its text is kept, under the ancestor at depth 255, while its tag and
      // attributes are dropped.
      const int index = f.depth < kMaxDepth || f.parent < 0 ? element(g, f.parent) : f.parent;
      const GumboVector& kids = g->v.element.children;
      // Pushed last to first, so the first child is popped first and nodes are created in document
      // order.
      for (unsigned i = kids.length; i-- > 0;) {
        stack.push_back({static_cast<const GumboNode*>(kids.data[i]), index, f.depth + 1});
      }
    }
    // Runs after the walk, since an element's children are complete only then, flattened text
    // included.
    for (size_t i = 0; i < tree.nodes.size(); ++i) numberElementChildren(static_cast<int>(i));
  }

  int element(const GumboNode* g, int parent) {
    const GumboElement& el = g->v.element;
    Node node;
    // Tags gumbo does not know, such as custom elements, all share the name "unknown".
    node.tag = el.tag == GUMBO_TAG_UNKNOWN ? "unknown" : gumbo_normalized_tagname(el.tag);
    for (unsigned i = 0; i < el.attributes.length; ++i) {
      const auto* a = static_cast<const GumboAttribute*>(el.attributes.data[i]);
      node.attributes.emplace_back(a->name, a->value);
    }
    if (const std::string* c = node.attr("class")) node.classes = splitClasses(*c);
    if (const std::string* id = node.attr("id")) node.id = *id;
    if (el.tag == GUMBO_TAG_STYLE) tree.styleSheets.push_back(html5::TextContent(g));
    int index = add(std::move(node), parent);
    if (el.tag == GUMBO_TAG_HTML) tree.html = index;
    if (el.tag == GUMBO_TAG_BODY) tree.body = index;
    return index;
  }

  // Needs two loops because the total is known only after the first. With two li elements and
  // whitespace between them, the li get 1 and 2, and all three nodes get a count of 2.
  void numberElementChildren(int index) {
    int count = 0;
    for (int c : tree.nodes[index].children) {
      if (tree.nodes[c].kind == Node::Kind::Element) tree.nodes[c].elementIndex = ++count;
    }
    for (int c : tree.nodes[index].children) tree.nodes[c].elementCount = count;
  }
};

}  // namespace

tamrivo::Result<Tree> Parse(std::string_view html) {
  auto parsed = html5::Parsed::parse(html);
  if (!parsed) return tamrivo::Fail(parsed.error().message);
  Builder b;
  // Only a first guess of one node per 16 bytes; the vector still grows when there are more.
  b.tree.nodes.reserve(html.size() / 16);
  const GumboNode* doc = parsed->root();
  // gumbo's root is the html element.
  b.build(doc);
  if (b.tree.html < 0 || b.tree.body < 0) return tamrivo::Fail("document has no body");
  // A member of a local is not moved implicitly on return, so without std::move the whole tree
  // would be copied.
  return std::move(b.tree);
}

}  // namespace pdf::layout::dom
