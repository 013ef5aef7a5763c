/*
 * Turns style sheet text into a StyleSheet, and also reads single selectors and declaration lists
 * on their own. ParseStyleSheet strips the comments, indexes where blocks close, then lets
 * SheetParser walk the text by absolute position, recursing into the @media blocks that apply to
 * print. Selector text goes through ParseSelector, the insides of blocks through
 * ParseDeclarations. Nothing here reports an error: text that yields no rule or declaration is
 * dropped, and a selector that is not handled is kept but flagged unsupported.
 */
#include "pdf/layout/css/stylesheet.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "pdf/layout/css/values.h"

namespace pdf::layout::css {

namespace {

std::string stripComments(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "/*") == 0) {
      size_t end = text.find("*/", i + 2);
      if (end == std::string_view::npos) break;
      i = end + 1;
      continue;
    }
    out += text[i];
  }
  return out;
}

// Where each "{" of a sheet closes, found in one pass, quotes respected: a
// rule looks its block up instead of scanning it again at every level of
// nesting. An unclosed block runs to the end of the sheet.
class Blocks {
 public:
  explicit Blocks(std::string_view text) {
    std::vector<size_t> open;
    char quote = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      if (quote) {
        if (c == '\\')
          ++i;
        else if (c == quote)
          quote = 0;
      } else if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == '{') {
        // The stack holds indexes into blocks_, not pointers, because push_back may move the
        // elements. Blocks are appended as they open, so they stay sorted by position: "@media
        // print{p{color:red}}" gives {12, 26} and {14, 25}.
        open.push_back(blocks_.size());
        blocks_.push_back({i, text.size()});
      } else if (c == '}' && !open.empty()) {
        blocks_[open.back()].end = i + 1;
        open.pop_back();
      }
    }
  }
  // Position just after the "}" matching the "{" at `open`.
  size_t end(size_t open) const {
    // Binary search, relying on that order. A "{" that was not recorded, such as one inside
    // quotes, counts as a block of one character, so the caller still moves forward.
    auto it = std::ranges::lower_bound(blocks_, open, {}, &Block::open);
    return it != blocks_.end() && it->open == open ? it->end : open + 1;
  }

 private:
  struct Block {
    size_t open, end;
  };
  std::vector<Block> blocks_;  // by position of the "{"
};

// Separators inside quotes or parentheses do not split, so the ";" in
// "url(data:font/ttf;base64,AA)" stays in its part. Empty parts are kept and there is at least one
// part, even for empty text; callers filter out the blanks.
std::vector<std::string> splitTopLevel(std::string_view text, char sep) {
  std::vector<std::string> out;
  int depth = 0;
  char quote = 0;
  std::string cur;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '(') {
      ++depth;
    } else if (c == ')') {
      --depth;
    } else if (c == sep && depth == 0) {
      out.push_back(std::move(cur));
      // A moved-from string has an unspecified value, so it is cleared before reuse.
      cur.clear();
      continue;
    }
    cur += c;
  }
  out.push_back(std::move(cur));
  return out;
}

std::string unquote(std::string_view v) {
  std::string t = trim(v);
  // The size check keeps a lone quote character from serving as both the opening and the closing
  // one.
  if (t.size() >= 2 && (t.front() == '"' || t.front() == '\'') && t.back() == t.front()) {
    return t.substr(1, t.size() - 2);
  }
  return t;
}

FontFace parseFontFace(const std::vector<Declaration>& decls) {
  FontFace face;
  for (const auto& d : decls) {
    if (d.name == "font-family") face.family = unquote(d.value);
    if (d.name == "font-weight")
      face.weight = lower(d.value) == "bold" ? 700 : std::atoi(d.value.c_str());
    if (d.name == "src") {
      size_t open = d.value.find("url(");
      size_t close = d.value.rfind(')');
      if (open != std::string::npos && close != std::string::npos && close > open + 4) {
        face.src = unquote(std::string_view(d.value).substr(open + 4, close - open - 4));
      }
    }
  }
  // atoi gives 0 for words, so "normal" ends up as 400 here.
  if (face.weight <= 0) face.weight = 400;
  return face;
}

