/*
 * Chooses a text direction and language for an HTML body by counting Hebrew and Latin letters.
 * plainTextOf reduces the body to text, DetectDirection counts and decides, and
 * ResolveDirectionByBody writes the outcome into the options.
 */
#include "pdf/dir.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "pdf/html5.h"

namespace pdf {

std::string plainTextOf(std::string_view html) {
  std::string stripped;
  stripped.reserve(html.size());
  // Past the last ">" a "<" starts no tag: looking again at each one would
  // make text full of "<" quadratic.
  const size_t lastClose = html.rfind('>');
  for (size_t i = 0; i < html.size();) {
    if (html[i] == '<' && lastClose != std::string_view::npos && i < lastClose) {
      size_t close = html.find('>', i + 1);
      if (close != std::string_view::npos) {
        // The space keeps words on either side of a tag apart: "a<br>b" becomes "a b".
        stripped += ' ';
        i = close + 1;
        continue;
      }
    }
    stripped += html[i++];
  }
  // Decoding has to follow the removal of tags. Otherwise "&lt;b&gt;" would turn into a tag and be
  // lost instead of staying as text.
  std::string decoded = html5::DecodeEntities(stripped);
  std::string out;
  out.reserve(decoded.size());
  for (int32_t i = 0; i < static_cast<int32_t>(decoded.size());) {
    int32_t start = i;
    UChar32 c;
    U8_NEXT(decoded.data(), i, static_cast<int32_t>(decoded.size()), c);
    if (c >= 0 && u_isUWhiteSpace(c))
      out += ' ';
    else
      out.append(decoded, start, i - start);
  }
  return out;
}

DetectedDirection DetectDirection(std::string_view body, std::string_view direction,
                                  std::string_view language) {
  const std::string text = plainTextOf(body);
  DetectedDirection d;
  // Digits, punctuation and other scripts count for neither side.
  for (int32_t i = 0; i < static_cast<int32_t>(text.size());) {
    UChar32 c;
    U8_NEXT(text.data(), i, static_cast<int32_t>(text.size()), c);
    if (c >= 0x0590 && c <= 0x05FF)
      ++d.hebrewLetters;
    else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
      ++d.latinLetters;
  }
  if (d.hebrewLetters > d.latinLetters) {
    d.direction = "rtl";
    d.language = "he";
  } else if (d.latinLetters > d.hebrewLetters) {
    d.direction = "ltr";
    d.language = "en";
  } else {
    // A tie, including a body with no letters, falls back to the caller's values. With both empty
    // the result is "ltr" and "en"; with only "rtl" given, the language becomes "he".
    d.direction = direction.empty() ? "ltr" : std::string(direction);
    d.language = !language.empty() ? std::string(language) : (d.direction == "rtl" ? "he" : "en");
  }
  return d;
}

RenderOptions ResolveDirectionByBody(std::string_view body, RenderOptions o) {
  if (!o.AutoDirection || o.DirectionSet || o.LanguageSet) return o;
  DetectedDirection d = DetectDirection(body, o.Direction, o.Language);
  o.Direction = d.direction;
  o.Language = d.language;
  return o;
}

}  // namespace pdf
