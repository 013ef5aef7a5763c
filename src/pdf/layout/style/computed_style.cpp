#include "pdf/layout/style/computed_style.h"

namespace pdf::layout::style {

ComputedStyle ComputedStyle::inheritedBy() const {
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

double ComputedStyle::lineHeightPt(double normalFactor) const {
  switch (lineHeight.kind) {
    case LineHeight::Kind::Number: return lineHeight.value * fontSize;
    case LineHeight::Kind::Length: return lineHeight.value;
    case LineHeight::Kind::Normal: break;
  }
  return normalFactor * fontSize;
}

}  // namespace pdf::layout::style
