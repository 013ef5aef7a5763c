#pragma once

// CSS component values: lengths, and colours (color.h).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pdf/layout/css/color.h"

namespace pdf::layout::css {

// A length as written. Absolute units are turned into points when parsed.
struct Length {
  enum class Unit { Pt, Percent, Em, Rem, Auto, None };
  Unit unit = Unit::Pt;
  double value = 0;

  static Length pt(double v) { return {Unit::Pt, v}; }
  static Length autoLength() { return {Unit::Auto, 0}; }
  bool isAuto() const { return unit == Unit::Auto; }
};

constexpr double kPxToPt = 0.75;  // CSS px is 1/96 in, a point 1/72 in
constexpr double kMmToPt = 72.0 / 25.4;

// Every length is held within ±kMaxLength points (about 3.5 km, well over
// the page limit's worth of pages) and every factor within ±kMaxFactor, so
// that sums and products of lengths stay finite and fit any conversion.
constexpr double kMaxLength = 1e7;
constexpr double kMaxFactor = 1e4;
double clampLength(double points);
double clampFactor(double factor);

std::optional<Length> parseLength(std::string_view text);

// Splits a value on whitespace outside parentheses.
std::vector<std::string> splitValue(std::string_view text);
std::string trim(std::string_view text);
std::string lower(std::string_view text);

}  // namespace pdf::layout::css
