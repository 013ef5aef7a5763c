#pragma once

// Computed values of the properties the engine supports. Absolute lengths
// are in points; percentages stay percentages until layout resolves them.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "pdf/layout/css/values.h"

namespace pdf::layout::style {

using css::Color;
using css::Length;

enum class Display {
  None,
  Block,
  Inline,
  InlineBlock,
  ListItem,
  Table,
  TableHeaderGroup,
  TableRowGroup,
  TableFooterGroup,
  TableRow,
  TableCell,
  TableCaption
};
enum class Float { None, Left, Right };
enum class Direction { Ltr, Rtl };
enum class UnicodeBidi { Normal, Embed, Isolate, Override, IsolateOverride, Plaintext };
enum class TextAlign { Start, End, Left, Right, Center, Justify };
enum class VerticalAlign { Baseline, Top, Middle, Bottom };
enum class WhiteSpace { Normal, NoWrap, Pre };
enum class ListStyle { None, Disc, Circle, Square, Decimal };
enum class PageBreak { Auto, Always, Avoid };
enum class BorderStyle { None, Hidden, Solid, Dashed, Dotted, Double };

// Sides in the order top, right, bottom, left.
enum Side { Top = 0, Right = 1, Bottom = 2, Left = 3 };

struct Border {
  double width = 0;
  BorderStyle style = BorderStyle::None;
  Color color;
  bool visible() const {
    return width > 0 && style != BorderStyle::None && style != BorderStyle::Hidden;
  }
};

struct Shadow {
  bool inset = false;
  double x = 0, y = 0, blur = 0, spread = 0;
  Color color;
};

struct LineHeight {
  enum class Kind { Normal, Number, Length };
  Kind kind = Kind::Normal;
  double value = 0;  // factor or points
};

struct ComputedStyle {
  // inherited
  Color color{0, 0, 0, 1};
  double fontSize = 12;
  int fontWeight = 400;
  LineHeight lineHeight;
  Direction direction = Direction::Ltr;
  TextAlign textAlign = TextAlign::Start;
  WhiteSpace whiteSpace = WhiteSpace::Normal;
  ListStyle listStyle = ListStyle::Disc;
  bool borderCollapse = false;
  double borderSpacingH = 0, borderSpacingV = 0;
  bool overflowWrapAnywhere = false;
  bool visible = true;

  // not inherited
  Display display = Display::Inline;
  Float floating = Float::None;
  UnicodeBidi unicodeBidi = UnicodeBidi::Normal;
  Length width = Length::autoLength();
  Length height = Length::autoLength();
  Length minHeight;
  std::array<Length, 4> margin{};
  std::array<Length, 4> padding{};
  std::array<Border, 4> border{};
  double borderRadius = 0;
  Color background;
  std::optional<Shadow> boxShadow;
  VerticalAlign verticalAlign = VerticalAlign::Baseline;
  bool overflowHidden = false;
  bool tableLayoutFixed = false;
  bool borderBox = false;
  PageBreak pageBreakBefore = PageBreak::Auto;
  PageBreak pageBreakAfter = PageBreak::Auto;
  bool pageBreakInsideAvoid = false;
  int bookmarkLevel = 0;  // 0: none
  // Logical sides wait for the element's final direction.
  std::optional<Length> marginInlineStart, marginInlineEnd, paddingInlineStart, paddingInlineEnd;
  void resolveLogicalSides();
  bool underline = false;

  // A child's style before its own declarations: inherited values kept,
  // the rest at their initial values.
  ComputedStyle inheritedBy() const;
  double lineHeightPt(double normalFactor) const;
  bool isRTL() const { return direction == Direction::Rtl; }
};

}  // namespace pdf::layout::style
