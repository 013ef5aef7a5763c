/*
 * Wraps the query in percent signs: "ab" becomes "%ab%".
 */
#include "notes/text.h"

namespace notes {

std::string containsPattern(std::string_view q) {
  std::string p = "%";
  p += q;
  p += '%';
  return p;
}

}  // namespace notes
