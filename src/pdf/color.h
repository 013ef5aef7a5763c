#pragma once

// Colour text as CSS reads it, for callers outside the PDF engine (a
// meeting's colour checked before it reaches a page): the engine's own
// reader, so that what passes here is what the page shows.

#include <optional>
#include <string_view>

#include "pdf/layout/css/color.h"

namespace pdf {

using Color = layout::css::Color;

inline std::optional<Color> ParseColor(std::string_view text) {
  return layout::css::parseColor(text);
}

}  // namespace pdf
