#pragma once

#include <string>
#include <string_view>

#include "pdf/options.h"

namespace pdf {

struct DetectedDirection {
  std::string direction;
  std::string language;
  int hebrewLetters = 0;
  int latinLetters = 0;
};

// Direction and language by majority of Hebrew (U+0590–U+05FF) over Latin
// (A–Z, a–z) letters of the body's plain text.
DetectedDirection DetectDirection(std::string_view body, std::string_view direction,
                                  std::string_view language);

// Applies DetectDirection only when automatic direction is on and the caller
// chose neither language nor direction.
[[nodiscard]] RenderOptions ResolveDirectionByBody(std::string_view body, RenderOptions o);

// Markup replaced by spaces, character references decoded, whitespace as spaces.
std::string plainTextOf(std::string_view html);

}  // namespace pdf
