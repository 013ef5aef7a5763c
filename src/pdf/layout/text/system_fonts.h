#pragma once

// Faces installed on the machine, found through fontconfig, for characters
// that the document's own faces lack.

#include <optional>
#include <string>

namespace pdf::layout::text {

struct SystemFace {
  std::string file;
  int index = 0;      // face within a collection file
  bool bold = false;  // the face itself is bold (else boldness is synthesised)
};

// The best sans-serif face of the machine that holds `c`, if any does.
std::optional<SystemFace> FindSystemFace(char32_t c, bool bold);

}  // namespace pdf::layout::text
