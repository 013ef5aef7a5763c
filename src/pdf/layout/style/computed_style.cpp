/*
 * Derives values from a whole style: what a child starts with, which physical side a logical one
 * lands on, and the line height in points.
 */
#include "pdf/layout/style/computed_style.h"

namespace pdf::layout::style {

ComputedStyle ComputedStyle::inheritedBy() const {
  // Starts from the member defaults, so a newly added inherited property has to be copied below or
  // children fall back to its initial value.
  ComputedStyle child;
  child.color = color;
  child.fontSize = fontSize;
  child.fontWeight = fontWeight;
  child.lineHeight = lineHeight;
  child.direction = direction;
  child.textAlign = textAlign;
  child.whiteSpace = whiteSpace;
  child.listStyle = listStyle;
  child.borderCollapse = borderCollapse;
  child.borderSpacingH = borderSpacingH;
  child.borderSpacingV = borderSpacingV;
  child.overflowWrapAnywhere = overflowWrapAnywhere;
  child.visible = visible;
  return child;
}

void ComputedStyle::resolveLogicalSides() {
  const int start = isRTL() ? Right : Left;
  const int end = isRTL() ? Left : Right;
  // With Rtl, a 5pt marginInlineStart lands in margin[Right]; an unset one leaves the physical
  // side alone.
  if (marginInlineStart) margin[start] = *marginInlineStart;
  if (marginInlineEnd) margin[end] = *marginInlineEnd;
  if (paddingInlineStart) padding[start] = *paddingInlineStart;
  if (paddingInlineEnd) padding[end] = *paddingInlineEnd;
  // Clearing them makes a second call a no-op.
  marginInlineStart = marginInlineEnd = paddingInlineStart = paddingInlineEnd = std::nullopt;
}

double ComputedStyle::lineHeightPt(double normalFactor) const {
  switch (lineHeight.kind) {
    case LineHeight::Kind::Number:
      return lineHeight.value * fontSize;
    case LineHeight::Kind::Length:
      return lineHeight.value;
    case LineHeight::Kind::Normal:
      break;
  }
  return normalFactor * fontSize;
}

}  // namespace pdf::layout::style
