/*
 * Parses HTML with gumbo into a tree and writes trees back out as markup or plain text.
 * Parsed::parse first flattens over-deep markup and then keeps gumbo's output, together with the
 * flattened copy the tree points into, for as long as the Parsed lives. Serialize and
 * SerializeChildren seed a Writer, which works through a stack of pending steps instead of
 * recursing. TextContent and FindById share walk, which also uses its own stack. DecodeEntities
 * runs the other way round: it parses a fragment only to read its text back.
 */
#include "pdf/html5.h"

#include <gumbo.h>

#include <array>
#include <vector>

#include "pdf/esc.h"
#include "pdf/html5_nesting.h"
#include "pdf/options.h"

namespace pdf::html5 {

// The tree must be freed through the same allocator settings it was made with; parse starts from
// kGumboDefaultOptions and leaves those settings alone, so the defaults match here.
void Parsed::Free::operator()(GumboOutput* out) const {
  gumbo_destroy_output(&kGumboDefaultOptions, out);
}

tamrivo::Result<Parsed> Parsed::parse(std::string_view html, Mode mode) {
  GumboOptions options = kGumboDefaultOptions;
  // Nobody reads the parse errors; a hostile document can make millions.
  options.max_errors = 0;
  if (mode == Mode::FragmentInDiv) {
    options.fragment_context = GUMBO_TAG_DIV;
    options.fragment_namespace = GUMBO_NAMESPACE_HTML;
  }
  // The flattened text sits behind a unique_ptr so that its characters keep their address when p
  // is moved out. Without flattening, the tree's original_tag pieces point into the caller's html,
  // which then has to outlive the Parsed wherever unknown tag names are read.
  Parsed p;
  if (auto flat = FlattenDeepNesting(html)) {
    p.source_ = std::make_unique<std::string>(std::move(*flat));
    html = *p.source_;
  }
  p.out_.reset(gumbo_parse_with_options(&options, html.data(), html.size()));
  if (!p.out_ || !p.out_->root) return tamrivo::Fail("html parse failed");
  return p;
}

const Node* Parsed::root() const { return out_->root; }

namespace {

// Templates have their own node type but use the same v.element member, so both are handled alike.
bool isElement(const GumboNode* n) {
  return n->type == GUMBO_NODE_ELEMENT || n->type == GUMBO_NODE_TEMPLATE;
}

// Known tags have a fixed name. For others the name is cut out of the source text, and svg names
// get back their mixed case: "<LINEARGRADIENT id=x>" is written as "linearGradient". Other unknown
// names are lower-cased.
std::string tagName(const GumboElement& el) {
  if (el.tag != GUMBO_TAG_UNKNOWN) return gumbo_normalized_tagname(el.tag);
  GumboStringPiece piece = el.original_tag;
  gumbo_tag_from_original_text(&piece);
  if (el.tag_namespace == GUMBO_NAMESPACE_SVG) {
    if (const char* svg = gumbo_normalize_svg_tagname(&piece)) return svg;
  }
  return asciiLower(std::string_view(piece.data, piece.length));
}

// These get a start tag only; writing an end tag for them would change how the output parses.
bool isVoid(GumboTag tag) {
  static constexpr std::array kVoid = {
      GUMBO_TAG_AREA,     GUMBO_TAG_BASE,    GUMBO_TAG_BR,     GUMBO_TAG_COL,    GUMBO_TAG_EMBED,
      GUMBO_TAG_HR,       GUMBO_TAG_IMG,     GUMBO_TAG_INPUT,  GUMBO_TAG_KEYGEN, GUMBO_TAG_LINK,
      GUMBO_TAG_META,     GUMBO_TAG_PARAM,   GUMBO_TAG_SOURCE, GUMBO_TAG_TRACK,  GUMBO_TAG_WBR,
      GUMBO_TAG_BASEFONT, GUMBO_TAG_BGSOUND, GUMBO_TAG_FRAME};
  for (GumboTag t : kVoid) {
    if (t == tag) return true;
  }
  return false;
}

// Elements whose text children are written without escaping.
bool isRawText(GumboTag tag) {
  // Textarea and title are absent because the parser decodes character references inside them, so
  // their text must be escaped again.
  switch (tag) {
    case GUMBO_TAG_STYLE:
    case GUMBO_TAG_SCRIPT:
    case GUMBO_TAG_XMP:
    case GUMBO_TAG_IFRAME:
    case GUMBO_TAG_NOEMBED:
    case GUMBO_TAG_NOFRAMES:
    case GUMBO_TAG_PLAINTEXT:
      return true;
    default:
      return false;
  }
}

// For these namespaces gumbo stores the name without its prefix, so "xlink:href" arrives as
// "href". A plain xmlns attribute has no prefix to restore; "xmlns:xlink" arrives as "xlink".
std::string attributeName(const GumboAttribute& a) {
  switch (a.attr_namespace) {
    case GUMBO_ATTR_NAMESPACE_XLINK:
      return std::string("xlink:") + a.name;
    case GUMBO_ATTR_NAMESPACE_XML:
      return std::string("xml:") + a.name;
    case GUMBO_ATTR_NAMESPACE_XMLNS:
      return std::string_view(a.name) == "xmlns" ? "xmlns" : std::string("xmlns:") + a.name;
    default:
      return a.name;
  }
}

// Reads a union: pass only documents, elements and templates, since other node types have no child
// vector there.
const GumboVector& childrenOf(const GumboNode* n) {
  return n->type == GUMBO_NODE_DOCUMENT ? n->v.document.children : n->v.element.children;
}

// Serialises with an explicit stack: documents may nest deeper than the
// call stack allows.
struct Writer {
  const TextFilter& filter;
  std::string out;

