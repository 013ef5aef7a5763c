/*
 * Rewrites the headings of an HTML body so that the chosen levels carry an id and a bookmark
 * level, and builds a linked table of contents from them. PrepareBodyHTML drives it: headings are
 * decorated first, and the contents are then collected from the decorated text, because an entry
 * needs the id added there. Both passes walk the text with findHeadingTag and ask one
 * HeadingCloses, built once for that text, where each heading ends. Tags and inner HTML are views
 * into the body, which has to outlive them.
 */
#include "pdf/bookmarks.h"

#include <fmt/format.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <map>

#include "pdf/esc.h"
#include "pdf/html5.h"

namespace pdf {

namespace {

bool listed(const std::vector<int>& levels, int level) {
  return std::find(levels.begin(), levels.end(), level) != levels.end();
}

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool isWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// `at` must not exceed the text's size, or the subtraction wraps around. `word` has to be lower
// case, as only the text's side is folded.
bool startsWithNoCase(std::string_view text, size_t at, std::string_view word) {
  if (text.size() - at < word.size()) return false;
  for (size_t k = 0; k < word.size(); ++k) {
    if (lower(text[at + k]) != word[k]) return false;
  }
  return true;
}

std::string collapseWhitespace(std::string_view text) {
  std::string out;
  bool pendingSpace = false;
  for (int32_t i = 0; i < static_cast<int32_t>(text.size());) {
    int32_t start = i;
    UChar32 c;
    U8_NEXT(text.data(), i, static_cast<int32_t>(text.size()), c);
    if (c >= 0 && u_isUWhiteSpace(c)) {
      // The space is only noted here and written before the next visible character, so leading and
      // trailing runs vanish: "  a \n b " gives "a b". Malformed UTF-8 gives a negative `c`, and
      // its bytes are copied as they are.
      pendingSpace = !out.empty();
      continue;
    }
    if (pendingSpace) out += ' ';
    pendingSpace = false;
    out.append(text.substr(start, i - start));
  }
  return out;
}

// Empty text stays empty, so joining declarations never starts with a stray ";".
std::string withSemicolon(std::string text) {
  if (!text.empty() && text.back() != ';') text += ';';
  return text;
}

// A heading found with its closing tag.
struct heading {
  headingTag open;
  std::string_view inner;
  size_t next = 0;  // just after the closing tag
};

// Where headings close, for all headings of a text from one pass over it.
// A heading of level N closes at the first "</hN>" after it with as many
// "<hN" as "</hN>" tags in between (nested headings of its level close
// first): the first "</hN>" after it whose count of open "<hN" tags before
// it equals that at the heading's end. Searching onwards from each heading
// instead made a text of unclosed headings quadratic.
class HeadingCloses {
 public:
  // For "<h2>a<h2>b</h2>c</h2>" the balance runs 1, 2, 1, 0. The first close is filed under 2 and
  // the last under 1, the balances before each. The outer heading ends at balance 1 and so finds
  // the last close; the inner one ends at 2 and finds the first.
  explicit HeadingCloses(std::string_view html) {
    for (size_t i = html.find('<'); i != std::string_view::npos; i = html.find('<', i + 1)) {
      if (int level = closeLevel(html, i)) {
        auto& l = levels_[level - 1];
        l.closesAt[l.balance].push_back(i);
        l.tags.push_back(i);
        // A stray closing tag takes the balance below zero. That does no harm to later headings,
        // since only equal balances are compared and the map accepts negative keys.
        l.balances.push_back(--l.balance);
      } else if (int level = openLevel(html, i)) {
        auto& l = levels_[level - 1];
        l.tags.push_back(i);
        l.balances.push_back(++l.balance);
      }
    }
  }

