#include "notes/text.h"

#include "common/white_space.h"

namespace notes {

std::string_view trimBlanks(std::string_view s) { return tamrivo::trimSpace(s); }

std::string containsPattern(std::string_view q) {
  std::string p = "%";
  p += q;
  p += '%';
  return p;
}

}  // namespace notes
