/*
 * Turns a caller's options into a complete record that later stages can use without checking for
 * blanks. NormalizeOptions reads raw values from `in` and writes results to the copy `o`, while
 * the helpers clean single values. Values it cannot use are replaced by defaults and reported
 * nowhere.
 */
#include "pdf/options.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pdf {

namespace {

std::string orDefault(std::string value, std::string_view fallback) {
  return value.empty() ? std::string(fallback) : value;
}

// Lower-casing touches ASCII letters only, so the Hebrew words compare unchanged. " Landscape "
// gives "L"; an unknown word gives "P".
std::string normalizeOrientation(const std::string& given) {
  std::string o = asciiLower(trimSpace(given.empty() ? "P" : given));
  if (o == "l" || o == "landscape" || o == "horizontal" || o == "רוחב" || o == "לרוחב") return "L";
  return "P";
}

double marginOrDefault(double mm) {
  // Zero cannot be requested; negative or non-finite values would put the
  // content off the page, so they also keep the default.
  return (std::isfinite(mm) && mm > 0) ? mm : 12.0;
}

// Keeps the caller's order and the first of any duplicates: {3, 9, 3, 1} becomes {3, 1}, while {0,
// 7} leaves nothing and becomes {1, 2, 3}.
std::vector<int> normalizeLevels(const std::vector<int>& given) {
  std::vector<int> out;
  for (int level : given) {
    if (level < 1 || level > 6) continue;
    if (std::find(out.begin(), out.end(), level) == out.end()) out.push_back(level);
  }
  if (out.empty()) out = {1, 2, 3};
  return out;
}

}  // namespace

RenderOptions NormalizeOptions(RenderOptions in) {
  if (in.Normalized) return in;
  RenderOptions o = in;

  o.Title = trimSpace(in.Title).empty() ? "report" : in.Title;

  o.LanguageSet = in.LanguageSet || !in.Language.empty();
  o.DirectionSet = in.DirectionSet || !in.Direction.empty();
  // The caller's AutoDirection counts only when the caller also took charge
  // of language or direction.
  o.AutoDirection = (in.LanguageSet || in.DirectionSet) ? in.AutoDirection : true;

  const std::string givenDirection = orDefault(in.Direction, "rtl");
  // An empty Language becomes "he" here, whatever the direction. One of only white space passes
  // orDefault, is trimmed to nothing, and takes its value from the direction below.
  o.Language = asciiLower(trimSpace(orDefault(in.Language, "he")));
  if (o.Language.empty()) o.Language = givenDirection == "rtl" ? "he" : "en";
  o.Direction = asciiLower(trimSpace(givenDirection));
  // An unknown direction such as "auto" follows the language, so Language must be settled first.
  if (o.Direction != "rtl" && o.Direction != "ltr")
    o.Direction = o.Language == "he" ? "rtl" : "ltr";

  o.PageSize = trimSpace(orDefault(in.PageSize, "A4"));
  if (o.PageSize.empty()) o.PageSize = "A4";
  o.Orientation = normalizeOrientation(in.Orientation);

  o.MarginLeft = marginOrDefault(in.MarginLeft);
  o.MarginRight = marginOrDefault(in.MarginRight);
  o.MarginTop = marginOrDefault(in.MarginTop);
  o.MarginBottom = marginOrDefault(in.MarginBottom);

  o.TOCLevels = normalizeLevels(in.TOCLevels);
  o.TOCTitle = trimSpace(in.TOCTitle);
  if (o.TOCTitle.empty()) o.TOCTitle = o.Language == "he" ? "תוכן עניינים" : "Table of Contents";

  o.Normalized = true;
  return o;
}

}  // namespace pdf