// @media blocks nested deeper than this are skipped, as elements nested too
// deep are flattened: no sheet of ours comes near it, and the parse stays
// shallow on the call stack.
constexpr int kMaxBlockNesting = 256;

// Reads the rules of a sheet's text, from a position up to another.
struct SheetParser {
  // Must be the very text that blocks was built from, since positions are shared between the two;
  // it is a view, so its string has to outlive the parser.
  std::string_view text;
  Blocks blocks;
  StyleSheet& sheet;

  // The inside of the block whose "{" is at `brace`, and where the block ends.
  std::pair<std::string_view, size_t> body(size_t brace, size_t to) const {
    // An unclosed outer block can end before an inner one does. In "@media print{p{color:red}" the
    // last "}" is taken off as the end of the @media block, so the block of p, which ends at 25,
    // is cut to 24.
    const size_t end = std::min(blocks.end(brace), to);
    const size_t inner = end > brace + 1 && text[end - 1] == '}' ? end - 1 : end;
    return {text.substr(brace + 1, inner - brace - 1), end};
  }

  size_t atRule(size_t i, size_t to, int depth) {
    // Cutting only the tail of the text keeps positions absolute. Whichever of "{" and ";" comes
    // first decides between a block and a plain statement; with neither, the rest of the range is
    // skipped.
    const size_t brace = text.substr(0, to).find_first_of("{;", i);
    if (brace == std::string_view::npos) return to;
    std::string prelude = lower(trim(text.substr(i, brace - i)));
    if (text[brace] == ';') return brace + 1;  // @charset, @import: nothing for us
    auto [inside, end] = body(brace, to);
    if (prelude.starts_with("@page")) {
      auto decls = ParseDeclarations(inside);
      // Declarations of all @page rules are joined in sheet order, whatever follows "@page" in the
      // prelude.
      sheet.page.insert(sheet.page.end(), decls.begin(), decls.end());
    } else if (prelude.starts_with("@font-face")) {
      sheet.fontFaces.push_back(parseFontFace(ParseDeclarations(inside)));
    } else if (prelude.starts_with("@media") && depth < kMaxBlockNesting) {
      // 6 is the length of "@media". The condition is only searched for words, not evaluated:
      // "screen, print" is read, "screen" is skipped, and an empty condition applies.
      std::string media = prelude.substr(6);
      if (media.find("print") != std::string::npos || media.find("all") != std::string::npos ||
          trim(media).empty())
        rules(brace + 1, brace + 1 + inside.size(), depth + 1);
    }
    return end;
  }

  void rules(size_t i, size_t to, int depth) {
    while (i < to) {
      while (i < to && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
      if (i >= to) break;
      if (text[i] == '@') {
        i = atRule(i, to, depth);
        continue;
      }
      const size_t brace = text.substr(0, to).find('{', i);
      if (brace == std::string_view::npos) break;
      auto [inside, end] = body(brace, to);
      Rule rule;
      // Splitting at top level keeps a comma within parentheses in its selector. Unsupported
      // selectors stay in the list, so in "h1, a[href]" the h1 part still works.
      for (const auto& s : splitTopLevel(text.substr(i, brace - i), ','))
        if (!trim(s).empty()) rule.selectors.push_back(ParseSelector(s));
      rule.declarations = ParseDeclarations(inside);
      if (!rule.selectors.empty() && !rule.declarations.empty())
        sheet.rules.push_back(std::move(rule));
      i = end;
    }
  }
};

bool isNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ||
         static_cast<unsigned char>(c) >= 0x80;
}

// Any means "not understood" here, and the caller then flags the compound: "3n" and "2n + 1" with
// spaces both end that way.
Compound::Position parseNth(std::string_view arg) {
  std::string a = lower(trim(arg));
  if (a == "even" || a == "2n") return Compound::Position::Even;
  if (a == "odd" || a == "2n+1") return Compound::Position::Odd;
  if (a == "1") return Compound::Position::First;
  return Compound::Position::Any;
}

