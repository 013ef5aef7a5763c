/*
 * Turns one CSS declaration into a change of a ComputedStyle, through a table from property name
 * to handler. ApplyDeclaration finds the handler, which reads the value text with the small
 * parsers above the table; those with an optional result return nothing for text they do not
 * accept. Handlers work on the style as it stands, so a later declaration overwrites an earlier
 * one. Lengths in em read s.fontSize at that moment, so font-size has to be applied before the
 * lengths and line heights that depend on it. The parent is read only for values relative to it,
 * such as font-size, bolder or inherit.
 */
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <unordered_map>

#include "pdf/layout/style/cascade.h"

namespace pdf::layout::style {

namespace {

using css::lower;
using css::splitValue;

// Lengths in em are fixed here against the element's own font size.
std::optional<Length> length(std::string_view v, double fontSize) {
  auto l = css::parseLength(v);
  if (!l) return std::nullopt;
  // At a font size of 9pt, 2em becomes 18pt. From here on the value is an absolute length, so a
  // later change of font size does not reach it.
  if (l->unit == Length::Unit::Em) return Length::pt(css::clampLength(l->value * fontSize));
  // The root font size is taken as 12pt, the default of ComputedStyle::fontSize, so 1.5rem is 18pt
  // whatever the root element declares.
  if (l->unit == Length::Unit::Rem) return Length::pt(css::clampLength(l->value * 12));
  // Percentages and other units pass through unchanged; callers that can only use points check the
  // unit themselves.
  return l;
}

// One to four values for top, right, bottom, left.
template <class T, class Parse>
void fourSides(std::array<T, 4>& sides, std::string_view value, Parse parse) {
  auto parts = splitValue(value);
  std::vector<T> vals;
  for (const auto& p : parts) {
    auto v = parse(p);
    // One bad part drops the whole declaration. The values are gathered in vals first, so sides is
    // untouched until every part has parsed.
    if (!v) return;
    vals.push_back(*v);
  }
  switch (vals.size()) {
    case 1:
      sides = {vals[0], vals[0], vals[0], vals[0]};
      break;
    case 2:
      // "1pt 2pt" gives 1pt to top and bottom, 2pt to right and left.
      sides = {vals[0], vals[1], vals[0], vals[1]};
      break;
    case 3:
      // With three values the second serves both right and left.
      sides = {vals[0], vals[1], vals[2], vals[1]};
      break;
    case 4:
      sides = {vals[0], vals[1], vals[2], vals[3]};
      break;
    default:
      // No values, or more than four, leave the sides as they were.
      break;
  }
}

// BorderStyle has no relief styles, so groove, ridge, inset and outset become Solid. Nothing is
// returned for other words, which lets the border shorthand try the same part as a width or a
// colour.
std::optional<BorderStyle> borderStyle(std::string_view v) {
  static const std::unordered_map<std::string_view, BorderStyle> kStyles = {
      {"none", BorderStyle::None},     {"hidden", BorderStyle::Hidden},
      {"solid", BorderStyle::Solid},   {"dashed", BorderStyle::Dashed},
      {"dotted", BorderStyle::Dotted}, {"double", BorderStyle::Double},
      {"groove", BorderStyle::Solid},  {"ridge", BorderStyle::Solid},
      {"inset", BorderStyle::Solid},   {"outset", BorderStyle::Solid}};
  auto it = kStyles.find(lower(v));
  if (it == kStyles.end()) return std::nullopt;
  return it->second;
}

std::optional<double> borderWidth(std::string_view v, double fontSize) {
  std::string w = lower(v);
  // The keywords stand for 1, 3 and 5 CSS pixels at 0.75pt each.
  if (w == "thin") return 0.75;
  if (w == "medium") return 2.25;
  if (w == "thick") return 3.75;
  auto l = length(v, fontSize);
  // Widths in em are already points here, so the unit test turns away percentages and auto. A
  // negative width is refused too.
  if (!l || l->unit != Length::Unit::Pt || l->value < 0) return std::nullopt;
  return l->value;
}

// "border: 0.35pt solid #9aa3ad" and its per-side forms.
Border borderShorthand(std::string_view value, double fontSize) {
  // Starting from a fresh Border means that a part left out of the shorthand goes back to its
  // default instead of keeping an earlier value. The default style is None, so a border given only
  // a width and a colour is not visible.
  Border b;
  b.width = 2.25;  // medium, when only the style is given
  b.color = Color{0, 0, 0, 1};
  for (const auto& part : splitValue(value)) {
    // Each part is tried as a style, then a width, then a colour, so the parts may come in any
    // order. In "0.35pt solid #9aa3ad" the first part fails as a style and is taken as the width.
    // A part that fits none of them is skipped.
    if (auto st = borderStyle(part))
      b.style = *st;
    else if (auto w = borderWidth(part, fontSize))
      b.width = *w;
    else if (auto c = css::parseColor(part))
      b.color = *c;
  }
  return b;
}

std::optional<Shadow> boxShadow(std::string_view value, double fontSize) {
  if (lower(css::trim(value)) == "none") return std::nullopt;
  Shadow sh;
  sh.color = Color{0, 0, 0, 1};
  // Lengths are told apart by their order alone, while the colour and "inset" may stand anywhere
  // among them.
  std::vector<double> lengths;
  for (const auto& part : splitValue(value)) {
    if (lower(part) == "inset")
      sh.inset = true;
    else if (auto c = css::parseColor(part))
      sh.color = *c;
    else if (auto l = length(part, fontSize); l && l->unit == Length::Unit::Pt)
      lengths.push_back(l->value);
  }
  // Both offsets are required. "2pt 3pt 4pt" gives x 2, y 3, blur 4 and leaves spread at 0.
  if (lengths.size() < 2) return std::nullopt;
  sh.x = lengths[0];
  sh.y = lengths[1];
  if (lengths.size() > 2) sh.blur = lengths[2];
  if (lengths.size() > 3) sh.spread = lengths[3];
  return sh;
}

PageBreak pageBreak(std::string_view v) {
  std::string k = lower(v);
  // PageBreak does not tell page sides apart, so left and right count as a plain forced break.
  if (k == "always" || k == "page" || k == "left" || k == "right") return PageBreak::Always;
  if (k == "avoid" || k == "avoid-page") return PageBreak::Avoid;
  return PageBreak::Auto;
}

std::optional<ListStyle> listStyle(std::string_view v) {
  std::string k = lower(v);
  if (k == "none") return ListStyle::None;
  if (k == "disc") return ListStyle::Disc;
  if (k == "circle") return ListStyle::Circle;
  if (k == "square") return ListStyle::Square;
  if (k == "decimal") return ListStyle::Decimal;
  // An empty result lets the list-style shorthand pass over words that are not markers, such as a
  // position.
  return std::nullopt;
}

// Larger than any page; glyphs beyond it would only be cut off.
constexpr double kMaxFontSize = 10000;

// Relative sizes are taken from the parent's size, not the element's own: with a parent of 10pt,
// 1.5em is 15pt and 120% is 12pt. Units without a case here are refused.
std::optional<double> fontSizeValue(std::string_view v, double parentSize) {
  static const std::unordered_map<std::string_view, double> kKeywords = {
      {"xx-small", 7}, {"x-small", 7.5}, {"small", 10},   {"medium", 12},
      {"large", 13.5}, {"x-large", 18},  {"xx-large", 24}};
  if (auto it = kKeywords.find(lower(v)); it != kKeywords.end()) return it->second;
  auto l = css::parseLength(v);
  if (!l) return std::nullopt;
  switch (l->unit) {
    case Length::Unit::Pt:
      return l->value;
    case Length::Unit::Em:
      return l->value * parentSize;
    case Length::Unit::Percent:
      return l->value / 100 * parentSize;
    case Length::Unit::Rem:
      return l->value * 12;
    default:
      return std::nullopt;
  }
}

std::optional<double> fontSize(std::string_view v, double parentSize) {
  auto size = fontSizeValue(v, parentSize);
  // Negative sizes are refused, so the inherited or earlier size stays; sizes that are too large
  // are cut to the limit instead.
  if (!size || *size < 0) return std::nullopt;
  return std::min(*size, kMaxFontSize);
}

using Handler = std::function<void(ComputedStyle&, const ComputedStyle&, const std::string&)>;

void setSideLength(std::array<Length, 4>& sides, int side, const std::string& v, double fs) {
  // A value that does not parse keeps what the side already had.
  if (auto l = length(v, fs)) sides[side] = *l;
}

void addSideHandlers(std::unordered_map<std::string, Handler>& h) {
  // The order must match the Side enum, because the loop index is used directly as the index into
  // margin, padding and border.
  static constexpr std::array<std::string_view, 4> kSideNames = {"top", "right", "bottom", "left"};
  for (int side = 0; side < 4; ++side) {
    std::string name(kSideNames[side]);
    // side is captured by value: the handlers outlive the loop, and each needs its own index.
    h["margin-" + name] = [side](auto& s, auto&, const std::string& v) {
      setSideLength(s.margin, side, v, s.fontSize);
    };
    h["padding-" + name] = [side](auto& s, auto&, const std::string& v) {
      setSideLength(s.padding, side, v, s.fontSize);
    };
    // Replaces width, style and colour of the side together, whereas the -width, -style and -color
    // handlers below change one of them and keep the rest.
    h["border-" + name] = [side](auto& s, auto&, const std::string& v) {
      s.border[side] = borderShorthand(v, s.fontSize);
    };
    h["border-" + name + "-width"] = [side](auto& s, auto&, const std::string& v) {
      if (auto w = borderWidth(v, s.fontSize)) s.border[side].width = *w;
    };
    h["border-" + name + "-style"] = [side](auto& s, auto&, const std::string& v) {
      if (auto st = borderStyle(v)) s.border[side].style = *st;
    };
    h["border-" + name + "-color"] = [side](auto& s, auto&, const std::string& v) {
      if (auto c = css::parseColor(v)) s.border[side].color = *c;
    };
  }
  // Which physical side is meant depends on the direction, which a later declaration may still
  // change. The value is therefore parked here until resolveLogicalSides moves it into margin or
  // padding.
  h["margin-inline-start"] = [](auto& s, auto&, const std::string& v) {
    s.marginInlineStart = length(v, s.fontSize);
  };
  h["margin-inline-end"] = [](auto& s, auto&, const std::string& v) {
    s.marginInlineEnd = length(v, s.fontSize);
  };
  h["padding-inline-start"] = [](auto& s, auto&, const std::string& v) {
    s.paddingInlineStart = length(v, s.fontSize);
  };
  h["padding-inline-end"] = [](auto& s, auto&, const std::string& v) {
    s.paddingInlineEnd = length(v, s.fontSize);
  };
}

void addBoxHandlers(std::unordered_map<std::string, Handler>& h) {
  h["margin"] = [](auto& s, auto&, const std::string& v) {
    fourSides(s.margin, v, [&](const std::string& p) { return length(p, s.fontSize); });
  };
  h["padding"] = [](auto& s, auto&, const std::string& v) {
    fourSides(s.padding, v, [&](const std::string& p) { return length(p, s.fontSize); });
  };
  h["border"] = [](auto& s, auto&, const std::string& v) {
    Border b = borderShorthand(v, s.fontSize);
    s.border = {b, b, b, b};
  };
  h["border-width"] = [](auto& s, auto&, const std::string& v) {
    // The widths sit inside four Border structs, so they are copied to an array for fourSides and
    // then written back. Seeding the array with the current widths makes a rejected value write
    // back what was there.
    std::array<double, 4> w{s.border[0].width, s.border[1].width, s.border[2].width,
                            s.border[3].width};
    fourSides(w, v, [&](const std::string& p) { return borderWidth(p, s.fontSize); });
    for (int i = 0; i < 4; ++i) s.border[i].width = w[i];
  };
  h["border-style"] = [](auto& s, auto&, const std::string& v) {
    // Same copy and write-back as border-width, so a rejected value keeps the present styles.
    std::array<BorderStyle, 4> st{};
    for (int i = 0; i < 4; ++i) st[i] = s.border[i].style;
    fourSides(st, v, borderStyle);
    for (int i = 0; i < 4; ++i) s.border[i].style = st[i];
  };
  h["border-color"] = [](auto& s, auto&, const std::string& v) {
    std::array<Color, 4> c{};
    for (int i = 0; i < 4; ++i) c[i] = s.border[i].color;
    fourSides(c, v, [](const std::string& p) { return css::parseColor(p); });
    for (int i = 0; i < 4; ++i) s.border[i].color = c[i];
  };
  h["border-radius"] = [](auto& s, auto&, const std::string& v) {
    auto parts = splitValue(v);
    // The style holds a single radius, so the first value stands for all corners: "4pt 8pt" gives
    // 4pt. Percentages are ignored.
    if (parts.empty()) return;
    if (auto l = length(parts[0], s.fontSize); l && l->unit == Length::Unit::Pt)
      s.borderRadius = l->value;
  };
  h["width"] = [](auto& s, auto&, const std::string& v) {
    if (auto l = length(v, s.fontSize)) s.width = *l;
  };
  h["height"] = [](auto& s, auto&, const std::string& v) {
    if (auto l = length(v, s.fontSize)) s.height = *l;
  };
  h["min-height"] = [](auto& s, auto&, const std::string& v) {
    if (auto l = length(v, s.fontSize)) s.minHeight = *l;
  };
  h["box-sizing"] = [](auto& s, auto&, const std::string& v) {
    s.borderBox = lower(v) == "border-box";
  };
  h["box-shadow"] = [](auto& s, auto&, const std::string& v) {
    s.boxShadow = boxShadow(v, s.fontSize);
  };
  h["overflow"] = [](auto& s, auto&, const std::string& v) {
    std::string k = lower(v);
    // The style has one clipping flag, so auto and scroll clip just as hidden does.
    s.overflowHidden = k == "hidden" || k == "clip" || k == "auto" || k == "scroll";
  };
}

void addTextHandlers(std::unordered_map<std::string, Handler>& h) {
  h["color"] = [](auto& s, auto& parent, const std::string& v) {
    // On color itself, currentcolor means the inherited colour. It is read from parent because an
    // earlier declaration may already have changed s.color.
    if (lower(v) == "inherit" || lower(v) == "currentcolor")
      s.color = parent.color;
    else if (auto c = css::parseColor(v))
      s.color = *c;
  };
  h["font-size"] = [](auto& s, auto& parent, const std::string& v) {
    // Reading the parent's size keeps repeated declarations from compounding: with a parent of
    // 10pt, 2em followed by 1.5em gives 15pt, not 30pt.
    if (auto size = fontSize(v, parent.fontSize)) s.fontSize = *size;
  };
  h["font-weight"] = [](auto& s, auto& parent, const std::string& v) {
    std::string k = lower(v);
    // bolder and lighter step from the parent's weight: 400 goes to 700 or 100, and 700 goes to
    // 900 or 400. For other words atoi yields 0, which the range test rejects.
    if (k == "normal")
      s.fontWeight = 400;
    else if (k == "bold")
      s.fontWeight = 700;
    else if (k == "bolder")
      s.fontWeight = parent.fontWeight >= 600 ? 900 : 700;
    else if (k == "lighter")
      s.fontWeight = parent.fontWeight >= 600 ? 400 : 100;
    else if (int w = std::atoi(k.c_str()); w >= 1 && w <= 1000)
      s.fontWeight = w;
  };
  h["line-height"] = [](auto& s, auto&, const std::string& v) {
    std::string k = lower(v);
    if (k == "normal") {
      s.lineHeight = {LineHeight::Kind::Normal, 0};
      return;
    }
    auto l = css::parseLength(k);
    if (!l) return;
    // Pt covers both bare numbers and real lengths, so the text decides: the "p" in "18pt" is
    // outside the allowed characters. The e and E are there for exponents.
    if (l->unit == Length::Unit::Pt &&
        k.find_first_not_of("0123456789.+-eE") == std::string::npos) {
      s.lineHeight = {LineHeight::Kind::Number,
                      css::clampFactor(l->value)};  // a bare number scales with each font size
    } else if (l->unit == Length::Unit::Pt) {
      s.lineHeight = {LineHeight::Kind::Length, l->value};
    } else if (l->unit == Length::Unit::Em || l->unit == Length::Unit::Percent) {
      // Unlike a bare number, em and percent are fixed to points now, and children inherit the
      // result. 150% at 10pt stores 15pt, which a child with a 20pt font keeps.
      double factor = l->unit == Length::Unit::Em ? l->value : l->value / 100;
      s.lineHeight = {LineHeight::Kind::Length, css::clampLength(factor * s.fontSize)};
    }
  };
  h["direction"] = [](auto& s, auto&, const std::string& v) {
    std::string k = lower(v);
    if (k == "rtl") s.direction = Direction::Rtl;
    if (k == "ltr") s.direction = Direction::Ltr;
  };
  h["unicode-bidi"] = [](auto& s, auto&, const std::string& v) {
    static const std::unordered_map<std::string_view, UnicodeBidi> kBidi = {
        {"normal", UnicodeBidi::Normal},       {"embed", UnicodeBidi::Embed},
        {"isolate", UnicodeBidi::Isolate},     {"bidi-override", UnicodeBidi::Override},
        {"plaintext", UnicodeBidi::Plaintext}, {"isolate-override", UnicodeBidi::IsolateOverride}};
    if (auto it = kBidi.find(lower(v)); it != kBidi.end()) s.unicodeBidi = it->second;
  };
  h["text-align"] = [](auto& s, auto& parent, const std::string& v) {
    // The engine's default for th, as browsers have it: centred, unless an
    // alignment other than the initial one reaches it from its row or table.
    if (lower(v) == "-internal-center") {
      s.textAlign = parent.textAlign == TextAlign::Start ? TextAlign::Center : parent.textAlign;
      return;
    }
    static const std::unordered_map<std::string_view, TextAlign> kAlign = {
        {"start", TextAlign::Start},   {"end", TextAlign::End},
        {"left", TextAlign::Left},     {"right", TextAlign::Right},
        {"center", TextAlign::Center}, {"justify", TextAlign::Justify}};
    if (auto it = kAlign.find(lower(v)); it != kAlign.end()) s.textAlign = it->second;
  };
  h["vertical-align"] = [](auto& s, auto& parent, const std::string& v) {
    // vertical-align is not among the values inheritedBy copies, so "inherit" has to fetch it from
    // the parent explicitly. Keywords and lengths not listed here become Baseline.
    std::string k = lower(v);
    if (k == "inherit")
      s.verticalAlign = parent.verticalAlign;
    else if (k == "top" || k == "text-top")
      s.verticalAlign = VerticalAlign::Top;
    else if (k == "middle")
      s.verticalAlign = VerticalAlign::Middle;
    else if (k == "bottom" || k == "text-bottom")
      s.verticalAlign = VerticalAlign::Bottom;
    else
      s.verticalAlign = VerticalAlign::Baseline;
  };
  h["white-space"] = [](auto& s, auto&, const std::string& v) {
    std::string k = lower(v);
    // WhiteSpace has no separate values for pre-wrap and pre-line, so both are treated as Pre.
    s.whiteSpace = k == "nowrap"                                        ? WhiteSpace::NoWrap
                   : (k == "pre" || k == "pre-wrap" || k == "pre-line") ? WhiteSpace::Pre
                                                                        : WhiteSpace::Normal;
  };
  h["overflow-wrap"] = [](auto& s, auto&, const std::string& v) {
    std::string k = lower(v);
    s.overflowWrapAnywhere = k == "anywhere" || k == "break-word";
  };
  // Copies the handler stored just above, so this line has to come after it. unordered_map keeps
  // references to its elements valid when an insertion makes it grow.
  h["word-wrap"] = h["overflow-wrap"];
  h["text-decoration"] = [](auto& s, auto&, const std::string& v) {
    // A search within the value, so that "underline dotted red" counts as well. A value without
    // the word turns an earlier underline off.
    s.underline = lower(v).find("underline") != std::string::npos;
  };
  h["visibility"] = [](auto& s, auto&, const std::string& v) { s.visible = lower(v) != "hidden"; };
}

void addLayoutHandlers(std::unordered_map<std::string, Handler>& h) {
  h["display"] = [](auto& s, auto&, const std::string& v) {
    // Flex and grid containers are laid out as blocks, and inline-flex as an inline block, since
    // Display has no values of their own.
    static const std::unordered_map<std::string_view, Display> kDisplay = {
        {"none", Display::None},
        {"block", Display::Block},
        {"flex", Display::Block},
        {"grid", Display::Block},
        {"inline", Display::Inline},
        {"inline-block", Display::InlineBlock},
        {"inline-flex", Display::InlineBlock},
        {"list-item", Display::ListItem},
        {"table", Display::Table},
        {"inline-table", Display::Table},
        {"table-header-group", Display::TableHeaderGroup},
        {"table-row-group", Display::TableRowGroup},
        {"table-footer-group", Display::TableFooterGroup},
        {"table-row", Display::TableRow},
        {"table-cell", Display::TableCell},
        {"table-caption", Display::TableCaption}};
    // An unknown keyword keeps the display set so far, so an earlier declaration serves as its
    // fallback.
    if (auto it = kDisplay.find(lower(v)); it != kDisplay.end()) s.display = it->second;
  };
  h["float"] = [](auto& s, auto&, const std::string& v) {
    std::string k = lower(v);
    s.floating = k == "left" ? Float::Left : k == "right" ? Float::Right : Float::None;
  };
  h["background-color"] = [](auto& s, auto&, const std::string& v) {
    if (auto c = css::parseColor(v)) s.background = *c;
  };
  h["background"] = [](auto& s, auto&, const std::string& v) {
    // The shorthand first drops an earlier background colour, then takes its own from the parts
    // that parse as one, the last winning. Image, position and repeat parts are skipped.
    s.background = Color{};
    for (const auto& part : splitValue(v)) {
      if (auto c = css::parseColor(part)) s.background = *c;
    }
  };
  h["table-layout"] = [](auto& s, auto&, const std::string& v) {
    s.tableLayoutFixed = lower(v) == "fixed";
  };
  h["border-collapse"] = [](auto& s, auto&, const std::string& v) {
    s.borderCollapse = lower(v) == "collapse";
  };
  h["border-spacing"] = [](auto& s, auto&, const std::string& v) {
    auto parts = splitValue(v);
    std::vector<double> vals;
    for (const auto& p : parts) {
      if (auto l = length(p, s.fontSize); l && l->unit == Length::Unit::Pt)
        vals.push_back(l->value);
    }
    if (vals.empty()) return;
    s.borderSpacingH = vals[0];
    // A single value serves both directions; "2pt 4pt" is 2pt horizontally and 4pt vertically.
    s.borderSpacingV = vals.size() > 1 ? vals[1] : vals[0];
  };
  // Shared by the shorthand and list-style-type: "square inside" sets Square and passes over
  // "inside".
  auto listHandler = [](auto& s, auto&, const std::string& v) {
    for (const auto& part : splitValue(v)) {
      if (auto ls = listStyle(part)) s.listStyle = *ls;
    }
  };
  h["list-style"] = listHandler;
  h["list-style-type"] = listHandler;
  h["page-break-before"] = [](auto& s, auto&, const std::string& v) {
    s.pageBreakBefore = pageBreak(v);
  };
  h["page-break-after"] = [](auto& s, auto&, const std::string& v) {
    s.pageBreakAfter = pageBreak(v);
  };
  h["break-before"] = h["page-break-before"];
  h["break-after"] = h["page-break-after"];
  h["page-break-inside"] = [](auto& s, auto&, const std::string& v) {
    // Only avoid matters inside a box; every other value clears the flag.
    s.pageBreakInsideAvoid = pageBreak(v) == PageBreak::Avoid;
  };
  h["bookmark-level"] = [](auto& s, auto&, const std::string& v) {
    int level = std::atoi(v.c_str());
    // atoi gives 0 for words such as "none", and levels outside 1 to 6 also become 0, which means
    // no bookmark.
    s.bookmarkLevel = (level >= 1 && level <= 6) ? level : 0;
  };
}

const std::unordered_map<std::string, Handler>& handlers() {
  // Built once, on the first call, and const afterwards. Initialisation of a function-local static
  // is thread-safe, so concurrent first calls still build one table.
  static const auto table = [] {
    std::unordered_map<std::string, Handler> h;
    addSideHandlers(h);
    addBoxHandlers(h);
    addTextHandlers(h);
    addLayoutHandlers(h);
    return h;
  }();
  return table;
}

}  // namespace

void ApplyDeclaration(ComputedStyle& s, const ComputedStyle& parent, const css::Declaration& d) {
  const auto& table = handlers();
  // Properties without a handler are ignored. The lookup is exact, so d.name must be in lower case
  // like the keys.
  if (auto it = table.find(d.name); it != table.end()) it->second(s, parent, d.value);
}

}  // namespace pdf::layout::style
