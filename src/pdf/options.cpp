#include "pdf/options.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pdf {

std::string asciiLower(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

namespace {

// Unicode White_Space characters, as UTF-8, that a trim removes.
bool whitespaceAt(std::string_view s, size_t i, size_t& len) {
  static constexpr std::array<std::string_view, 6> kMultiByte = {
      "\xC2\x85", "\xC2\xA0", "\xE1\x9A\x80", "\xE3\x80\x80", "\xE2\x80\xA8", "\xE2\x80\xA9"};
  unsigned char c = static_cast<unsigned char>(s[i]);
  if (c == ' ' || (c >= '\t' && c <= '\r')) {
    len = 1;
    return true;
  }
  for (auto w : kMultiByte) {
    if (s.substr(i, w.size()) == w) {
      len = w.size();
      return true;
    }
  }
  // U+2000..U+200A, U+202F, U+205F
  if (c == 0xE2 && i + 2 < s.size()) {
    unsigned char c1 = static_cast<unsigned char>(s[i + 1]);
    unsigned char c2 = static_cast<unsigned char>(s[i + 2]);
    if ((c1 == 0x80 && c2 >= 0x80 && c2 <= 0x8A) || (c1 == 0x80 && c2 == 0xAF) ||
        (c1 == 0x81 && c2 == 0x9F)) {
      len = 3;
      return true;
    }
  }
  return false;
}

bool endsWithWhitespace(std::string_view s, size_t& len) {
  for (size_t back = 1; back <= std::min<size_t>(3, s.size()); ++back) {
    size_t l = 0;
    if (whitespaceAt(s, s.size() - back, l) && l == back) {
      len = l;
      return true;
    }
  }
  return false;
}

std::string orDefault(std::string value, std::string_view fallback) {
  return value.empty() ? std::string(fallback) : value;
}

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

std::string trimSpace(std::string_view s) {
  size_t len = 0;
  while (!s.empty() && whitespaceAt(s, 0, len)) s.remove_prefix(len);
  while (!s.empty() && endsWithWhitespace(s, len)) s.remove_suffix(len);
  return std::string(s);
}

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
  o.Language = asciiLower(trimSpace(orDefault(in.Language, "he")));
  if (o.Language.empty()) o.Language = givenDirection == "rtl" ? "he" : "en";
  o.Direction = asciiLower(trimSpace(givenDirection));
  if (o.Direction != "rtl" && o.Direction != "ltr") o.Direction = o.Language == "he" ? "rtl" : "ltr";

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