// Parses one compound starting at i; returns false when nothing was read.
bool parseCompound(std::string_view s, size_t& i, Compound& c, int& specificity) {
  size_t start = i;
  auto name = [&]() {
    size_t b = i;
    while (i < s.size() && isNameChar(s[i])) ++i;
    return std::string(s.substr(b, i - b));
  };
  // A tag can only come first in a compound. Specificity is added to the caller's running total,
  // so "div.note#a" adds 1 + 100 + 10000 = 10101, while "*" adds nothing.
  if (i < s.size() && (s[i] == '*' || isNameChar(s[i]))) {
    c.tag = s[i] == '*' ? (++i, "*") : lower(name());
    if (c.tag != "*") specificity += 1;
  }
  while (i < s.size()) {
    if (s[i] == '.') {
      ++i;
      c.classes.push_back(name());
      specificity += 100;
    } else if (s[i] == '#') {
      ++i;
      c.id = name();
      specificity += 10000;
    } else if (s[i] == ':') {
      ++i;
      std::string pseudo = lower(name());
      specificity += 100;
      if (pseudo == "nth-child" && i < s.size() && s[i] == '(') {
        size_t close = s.find(')', i);
        // Without a ")" the count is larger than what is left and substr stops at the end of the
        // text, so "nth-child(odd" still reads as odd.
        c.position = parseNth(s.substr(i + 1, close - i - 1));
        if (c.position == Compound::Position::Any) c.unsupported = true;
        i = close == std::string_view::npos ? s.size() : close + 1;
      } else if (pseudo == "first-child") {
        c.position = Compound::Position::First;
      } else if (pseudo == "last-child") {
        c.position = Compound::Position::Last;
      } else {
        // Flagging instead of ignoring matters: if "p:hover" lost its pseudo-class, it would apply
        // to every p.
        c.unsupported = true;
      }
    } else if (s[i] == '[') {
      c.unsupported = true;  // attribute selectors are not used by our sheets
      size_t close = s.find(']', i);
      i = close == std::string_view::npos ? s.size() : close + 1;
    } else {
      break;
    }
  }
  return i > start;
}

}  // namespace

std::vector<Declaration> ParseDeclarations(std::string_view text) {
  std::vector<Declaration> out;
  for (const auto& part : splitTopLevel(text, ';')) {
    // The first colon separates name and value, so later ones, as in "src:url(data:...)", belong
    // to the value.
    size_t colon = part.find(':');
    if (colon == std::string::npos) continue;
    Declaration d;
    d.name = lower(trim(std::string_view(part).substr(0, colon)));
    d.value = trim(std::string_view(part).substr(colon + 1));
    // Only a last "!" followed by "important" is cut off, with spaces allowed: "red ! important"
    // becomes "red" with the flag set. Any other "!" stays in the value.
    size_t bang = d.value.rfind('!');
    if (bang != std::string::npos &&
        lower(trim(std::string_view(d.value).substr(bang + 1))) == "important") {
      d.important = true;
      d.value = trim(std::string_view(d.value).substr(0, bang));
    }
    if (!d.name.empty() && !d.value.empty()) out.push_back(std::move(d));
  }
  return out;
}

Selector ParseSelector(std::string_view text) {
  Selector sel;
  size_t i = 0;
  // Holds the combinator for the next compound. "ul > li a" gives the compounds ul, li, a with
  // Child and Descendant between them, and specificity 3.
  auto pending = Selector::Combinator::Descendant;
  while (i < text.size()) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i < text.size() && text[i] == '>') {
      pending = Selector::Combinator::Child;
      ++i;
      continue;
    }
    if (i >= text.size()) break;
    Compound c;
    // When nothing was read, i has not moved, so the loop has to stop here or it would never end.
    if (!parseCompound(text, i, c, sel.specificity)) {
      c.unsupported = true;  // "+", "~" and anything else we do not handle
      sel.compounds.push_back(c);
      break;
    }
    if (!sel.compounds.empty()) sel.combinators.push_back(pending);
    pending = Selector::Combinator::Descendant;
    sel.compounds.push_back(std::move(c));
  }
  return sel;
}

StyleSheet ParseStyleSheet(std::string_view text) {
  StyleSheet sheet;
  const std::string plain = stripComments(text);
  // plain is a named local because the parser keeps a view of it during the whole walk.
  SheetParser parser{plain, Blocks(plain), sheet};
  parser.rules(0, plain.size(), 0);
  return sheet;
}

}  // namespace pdf::layout::css
