#pragma once

// The name an exported PDF is proposed and saved under.

#include <string>
#include <string_view>

namespace calendar_export {

// A file name stem from a title: spaces, "-", "_", ASCII letters and digits and
// the Hebrew block (points, geresh and gershayim included) are kept, every
// other code point becomes "-"; "-" is trimmed from both ends; "tamrivo" when
// nothing is left.
std::string pdfSanitizeName(std::string_view title);

// `path` with ".pdf" appended unless its extension already is ".pdf" in any
// case. The extension runs from the last "." to the end when no "/" follows
// that dot.
std::string ensurePdfExtension(std::string_view path);

// Whether ensurePdfExtension leaves `path` as it is.
bool hasPdfExtension(std::string_view path);

}  // namespace calendar_export
