/*
 * Turns a title into a file name stem and gives a path its ".pdf" ending. The two jobs are
 * separate: sanitising works on a bare title and would replace "/" and ".", so it must come before
 * a folder or extension is added.
 */
#include "calendar_export/file_name.h"

#include "common/utf8.h"

namespace calendar_export {

namespace {

bool keptInName(char32_t c) {
  if (c == U' ' || c == U'-' || c == U'_') return true;
  if ((c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z')) return true;
  return c >= 0x0590 && c <= 0x05FF;
}

}  // namespace

std::string pdfSanitizeName(std::string_view title) {
  std::string out;
  out.reserve(title.size());
  size_t i = 0;
  while (i < title.size()) {
    const size_t start = i;
    // nextCodePoint moves i past the character, so start to i spans its bytes. A multi-byte
    // character is thus copied whole or replaced by a single "-".
    const char32_t c = tamrivo::nextCodePoint(title, i);
    if (keptInName(c))
      out.append(title.substr(start, i - start));
    else
      out += '-';
  }
  // Trimming comes last because replacements can create dashes at the ends: "(Plan) 1/2" becomes
  // "-Plan- 1-2", then "Plan- 1-2".
  const auto first = out.find_first_not_of('-');
  if (first == std::string::npos) return "tamrivo";
  const auto last = out.find_last_not_of('-');
  return out.substr(first, last - first + 1);
}

bool hasPdfExtension(std::string_view path) {
  // Only "/" separates folders here, so a dot in a folder's name is no extension.
  const auto dot = path.rfind('.');
  if (dot == std::string_view::npos || path.find('/', dot) != std::string_view::npos) return false;
  const auto ext = path.substr(dot);
  // The length check also keeps the loop below inside both ext and the literal.
  if (ext.size() != 4) return false;
  for (size_t k = 0; k < 4; ++k) {
    char c = ext[k];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != ".pdf"[k]) return false;
  }
  return true;
}

std::string ensurePdfExtension(std::string_view path) {
  std::string out(path);
  if (!hasPdfExtension(path)) out += ".pdf";
  return out;
}

}  // namespace calendar_export
