#include "pdf/layout/flow/inline_items.h"

namespace pdf::layout::flow {

namespace {

constexpr std::string_view kNoBreakSpace = "\u00A0";

bool isCollapsible(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

struct Collector {
  Context& ctx;
  std::vector<Piece> pieces;
  bool lastWasSpace = true;  // leading white space of a line goes away

  void measure(Piece& p) {
    const auto& s = ctx.style(p.box);
    p.shaped = &ctx.fonts.shape(p.text, isBold(s));
    p.width = p.shaped->width * s.fontSize;
  }

  void addWord(std::string word, int box, const std::string& link) {
    if (word.empty()) return;
    if (!pieces.empty() && pieces.back().kind == Piece::Kind::Word && pieces.back().box == box) {
      pieces.back().text += word;
      measure(pieces.back());
      return;
    }
    Piece p{Piece::Kind::Word, std::move(word), box, false, 0, nullptr, link};
    measure(p);
    pieces.push_back(std::move(p));
    lastWasSpace = false;
  }

  void addSpace(std::string_view text, int box, bool breakable, const std::string& link) {
    Piece p{Piece::Kind::Space, std::string(text), box, breakable, 0, nullptr, link};
    measure(p);
    pieces.push_back(std::move(p));
    lastWasSpace = true;
  }

  // White space collapses to single spaces; no-break spaces separate words
  // for ordering but never end a line.
  void text(int box, const std::string& link) {
    const auto& s = ctx.style(box);
    const bool pre = s.whiteSpace == style::WhiteSpace::Pre;
    const bool canBreak = s.whiteSpace == style::WhiteSpace::Normal;
    const std::string& t = ctx.tree.boxes[box].text;
    std::string word;
    for (size_t i = 0; i < t.size(); ++i) {
      const char c = t[i];
      if (pre && c == '\n') {
        addWord(std::move(word), box, link);
        word.clear();
        pieces.push_back(Piece{Piece::Kind::Break, {}, box, false, 0, nullptr, link});
        lastWasSpace = true;
        continue;
      }
      if (isCollapsible(c)) {
        addWord(std::move(word), box, link);
        word.clear();
        if (pre || !lastWasSpace) addSpace(" ", box, canBreak || pre, link);
        continue;
      }
      if (t.compare(i, kNoBreakSpace.size(), kNoBreakSpace) == 0) {
        addWord(std::move(word), box, link);
        word.clear();
        addSpace(kNoBreakSpace, box, false, link);
        lastWasSpace = false;  // a following ordinary space still shows
        i += kNoBreakSpace.size() - 1;
        continue;
      }
      word += c;
    }
    addWord(std::move(word), box, link);
  }

  void children(int box, const std::string& link) {
    for (int child : ctx.tree.boxes[box].children) {
      const box::Box& b = ctx.tree.boxes[child];
      if (b.floating) {
        pieces.push_back(Piece{Piece::Kind::Float, {}, child, false, 0, nullptr, link});
        continue;
      }
      switch (b.kind) {
        case box::Kind::Text: text(child, link); break;
        case box::Kind::LineBreak:
          pieces.push_back(Piece{Piece::Kind::Break, {}, child, false, 0, nullptr, link});
          lastWasSpace = true;
          break;
        case box::Kind::Inline: children(child, b.linkTarget.empty() ? link : b.linkTarget); break;
        default:
          pieces.push_back(Piece{Piece::Kind::Atomic, {}, child, false, 0, nullptr, link});
          lastWasSpace = false;
          break;
      }
    }
  }
};

}  // namespace

std::vector<Piece> CollectInline(Context& ctx, int container) {
  Collector c{ctx, {}};
  c.children(container, "");
  // White space at the very end of the content goes away.
  while (!c.pieces.empty() && c.pieces.back().kind == Piece::Kind::Space && c.pieces.back().text == " " &&
         ctx.style(c.pieces.back().box).whiteSpace != style::WhiteSpace::Pre) {
    c.pieces.pop_back();
  }
  return std::move(c.pieces);
}

}  // namespace pdf::layout::flow
