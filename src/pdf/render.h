#pragma once

#include <string>
#include <string_view>

#include "common/result.h"
#include "pdf/options.h"

namespace pdf {

struct PageSize {
  double width = 0;  // points
  double height = 0;
};

// Paper size by name (A3, A5, LETTER, else A4), landscape when Orientation is "L".
PageSize pageSize(const RenderOptions& o);

constexpr double mmToPt(double mm) { return mm * 72.0 / 25.4; }

// The @font-face rule that binds "HePDF" to a font source, and a line feed.
std::string fontFaceRule(std::string_view source);

// HTML body to PDF bytes.
[[nodiscard]] tamrivo::Result<std::string> Render(std::string_view body, RenderOptions options);
// Render, then write the whole file (its folders created) only once rendering succeeded.
[[nodiscard]] tamrivo::Status RenderToFile(std::string_view body, const std::string& path,
                                           RenderOptions options);

}  // namespace pdf
