/*
 * Puts a wildcard on both sides: "ab" becomes "%ab%".
 */
#include "store/text.h"

namespace store {

std::string containsPattern(std::string_view q) {
  std::string p = "%";
  p += q;
  p += '%';
  return p;
}

}  // namespace store