  // Position of the "</hN>" closing a heading whose tag ends at `from`.
  std::optional<size_t> find(int level, size_t from) const {
    // `level` must be 1 to 6. The heading's own opening tag lies before `from`, so it is already
    // counted in the balance looked up here.
    const Level& l = levels_[level - 1];
    const auto closes = l.closesAt.find(balanceBefore(l, from));
    if (closes == l.closesAt.end()) return std::nullopt;
    // Positions were filed in text order, which is what allows a binary search. An earlier heading
    // may have left closes under the same balance, so those before `from` are passed over.
    auto it = std::lower_bound(closes->second.begin(), closes->second.end(), from);
    if (it == closes->second.end()) return std::nullopt;
    return *it;
  }

 private:
  struct Level {
    std::vector<size_t> tags;                     // positions of its tags, in order
    std::vector<int> balances;                    // after each tag
    std::map<int, std::vector<size_t>> closesAt;  // by the balance before them
    int balance = 0;
  };
  std::array<Level, 6> levels_;

  static int balanceBefore(const Level& l, size_t at) {
    // Finds the first tag at or after `at`; the entry before it holds the balance in force there.
    // With no earlier tag the balance is 0.
    auto it = std::lower_bound(l.tags.begin(), l.tags.end(), at);
    return it == l.tags.begin() ? 0 : l.balances[it - l.tags.begin() - 1];
  }
  static int closeLevel(std::string_view html, size_t i) {
    // The length test comes first, so the fixed offsets after it stay inside the text. "</hN>" is
    // exactly five characters, with no room for white space before ">".
    if (i + 5 > html.size() || html[i + 1] != '/' || lower(html[i + 2]) != 'h' ||
        html[i + 4] != '>')
      return 0;
    const char digit = html[i + 3];
    return digit >= '1' && digit <= '6' ? digit - '0' : 0;
  }
  static int openLevel(std::string_view html, size_t i) {
    if (i + 3 > html.size() || lower(html[i + 1]) != 'h') return 0;
    const char digit = html[i + 2];
    if (digit < '1' || digit > '6') return 0;
    const size_t k = i + 3;
    // The character after the digit has to end the tag name, so "<h1x" does not change the
    // balance.
    return k == html.size() || std::string_view("\t\n\r >").find(html[k]) != std::string_view::npos
               ? digit - '0'
               : 0;
  }
};

std::optional<heading> headingWithClose(std::string_view html, const HeadingCloses& closes,
                                        const headingTag& open) {
  auto close = closes.find(open.level, open.end);
  if (!close) return std::nullopt;
  // 5 is the length of "</hN>".
  return heading{open, html.substr(open.end, *close - open.end), *close + 5};
}

}  // namespace

std::optional<headingTag> findHeadingTag(std::string_view html, size_t from) {
  for (size_t i = html.find('<', from); i != std::string_view::npos; i = html.find('<', i + 1)) {
    if (i + 2 >= html.size() || lower(html[i + 1]) != 'h') continue;
    char digit = html[i + 2];
    if (digit < '1' || digit > '6') continue;
    size_t close = html.find('>', i + 3);
    // With no ">" left, no later tag can be complete either, so the search ends.
    if (close == std::string_view::npos) return std::nullopt;
    // The attribute text keeps its leading space: `<h2 id="a">` gives ` id="a"`. Callers can
    // therefore put it straight after "<hN" when they write the tag again.
    return headingTag{i, close + 1, digit - '0', html.substr(i + 3, close - i - 3)};
  }
  return std::nullopt;
}

std::string headingPlainText(std::string_view innerHTML) {
  std::string text;
  if (auto parsed = html5::Parsed::parse(innerHTML, html5::Parsed::Mode::FragmentInDiv)) {
    text = html5::TextContent(parsed->root());
  } else {
    // Used when parsing fails: tags are dropped by hand, character references stay undecoded, and
    // a "<" without a ">" ends the text.
    for (size_t i = 0; i < innerHTML.size(); ++i) {
      if (innerHTML[i] == '<') {
        size_t close = innerHTML.find('>', i);
        if (close == std::string_view::npos) break;
        i = close;
        continue;
      }
      text += innerHTML[i];
    }
  }
  return collapseWhitespace(text);
}

namespace {

// Holds offsets rather than the value itself, so that addStyleDecl can splice into the original
// text.
struct attrMatch {
  size_t valueStart = 0;  // position of the value inside the attribute text
  size_t valueLength = 0;
  char quote = 0;  // '"', '\'' or 0 for an unquoted value
};

// The value of `name = value` at `at`, where the name starts: a quoted value
// up to its closing quote, else a run up to white space or ">". One forward
// scan, so that a long attribute costs its length and no stack.
std::optional<attrMatch> valueAt(std::string_view attrs, size_t at, std::string_view name) {
  size_t i = at + name.size();
  while (i < attrs.size() && isSpace(attrs[i])) ++i;
  if (i >= attrs.size() || attrs[i] != '=') return std::nullopt;
  ++i;
  while (i < attrs.size() && isSpace(attrs[i])) ++i;
  if (i >= attrs.size()) return std::nullopt;
  if (const char q = attrs[i]; q == '"' || q == '\'') {
    if (size_t close = attrs.find(q, i + 1); close != std::string_view::npos) {
      // A quoted empty value still matches, with length 0. attrValue treats it as absent, while
      // addStyleDecl can fill it in.
      return attrMatch{i + 1, close - i - 1, q};
    }
  }
  // A quote that is never closed also arrives here and becomes part of the value: `"ab c` yields
  // `"ab`.
  size_t end = i;
  while (end < attrs.size() && !isSpace(attrs[end]) && attrs[end] != '>') ++end;
  if (end == i) return std::nullopt;
  return attrMatch{i, end - i, '\0'};
}

// The first `name=` standing as a word of its own.
std::optional<attrMatch> findAttr(std::string_view attrs, std::string_view name) {
  for (size_t at = 0; at < attrs.size(); ++at) {
    // Keeps "id" from matching the end of `grid="x"`.
    if (at > 0 && isWordChar(attrs[at - 1])) continue;
    if (!startsWithNoCase(attrs, at, name)) continue;
    // A name with no value does not end the search; a later occurrence may have one.
    if (auto m = valueAt(attrs, at, name)) return m;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> attrValue(std::string_view attrs, std::string_view name) {
  auto m = findAttr(attrs, name);
  if (!m || m->valueLength == 0) return std::nullopt;
  return std::string(attrs.substr(m->valueStart, m->valueLength));
}

std::string addIDAttr(std::string_view attrs, std::string_view id) {
  // An id the heading already has is kept, so existing links to it still work.
  if (attrValue(attrs, "id")) return std::string(attrs);
  return fmt::format("{} id=\"{}\"", attrs, Esc(id));
}

// The new declaration goes after the old ones, where CSS lets it win over an earlier one for the
// same property at equal importance. ` style="color:red"` with "bookmark-level:2" becomes `
// style="color:red;bookmark-level:2;"`. `decl` is inserted without escaping, so it must not
// contain the quote character.
std::string addStyleDecl(std::string_view attrs, std::string_view decl) {
  const std::string d = withSemicolon(std::string(trimSpace(decl)));
  auto m = findAttr(attrs, "style");
  if (!m || m->quote == 0) return fmt::format("{} style=\"{}\"", attrs, d);
  std::string old =
      withSemicolon(std::string(trimSpace(attrs.substr(m->valueStart, m->valueLength))));
  std::string out(attrs.substr(0, m->valueStart));
  out += old + d;
  out += attrs.substr(m->valueStart + m->valueLength);
  return out;
}

std::string decorateHeadings(std::string_view body, const std::vector<int>& levels) {
  std::string out;
  out.reserve(body.size() + body.size() / 8);
  int counter = 0;
  size_t pos = 0;
  const HeadingCloses closes(body);
  while (auto open = findHeadingTag(body, pos)) {
    out += body.substr(pos, open->start - pos);
    auto h = headingWithClose(body, closes, *open);
    // With no closing tag, only the opening tag is copied and the search resumes right after it,
    // so headings further on are still found.
    if (!h) {
      out += body.substr(open->start, open->end - open->start);
      pos = open->end;
      continue;
    }
    const int level = open->level;
    // A heading without visible text gets neither id nor bookmark level, as it would make a blank
    // entry.
    if (headingPlainText(h->inner).empty()) {
      out += body.substr(open->start, open->end - open->start);
      out += h->inner;
      out += fmt::format("</h{}>", level);
    } else if (listed(levels, level)) {
      // Counts each decorated heading, even one that keeps its own id. If the second of three has
      // an id, the others become xpdf-h-1 and xpdf-h-3.
      ++counter;
      std::string attrs = addIDAttr(open->attrs, fmt::format("xpdf-h-{}", counter));
      attrs = addStyleDecl(attrs, fmt::format("bookmark-level:{}", level));
      out += fmt::format("<h{}{}>{}</h{}>", level, attrs, h->inner, level);
    } else {
      std::string attrs = addStyleDecl(open->attrs, "bookmark-level:none");
      out += fmt::format("<h{}{}>{}</h{}>", level, attrs, h->inner, level);
    }
    // Continues after the closing tag, so headings nested inside this one stay as they were.
    pos = h->next;
  }
  out += body.substr(pos);
  return out;
}

std::vector<tocEntry> collectTOCEntries(std::string_view body, const std::vector<int>& levels) {
  std::vector<tocEntry> entries;
  size_t pos = 0;
  const HeadingCloses closes(body);
  while (auto open = findHeadingTag(body, pos)) {
    auto h = headingWithClose(body, closes, *open);
    if (!h) {
      pos = open->end;
      continue;
    }
    if (listed(levels, open->level)) {
      std::string text = headingPlainText(h->inner);
      auto id = attrValue(open->attrs, "id");
      // An entry needs text to show and an id to link to. In a body that was not decorated first,
      // headings without an id are left out.
      if (!text.empty() && id) entries.push_back(tocEntry{open->level, std::move(text), *id});
    }
    pos = h->next;
  }
  return entries;
}

std::string prependTOCHTML(std::string_view body, const RenderOptions& o) {
  const auto entries = collectTOCEntries(body, o.TOCLevels);
  // Without entries the body is returned unchanged, which avoids a contents page holding only a
  // title.
  if (entries.empty()) return std::string(body);
  // The inline level gives the contents title its own bookmark even when level 1 is not listed,
  // since an inline style outranks the rule from bookmarkFilterCSS.
  std::string toc = fmt::format(
      R"(<div class="xPdfTOC"><h1 class="xPdfTOCTitle" style="bookmark-level:1">{}</h1><ul class="xPdfTOCList">)",
      Esc(o.TOCTitle));
  for (const auto& e : entries) {
    toc += fmt::format(R"(<li class="xPdfTOCItem xPdfTOCLevel{}"><a href="#{}">{}</a></li>)",
                       e.Level, Esc(e.ID), Esc(e.Text));
  }
  toc += R"(</ul></div><div class="xPdfTOCBreak" style="page-break-after:always;"></div>)";
  return toc + std::string(body);
}

// Turns bookmarks off for the levels not listed: {1,2,3} gives "h4,h5,h6{bookmark-level:none;}".
// With all six listed there is no rule to write and the result is empty. Numbers outside 1 to 6
// have no effect.
std::string bookmarkFilterCSS(const RenderOptions& o) {
  if (!o.Outline && !o.TOC) return "h1,h2,h3,h4,h5,h6{bookmark-level:none;}";
  std::string list;
  for (int level = 1; level <= 6; ++level) {
    if (listed(o.TOCLevels, level)) continue;
    if (!list.empty()) list += ',';
    list += fmt::format("h{}", level);
  }
  return list.empty() ? std::string() : list + "{bookmark-level:none;}";
}

std::string PrepareBodyHTML(std::string_view body, const RenderOptions& o) {
  if (!o.Outline && !o.TOC) return std::string(body);
  std::string decorated = decorateHeadings(body, o.TOCLevels);
  return o.TOC ? prependTOCHTML(decorated, o) : decorated;
}

}  // namespace pdf