  struct Step {
    const GumboNode* node;
    bool raw;      // text children of a raw-text element
    bool closing;  // write the end tag of `node`
  };
  std::vector<Step> stack;

  void run() {
    while (!stack.empty()) {
      // Copied before the pop, because visit pushes onto the same vector.
      const Step step = stack.back();
      stack.pop_back();
      if (step.closing) {
        out += "</" + tagName(step.node->v.element) + ">";
        continue;
      }
      visit(step.node, step.raw);
    }
  }

  void pushChildren(const GumboNode* n, bool raw) {
    const GumboVector& kids = childrenOf(n);
    // Pushed last to first so that the first child is popped first and output keeps document
    // order. The countdown also copes with a length of zero.
    for (unsigned i = kids.length; i-- > 0;)
      stack.push_back({static_cast<const GumboNode*>(kids.data[i]), raw, false});
  }

  void visit(const GumboNode* n, bool raw) {
    switch (n->type) {
      case GUMBO_NODE_DOCUMENT:
        pushChildren(n, false);
        break;
      case GUMBO_NODE_ELEMENT:
      case GUMBO_NODE_TEMPLATE:
        element(n);
        break;
      case GUMBO_NODE_TEXT:
      case GUMBO_NODE_WHITESPACE:
        text(n->v.text.text, raw);
        break;
      case GUMBO_NODE_CDATA:
        out += "<![CDATA[";
        out += n->v.text.text;
        out += "]]>";
        break;
      case GUMBO_NODE_COMMENT:
        out += "<!--";
        out += n->v.text.text;
        out += "-->";
        break;
    }
  }

  void text(std::string_view t, bool raw) {
    if (raw) {
      out += t;
      return;
    }
    // The filter sees decoded text and its result is escaped afterwards, so it can't introduce
    // markup. An empty filter leaves the text as it is; raw text, CDATA and comments never reach
    // it.
    out += Esc(filter ? filter(t) : std::string(t));
  }

