/*
 * Reads CSS lengths and provides the text helpers that the style sheet parser shares. parseLength
 * normalises the text, lets parseNumber take the number off the front, and uses what follows as
 * the unit. Absolute units become points and relative ones keep their factor, both clamped on the
 * way out.
 */
#include "pdf/layout/css/values.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "common/ascii.h"

namespace pdf::layout::css {

// Bytes are cast to unsigned char because isspace is undefined for negative values, which UTF-8
// bytes can have as plain char. The result is a copy, independent of the text passed in.
std::string trim(std::string_view t) {
  while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front()))) t.remove_prefix(1);
  while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.remove_suffix(1);
  return std::string(t);
}

std::string lower(std::string_view t) { return tamrivo::asciiLower(t); }

// "1px solid rgb(0, 0, 0)" gives three parts, the last with its spaces. Runs of whitespace never
// produce empty parts.
std::vector<std::string> splitValue(std::string_view text) {
  std::vector<std::string> out;
  int depth = 0;
  std::string cur;
  for (char c : text) {
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (depth == 0 && std::isspace(static_cast<unsigned char>(c))) {
      if (!cur.empty()) out.push_back(std::move(cur));
      cur.clear();
      continue;
    }
    cur += c;
  }
  if (!cur.empty()) out.push_back(std::move(cur));
  return out;
}

namespace {

// On success, used is the offset of the first character after the number, a leading "+" included.
// In "1em" the "e" has no digits after it, so it is not taken as an exponent and the unit remains
// "em".
std::optional<double> parseNumber(std::string_view text, size_t& used) {
  // from_chars ignores the locale, unlike strtod.
  size_t skip = (!text.empty() && text[0] == '+') ? 1 : 0;
  double v = 0;
  auto [end, ec] = std::from_chars(text.data() + skip, text.data() + text.size(), v);
  if (ec == std::errc::result_out_of_range) {
    // Too large or too small for a double: its sign and size are enough.
    const bool negative = text[skip] == '-';
    const size_t e = text.find_first_of("eE", skip);
    const bool tiny = e != std::string_view::npos && e + 1 < text.size() && text[e + 1] == '-';
    v = tiny ? 0 : negative ? -1e300 : 1e300;
  } else if (ec != std::errc() || !std::isfinite(v)) {
    // from_chars also accepts "inf" and "nan", which the isfinite test turns away.
    return std::nullopt;
  }
  used = static_cast<size_t>(end - text.data());
  return v;
}

}  // namespace

double clampLength(double points) { return std::clamp(points, -kMaxLength, kMaxLength); }
double clampFactor(double factor) { return std::clamp(factor, -kMaxFactor, kMaxFactor); }

std::optional<Length> parseLength(std::string_view raw) {
  std::string text = lower(trim(raw));
  if (text == "auto") return Length::autoLength();
  if (text == "none") return Length{Length::Unit::None, 0};
  size_t used = 0;
  auto v = parseNumber(text, used);
  if (!v) return std::nullopt;
  std::string_view unit = std::string_view(text).substr(used);
  // Clamping comes after the conversion to points, so "1e999px" goes from 1e300 to 7.5e299 and
  // ends at 1e7.
  auto pt = [](double points) { return Length::pt(clampLength(points)); };
  // A bare number counts as points, so "12" and "12pt" are equal.
  if (unit.empty() || unit == "pt") return pt(*v);
  if (unit == "px") return pt(*v * kPxToPt);
  if (unit == "mm") return pt(*v * kMmToPt);
  if (unit == "cm") return pt(*v * kMmToPt * 10);
  if (unit == "in") return pt(*v * 72);
  if (unit == "pc") return pt(*v * 12);
  if (unit == "%") return Length{Length::Unit::Percent, clampFactor(*v)};
  if (unit == "em") return Length{Length::Unit::Em, clampFactor(*v)};
  if (unit == "rem") return Length{Length::Unit::Rem, clampFactor(*v)};
  return std::nullopt;
}

}  // namespace pdf::layout::css
