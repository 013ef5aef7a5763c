#pragma once

// CSS colours: the one reader of colour text, for the engine's style sheets
// and for anyone who must check a colour before it reaches a page.

#include <optional>
#include <string_view>

namespace pdf::layout::css {

struct Color {
  double r = 0, g = 0, b = 0, a = 0;  // 0..1; a == 0 is transparent
  bool visible() const { return a > 0; }
  bool operator==(const Color&) const = default;
};

// The 148 named colours and "transparent", #rgb, #rgba, #rrggbb, #rrggbbaa,
// rgb(), rgba(), hsl() and hsla() with commas or with spaces and "/ alpha";
// case and surrounding spaces do not matter. Nothing for any other text
// ("currentcolor" included: it needs the element it is used on).
std::optional<Color> parseColor(std::string_view text);

}  // namespace pdf::layout::css