  void element(const GumboNode* n) {
    const GumboElement& el = n->v.element;
    out += '<';
    out += tagName(el);
    for (unsigned i = 0; i < el.attributes.length; ++i) {
      const auto* a = static_cast<const GumboAttribute*>(el.attributes.data[i]);
      out += ' ';
      out += attributeName(*a);
      out += "=\"";
      out += Esc(std::string_view(a->value));
      out += '"';
    }
    out += '>';
    if (isVoid(el.tag)) return;
    // The parser drops one line feed right after these opening tags; keep it.
    if ((el.tag == GUMBO_TAG_PRE || el.tag == GUMBO_TAG_TEXTAREA || el.tag == GUMBO_TAG_LISTING) &&
        el.children.length > 0) {
      // For source "<pre>", two line feeds and "x", the tree holds one line feed and "x"; writing
      // one more restores both, and a second parse gives the same tree.
      const auto* first = static_cast<const GumboNode*>(el.children.data[0]);
      if ((first->type == GUMBO_NODE_TEXT || first->type == GUMBO_NODE_WHITESPACE) &&
          first->v.text.text[0] == '\n') {
        out += '\n';
      }
    }
    // The end tag goes on the stack beneath the children, so it is popped only after their whole
    // subtrees are written.
    stack.push_back({n, false, true});
    pushChildren(n, isRawText(el.tag));
  }
};

// Visits every node below `root` in document order, without recursion;
// stops at the first node for which `f` returns true.
template <class F>
const GumboNode* walk(const GumboNode* root, F f) {
  // The root itself is tested first, so it can be the result too.
  std::vector<const GumboNode*> stack{root};
  while (!stack.empty()) {
    const GumboNode* n = stack.back();
    stack.pop_back();
    if (f(n)) return n;
    if (isElement(n) || n->type == GUMBO_NODE_DOCUMENT) {
      const GumboVector& kids = childrenOf(n);
      for (unsigned i = kids.length; i-- > 0;)
        stack.push_back(static_cast<const GumboNode*>(kids.data[i]));
    }
  }
  return nullptr;
}

}  // namespace

std::string Serialize(const Node* node, const TextFilter& filter) {
  // The starting node counts as not raw: a text node passed in directly is escaped even if its
  // parent is a style element.
  Writer w{filter, {}, {{node, false, false}}};
  w.run();
  return std::move(w.out);
}

std::string SerializeChildren(const Node* node, const TextFilter& filter) {
  Writer w{filter, {}, {}};
  // Nodes that can't have children give an empty string.
  if (isElement(node) || node->type == GUMBO_NODE_DOCUMENT) {
    w.pushChildren(node, isElement(node) && isRawText(node->v.element.tag));
  }
  w.run();
  return std::move(w.out);
}

std::string TextContent(const Node* node) {
  std::string out;
  // The callback never stops the walk, so script and style text is included, while comments are
  // not.
  walk(node, [&](const GumboNode* n) {
    if (n->type == GUMBO_NODE_TEXT || n->type == GUMBO_NODE_WHITESPACE ||
        n->type == GUMBO_NODE_CDATA) {
      out += n->v.text.text;
    }
    return false;
  });
  return out;
}

const Node* FindById(const Node* node, std::string_view id) {
  return walk(node, [&](const GumboNode* n) {
    if (!isElement(n)) return false;
    const GumboAttribute* attr = gumbo_get_attribute(&n->v.element.attributes, "id");
    return attr != nullptr && id == attr->value;
  });
}

std::string DecodeEntities(std::string_view text) {
  // The text holds no tags; "<" is escaped so that the tokenizer sees only
  // character data and character references.
  std::string safe;
  // "&" is left alone, since references are what should be decoded: "a < b &amp; c" becomes "a
  // &lt; b &amp; c" and comes back as "a < b & c".
  safe.reserve(text.size());
  for (char c : text) {
    if (c == '<')
      safe += "&lt;";
    else
      safe += c;
  }
  auto parsed = Parsed::parse(safe, Parsed::Mode::FragmentInDiv);
  // If the parse fails, the caller gets the text back undecoded.
  if (!parsed) return std::string(text);
  return TextContent(parsed->root());
}

}  // namespace pdf::html5
