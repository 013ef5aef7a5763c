#include "pdf/html5_nesting.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace pdf::html5 {

namespace {

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool isAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

template <size_t N>
bool among(std::string_view name, const std::array<std::string_view, N>& names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Void elements, and those the parser closes by itself when a sibling starts.
bool uncounted(std::string_view name) {
  static constexpr std::array<std::string_view, 36> kNames = {
      "area",     "base", "br",    "col",    "embed", "hr",    "img",      "input",    "keygen",
      "link",     "meta", "param", "source", "track", "wbr",   "basefont", "bgsound",  "frame",
      "image",    "html", "head",  "body",   "p",     "li",    "dt",       "dd",       "option",
      "optgroup", "tr",   "td",    "th",     "thead", "tbody", "tfoot",    "colgroup", "caption"};
  return among(name, kNames);
}

// Elements whose content is text up to their end tag.
bool rawText(std::string_view name) {
  static constexpr std::array<std::string_view, 8> kNames = {
      "script", "style", "textarea", "title", "xmp", "iframe", "noembed", "noframes"};
  return among(name, kNames);
}

size_t findNoCase(std::string_view text, std::string_view word, size_t from) {
  for (size_t i = text.find('<', from); i != std::string_view::npos; i = text.find('<', i + 1)) {
    if (text.size() - i < word.size()) return std::string_view::npos;
    bool same = true;
    for (size_t k = 0; k < word.size() && same; ++k) same = lower(text[i + k]) == word[k];
    if (same) return i;
  }
  return std::string_view::npos;
}

struct Tag {
  std::string name;
  size_t end = 0;  // just after ">"
  bool selfClosing = false;
};

// The tag whose name starts at `i`; attribute values may hold ">".
Tag readTag(std::string_view html, size_t i) {
  Tag t;
  while (i < html.size() && !isSpace(html[i]) && html[i] != '>' && html[i] != '/')
    t.name += lower(html[i++]);
  bool afterEquals = false;
  while (i < html.size() && html[i] != '>') {
    const char c = html[i];
    if (afterEquals && (c == '"' || c == '\'')) {
      const size_t close = html.find(c, i + 1);
      i = close == std::string_view::npos ? html.size() : close + 1;
      afterEquals = false;
      continue;
    }
    if (c == '=')
      afterEquals = true;
    else if (!isSpace(c))
      afterEquals = false;
    ++i;
  }
  t.selfClosing = i > 0 && i < html.size() && html[i - 1] == '/';
  t.end = std::min(html.size(), i + 1);
  return t;
}

struct Open {
  std::string name;
  bool kept;
  bool foreign;  // its children are svg or MathML, where "/>" closes a tag
};

// Elements of svg and MathML whose children are HTML again.
bool htmlInside(std::string_view name) {
  static constexpr std::array<std::string_view, 9> kNames = {
      "foreignobject", "desc", "title", "mi", "mo", "mn", "ms", "mtext", "annotation-xml"};
  return among(name, kNames);
}

// HTML tags that end svg or MathML content where they appear; "/>" on them
// closes nothing.
bool breaksOutOfForeign(std::string_view name) {
  static constexpr std::array<std::string_view, 45> kNames = {
      "b",      "big",  "blockquote", "body",  "br",   "center", "code",    "dd",   "div",
      "dl",     "dt",   "em",         "embed", "h1",   "h2",     "h3",      "h4",   "h5",
      "h6",     "head", "hr",         "i",     "img",  "li",     "listing", "menu", "meta",
      "nobr",   "ol",   "p",          "pre",   "ruby", "s",      "small",   "span", "strong",
      "strike", "sub",  "sup",        "table", "tt",   "u",      "ul",      "var",  "font"};
  return among(name, kNames);
}

// Elements whose end tag closes everything opened inside them, up to a
// scope boundary.
bool closesInScope(std::string_view name) {
  static constexpr std::array<std::string_view, 40> kNames = {
      "address", "article",  "aside", "blockquote", "button",     "center", "details", "dialog",
      "dir",     "div",      "dl",    "fieldset",   "figcaption", "figure", "footer",  "header",
      "hgroup",  "listing",  "main",  "menu",       "nav",        "ol",     "pre",     "search",
      "section", "summary",  "ul",    "table",      "select",     "form",   "applet",  "marquee",
      "object",  "template", "h1",    "h2",         "h3",         "h4",     "h5",      "h6"};
  return among(name, kNames);
}

// Where an end tag of the first kind stops looking for its element.
bool scopeBoundary(std::string_view name) {
  static constexpr std::array<std::string_view, 13> kNames = {
      "applet", "table", "marquee", "object", "template", "foreignobject", "desc",
      "mi",     "mo",    "mn",      "ms",     "mtext",    "annotation-xml"};
  return among(name, kNames);
}

// Other end tags close their element only if no element of these lies
// above it: the parser ignores them instead.
bool special(std::string_view name) {
  return closesInScope(name) || scopeBoundary(name) || name == "noscript";
}

// The open elements, with where each name and each kind of element stands,
// so that an end tag finds its element at once however deep it lies.
class OpenElements {
 public:
  size_t depth() const { return stack_.size(); }
  bool inForeign() const { return !stack_.empty() && stack_.back().foreign; }

  void push(Open e) {
    at_[e.name].push_back(stack_.size());
    if (special(e.name)) specials_.push_back(stack_.size());
    if (scopeBoundary(e.name)) boundaries_.push_back(stack_.size());
    stack_.push_back(std::move(e));
  }

  // The element the end tag `name` closes, or nothing when the parser would
  // ignore it.
  std::optional<size_t> closedBy(const std::string& name) const {
    auto it = at_.find(name);
    if (it == at_.end() || it->second.empty()) return std::nullopt;
    const size_t match = it->second.back();
    const auto& above = closesInScope(name) ? boundaries_ : specials_;
    if (!above.empty() && above.back() > match) return std::nullopt;
    return match;
  }

  const Open& operator[](size_t k) const { return stack_[k]; }

  void popTo(size_t k) {
    while (stack_.size() > k) {
      const Open& e = stack_.back();
      at_[e.name].pop_back();
      if (!specials_.empty() && specials_.back() == stack_.size() - 1) specials_.pop_back();
      if (!boundaries_.empty() && boundaries_.back() == stack_.size() - 1) boundaries_.pop_back();
      stack_.pop_back();
    }
  }

 private:
  std::vector<Open> stack_;
  std::unordered_map<std::string, std::vector<size_t>> at_;
  std::vector<size_t> specials_, boundaries_;
};

}  // namespace

std::optional<std::string> FlattenDeepNesting(std::string_view html, int maxDepth) {
  std::string out;
  OpenElements stack;
  bool dropped = false;
  size_t copied = 0;  // html[copied, ...) is not yet in `out`
  auto drop = [&](size_t from, size_t to) {
    if (!dropped) out.reserve(html.size());
    out.append(html.substr(copied, from - copied));
    copied = to;
    dropped = true;
  };
  size_t i = html.find('<');
  while (i != std::string_view::npos && i + 1 < html.size()) {
    size_t next = i + 1;
    if (html.compare(i, 4, "<!--") == 0) {
      // "<!-->" and "<!--->" are whole, empty comments.
      const size_t close = html.find("-->", i + 2);
      next = close == std::string_view::npos ? html.size() : close + 3;
    } else if (html[i + 1] == '!' || html[i + 1] == '?') {
      const size_t close = html.find('>', i);
      next = close == std::string_view::npos ? html.size() : close + 1;
    } else if (html[i + 1] == '/' && i + 2 < html.size() && isAlpha(html[i + 2])) {
      const Tag t = readTag(html, i + 2);
      next = t.end;
      if (auto k = stack.closedBy(t.name)) {
        if (!stack[*k].kept) drop(i, t.end);
        stack.popTo(*k);
      }
    } else if (isAlpha(html[i + 1])) {
      const Tag t = readTag(html, i + 1);
      next = t.end;
      if (rawText(t.name)) {
        const size_t close = findNoCase(html, "</" + t.name, t.end);
        next = close == std::string_view::npos ? html.size() : close;
      } else if (t.name == "plaintext") {
        break;
      } else if (!uncounted(t.name)) {
        const bool inForeign = stack.inForeign();
        const bool foreign =
            (t.name == "svg" || t.name == "math" || inForeign) && !breaksOutOfForeign(t.name);
        // "/>" closes only in svg and MathML; an HTML element stays open.
        if (t.selfClosing && foreign) {
          i = html.find('<', next);
          continue;
        }
        const bool kept = static_cast<int>(stack.depth()) < maxDepth;
        stack.push({t.name, kept, foreign && !htmlInside(t.name)});
        if (!kept) drop(i, t.end);
      }
    }
    i = html.find('<', next);
  }
  if (!dropped) return std::nullopt;
  out.append(html.substr(copied));
  return out;
}

}  // namespace pdf::html5
