#pragma once

// The cascade: matched rules by importance, origin, specificity and order;
// inheritance from the parent; computed values.

#include <vector>

#include "pdf/layout/css/stylesheet.h"
#include "pdf/layout/dom/dom.h"
#include "pdf/layout/style/computed_style.h"

namespace pdf::layout::style {

struct StyledDocument {
  std::vector<ComputedStyle> styles;  // one per dom node; text nodes share their parent's values
  std::vector<css::Declaration> page;
  std::vector<css::FontFace> fontFaces;
};

// The author's sheets come after the engine's own defaults.
StyledDocument ComputeStyles(const dom::Tree& tree,
                             const std::vector<css::StyleSheet>& authorSheets);

// Applies one declaration; em and % of font sizes use `parent`.
void ApplyDeclaration(ComputedStyle& s, const ComputedStyle& parent, const css::Declaration& d);

const css::StyleSheet& UserAgentSheet();

}  // namespace pdf::layout::style
