/*
 * Flattens a container's inline content into the list of pieces that line breaking works on.
 * TextBuilder walks the box tree into one UTF-16 string plus segments that point into it by
 * offset. Bidi levels and break opportunities are then computed over the whole string, so that
 * context reaches across box boundaries, and PieceBuilder cuts the segments wherever either of
 * them requires it. Margins, borders and padding of inline boxes have no characters, so they
 * travel as widths on the neighbouring segments and pieces. Text is measured at the end, while
 * atomic boxes and floats leave here without a width.
 */
#include "pdf/layout/flow/inline_items.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>

#include <memory>

#include "common/free_with.h"

namespace pdf::layout::flow {

namespace {

constexpr int32_t kAnywhereChunk = 32;  // UTF-16 units

// Bytes of multi-byte UTF-8 characters never match, as all of them are above the ASCII range, so
// textBox can go byte by byte. A no-break space is therefore kept.
bool isCollapsible(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

using UBiDiFree = tamrivo::FreeWith<ubidi_close>;

// A stretch of the paragraph's text that belongs to one box.
struct Segment {
  enum class Kind { Text, Atomic, Float, Break, Control };
  Kind kind = Kind::Text;
  int box = -1;
  int32_t start = 0, end = 0;  // UTF-16 units of the paragraph text
  std::string link;
  double edgeBefore = 0, edgeAfter = 0;
};

// Percentages count as 0 here, since the base passed to resolve is 0.
double sideEdges(const style::ComputedStyle& s, int side) {
  const double border = s.border[side].visible() ? s.border[side].width : 0;
  return resolve(s.margin[side], 0) + border + resolve(s.padding[side], 0);
}

// Bidi controls that open and close an inline box's embedding or isolate.
std::pair<std::u16string, std::u16string> bidiControls(const style::ComputedStyle& s) {
  const bool rtl = s.isRTL();
  switch (s.unicodeBidi) {
    case style::UnicodeBidi::Embed:
      return {rtl ? u"\u202B" : u"\u202A", u"\u202C"};
    case style::UnicodeBidi::Override:
      return {rtl ? u"\u202E" : u"\u202D", u"\u202C"};
    case style::UnicodeBidi::Isolate:
      return {rtl ? u"\u2067" : u"\u2066", u"\u2069"};
    case style::UnicodeBidi::Plaintext:
      return {u"\u2068", u"\u2069"};  // direction from the first strong letter
    // The override is nested inside the isolate, so the closing controls come in reverse order.
    case style::UnicodeBidi::IsolateOverride:
      return {rtl ? u"\u2067\u202E" : u"\u2066\u202D", u"\u202C\u2069"};
    default:
      return {};
  }
}

// The paragraph text: white space collapsed, one object character per
// atomic box, a line feed per forced break, bidi controls at the edges of
// inline boxes that ask for them.
struct TextBuilder {
  Context& ctx;
  std::u16string text;
  std::vector<Segment> segments;
  bool lastWasSpace = true;  // leading white space of a line goes away
  double pendingEdge = 0;    // start edges waiting for the next content

  void push(Segment s) {
    // Start edges of nested boxes add up: two boxes opening together with 5 each give the first
    // segment inside them 10.
    s.edgeBefore += pendingEdge;
    pendingEdge = 0;
    segments.push_back(std::move(s));
  }

  void append(Segment::Kind kind, int box, std::u16string_view chars, const std::string& link) {
    Segment s{kind, box, static_cast<int32_t>(text.size()), 0, link};
    text += chars;
    s.end = static_cast<int32_t>(text.size());
    if (kind == Segment::Kind::Control) {
      segments.push_back(std::move(s));  // edges pass over controls
      return;
    }
    push(std::move(s));
  }

  void appendText(int box, const std::string& utf8, const std::string& link) {
    // An empty text makes no segment, so waiting start edges stay pending for real content.
    if (utf8.empty()) return;
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(utf8);
    // The view points into u's buffer, which is enough because append copies the characters before
    // u goes away.
    append(Segment::Kind::Text, box,
           std::u16string_view(reinterpret_cast<const char16_t*>(u.getBuffer()),
                               static_cast<size_t>(u.length())),
           link);
  }

  void textBox(int box, const std::string& link) {
    const auto& s = ctx.style(box);
    const bool pre = s.whiteSpace == style::WhiteSpace::Pre;
    const std::string& t = ctx.tree.boxes[box].text;
    std::string run;
    for (char c : t) {
      if (pre && c == '\n') {
        appendText(box, run, link);
        run.clear();
        append(Segment::Kind::Break, box, u"\n", link);
        lastWasSpace = true;
        continue;
      }
      if (isCollapsible(c)) {
        // lastWasSpace carries over from box to box, so "a " followed by " b" in the next box
        // yields one space. Preformatted text keeps each white space character, as a plain space.
        if (pre || !lastWasSpace) run += ' ';
        lastWasSpace = true;
        continue;
      }
      run += c;
      lastWasSpace = false;
    }
    appendText(box, run, link);
  }

  void children(int box, const std::string& link) {
    for (int child : ctx.tree.boxes[box].children) {
      const box::Box& b = ctx.tree.boxes[child];
      if (b.floating) {
        // The float takes an empty range and leaves lastWasSpace alone, so the spaces before and
        // after it still collapse into one.
        push({Segment::Kind::Float, child, static_cast<int32_t>(text.size()),
              static_cast<int32_t>(text.size()), link});
        continue;
      }
      switch (b.kind) {
        case box::Kind::Text:
          textBox(child, link);
          break;
        case box::Kind::LineBreak:
          append(Segment::Kind::Break, child, u"\n", link);
          lastWasSpace = true;
          break;
        case box::Kind::Inline:
          inlineBox(child, b.linkTarget.empty() ? link : b.linkTarget);
          break;
        default:
          append(Segment::Kind::Atomic, child, u"\uFFFC", link);
          lastWasSpace = false;
          break;
      }
    }
  }

  void inlineBox(int box, const std::string& link) {
    const auto& s = ctx.style(box);
    const int start = s.isRTL() ? style::Right : style::Left;
    const int end = s.isRTL() ? style::Left : style::Right;
    const auto [open, close] = bidiControls(s);
    if (!open.empty()) append(Segment::Kind::Control, box, open, link);
    pendingEdge += sideEdges(s, start);
    const size_t before = segments.size();
    children(box, link);
    const double endEdge = sideEdges(s, end);
    bool content = false;
    for (size_t i = before; i < segments.size(); ++i)
      content |= segments[i].kind != Segment::Kind::Control;
    if (content) {
      // The end edge belongs after the last thing inside the box, so closing controls of nested
      // boxes are passed over. Several boxes ending together add up on the same segment.
      for (size_t i = segments.size(); i-- > before;) {
        if (segments[i].kind == Segment::Kind::Control) continue;
        segments[i].edgeAfter += endEdge;
        break;
      }
    } else {
      // A box without content still takes up its width: with 3 at the start and 4 at the end, 7
      // waits for whatever comes next.
      pendingEdge += endEdge;
    }
    if (!close.empty()) append(Segment::Kind::Control, box, close, link);
  }
};

// Resolved bidi levels, one per UTF-16 unit, in the paragraph's direction.
std::vector<UBiDiLevel> bidiLevels(const std::u16string& text, bool rtl) {
  // These levels, all in the paragraph's direction, are also the result when ICU reports an error.
  std::vector<UBiDiLevel> levels(text.size(), rtl ? 1 : 0);
  if (text.empty()) return levels;
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UBiDi, UBiDiFree> bidi(
      ubidi_openSized(static_cast<int32_t>(text.size()), 0, &status));
  // ICU calls do nothing once status holds a failure, so the check below also covers a failed
  // open. The level is given explicitly, so the text's first strong letter does not choose the
  // direction.
  ubidi_setPara(bidi.get(), reinterpret_cast<const UChar*>(text.data()),
                static_cast<int32_t>(text.size()), rtl ? 1 : 0, nullptr, &status);
  if (U_FAILURE(status)) return levels;
  const UBiDiLevel* resolved = ubidi_getLevels(bidi.get(), &status);
  if (U_FAILURE(status)) return levels;
  // Copied because the array belongs to the UBiDi object, which is closed on return.
  levels.assign(resolved, resolved + text.size());
  return levels;
}

std::string toUTF8(std::u16string_view s) {
  std::string out;
  // The false flag makes ICU read the characters in place without expecting a terminating zero,
  // which a view into the paragraph lacks.
  icu::UnicodeString(false, reinterpret_cast<const UChar*>(s.data()),
                     static_cast<int32_t>(s.size()))
      .toUTF8String(out);
  return out;
}

struct PieceBuilder {
  Context& ctx;
  const std::u16string& text;
  const std::vector<UBiDiLevel>& levels;
  // breaks[i] speaks of the position before unit i. The entry at a segment's end is read too, so
  // the vector needs one more entry than the text has units, whereas levels has exactly one per
  // unit.
  const std::vector<bool>& breaks;
  std::vector<Piece> pieces;

  void add(Piece p, Segment& seg) {
    p.link = seg.link;
    p.edgesRtl = ctx.style(seg.box).isRTL();
    p.edgeBefore = seg.edgeBefore;
    // Cleared so that only the first piece of a segment carries the edge.
    seg.edgeBefore = 0;
    pieces.push_back(std::move(p));
  }

  void textSegment(Segment& seg) {
    const auto& style = ctx.style(seg.box);
    const bool pre = style.whiteSpace == style::WhiteSpace::Pre;
    // Where any two characters may part, a long word is kept in short
    // pieces, so that cutting it line by line never reshapes all the rest.
    const int32_t chunk = style.overflowWrapAnywhere ? kAnywhereChunk : INT32_MAX;
    const size_t first = pieces.size();
    int32_t from = seg.start;
    for (int32_t i = seg.start + 1; i <= seg.end; ++i) {
      const size_t at = static_cast<size_t>(i);
      // "ab cd" gives "ab", " " and "cd", and a change of level cuts too, so each piece can be
      // reordered as a whole. The test for seg.end must come first, because text and levels may
      // have no entry there. A chunk never ends inside a surrogate pair or before a combining
      // mark.
      const bool cut =
          i == seg.end || breaks[at] || levels[at] != levels[at - 1] ||
          (text[at] == u' ') != (text[at - 1] == u' ') ||
          (i - from >= chunk && !U16_IS_TRAIL(text[at]) && u_getCombiningClass(text[at]) == 0);
      if (!cut) continue;
      Piece p;
      p.kind = text[static_cast<size_t>(from)] == u' ' ? Piece::Kind::Space : Piece::Kind::Word;
      p.text = toUTF8(std::u16string_view(text).substr(static_cast<size_t>(from),
                                                       static_cast<size_t>(i - from)));
      p.box = seg.box;
      p.level = levels[static_cast<size_t>(from)];
      // Stays false where only the chunk length made the cut; breakLine can still part the line
      // there through overflowWrapAnywhere.
      p.breakAfter = breaks[static_cast<size_t>(i)];
      p.collapsible = p.kind == Piece::Kind::Space && !pre;
      add(std::move(p), seg);
      from = i;
    }
    if (pieces.size() > first) pieces.back().edgeAfter += seg.edgeAfter;
  }

  void run(std::vector<Segment>& segments) {
    for (size_t k = 0; k < segments.size(); ++k) {
      Segment& seg = segments[k];
      Piece p;
      p.box = seg.box;
      switch (seg.kind) {
        case Segment::Kind::Control:
          continue;
        case Segment::Kind::Text:
          textSegment(seg);
          continue;
        case Segment::Kind::Atomic:
          p.kind = Piece::Kind::Atomic;
          p.level = levels[static_cast<size_t>(seg.start)];
          p.breakAfter = breaks[static_cast<size_t>(seg.end)];
          p.edgeAfter = seg.edgeAfter;
          break;
        case Segment::Kind::Float:
          p.kind = Piece::Kind::Float;
          break;
        case Segment::Kind::Break:
          p.kind = Piece::Kind::Break;
          break;
      }
      // Edges of boxes that hold only a float or a break go to what follows.
      if (p.kind == Piece::Kind::Float || p.kind == Piece::Kind::Break) {
        if (k + 1 < segments.size()) segments[k + 1].edgeBefore += seg.edgeBefore + seg.edgeAfter;
        // The next segment has this width now, and add would otherwise count it a second time.
        seg.edgeBefore = 0;
      }
      add(std::move(p), seg);
    }
  }
};

// A break that white-space forbids: where the text on either side may not wrap.
void applyWhiteSpace(Context& ctx, const std::vector<Segment>& segments,
                     std::vector<bool>& breaks) {
  std::vector<bool> noWrap(breaks.size(), false);
  for (const Segment& seg : segments) {
    if (seg.kind != Segment::Kind::Text && seg.kind != Segment::Kind::Atomic) continue;
    const auto ws = ctx.style(seg.box).whiteSpace;
    if (ws == style::WhiteSpace::Normal) continue;
    for (int32_t i = seg.start; i <= seg.end; ++i) noWrap[static_cast<size_t>(i)] = true;
  }
  for (size_t i = 0; i < breaks.size(); ++i) {
    if (noWrap[i]) breaks[i] = false;
  }
}

}  // namespace

// Shaped widths are per unit of font size: 2.5 at size 12 with edges of 4 gives 34. Call it again
// after changing a piece's text or edges, as splitWord does. The piece only points to the shaped
// result, which must outlive it.
void MeasurePiece(Context& ctx, Piece& p) {
  const auto& s = ctx.style(p.box);
  p.shaped =
      &ctx.fonts.shape(p.text, isBold(s), p.rtl() ? text::Direction::Rtl : text::Direction::Ltr);
  p.width = p.shaped->width * s.fontSize + p.edgeBefore + p.edgeAfter;
}

std::vector<Piece> CollectInline(Context& ctx, int container) {
  TextBuilder builder{ctx};
  builder.children(container, "");
  const std::vector<UBiDiLevel> levels = bidiLevels(builder.text, ctx.style(container).isRTL());
  std::vector<bool> breaks = ctx.lineBreaks.opportunities(builder.text);
  // Must run before the pieces are built, since they copy their breakAfter from these flags.
  applyWhiteSpace(ctx, builder.segments, breaks);
  PieceBuilder pieces{ctx, builder.text, levels, breaks, {}};
  pieces.run(builder.segments);
  for (Piece& p : pieces.pieces) {
    // Atomic boxes get their width in layoutAtomic, when a line reaches them.
    if (p.kind == Piece::Kind::Word || p.kind == Piece::Kind::Space) MeasurePiece(ctx, p);
  }
  // White space at the very end of the content goes away.
  while (!pieces.pieces.empty() && pieces.pieces.back().collapsible) pieces.pieces.pop_back();
  // The explicit move is needed because a member of a local object is not moved automatically on
  // return.
  return std::move(pieces.pieces);
}

}  // namespace pdf::layout::flow
