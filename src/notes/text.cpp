#include "notes/text.h"

namespace notes {

std::string_view trimBlanks(std::string_view s) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  auto first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  auto last = s.find_last_not_of(kBlanks);
  return s.substr(first, last - first + 1);
}

std::string containsPattern(std::string_view q) {
  std::string p = "%";
  p += q;
  p += '%';
  return p;
}

}  // namespace notes
