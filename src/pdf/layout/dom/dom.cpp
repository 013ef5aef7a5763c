#include "pdf/layout/dom/dom.h"

#include <gumbo.h>

#include "pdf/html5.h"

namespace pdf::layout::dom {

const std::string* Node::attr(std::string_view name) const {
  for (const auto& [k, v] : attributes) {
    if (k == name) return &v;
  }
  return nullptr;
}

namespace {

std::vector<std::string> splitClasses(std::string_view value) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < value.size()) {
    while (i < value.size() && std::string_view(" \t\n\r\f").find(value[i]) != std::string_view::npos) ++i;
    size_t start = i;
    while (i < value.size() && std::string_view(" \t\n\r\f").find(value[i]) == std::string_view::npos) ++i;
    if (i > start) out.emplace_back(value.substr(start, i - start));
  }
  return out;
}

struct Builder {
  Tree tree;

  int add(Node node, int parent) {
    node.parent = parent;
    int index = static_cast<int>(tree.nodes.size());
    tree.nodes.push_back(std::move(node));
    if (parent >= 0) tree.nodes[parent].children.push_back(index);
    return index;
  }

  void visit(const GumboNode* g, int parent) {
    switch (g->type) {
      case GUMBO_NODE_TEXT:
      case GUMBO_NODE_WHITESPACE:
      case GUMBO_NODE_CDATA:
        if (parent >= 0) {
          Node text;
          text.kind = Node::Kind::Text;
          text.text = g->v.text.text;
          add(std::move(text), parent);
        }
        return;
      case GUMBO_NODE_ELEMENT:
      case GUMBO_NODE_TEMPLATE:
        element(g, parent);
        return;
      default:
        return;
    }
  }

  void element(const GumboNode* g, int parent) {
    const GumboElement& el = g->v.element;
    Node node;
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
    for (unsigned i = 0; i < el.children.length; ++i) visit(static_cast<const GumboNode*>(el.children.data[i]), index);
    numberElementChildren(index);
  }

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
  b.tree.nodes.reserve(html.size() / 16);
  const GumboNode* doc = parsed->root();
  // gumbo's root is the html element.
  b.visit(doc, -1);
  if (b.tree.html < 0 || b.tree.body < 0) return tamrivo::Fail("document has no body");
  return std::move(b.tree);
}

}  // namespace pdf::layout::dom
