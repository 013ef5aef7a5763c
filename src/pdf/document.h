#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pdf/options.h"

namespace pdf {

// The family name that stands for the document's Hebrew font.
inline constexpr std::string_view kFontFamily = "HePDF";

// Quoted, de-duplicated family names followed by the bare keyword sans-serif.
std::string cssFontStack(std::string_view family, const std::vector<std::string>& fallbacks);

// The body's font stack: HePDF with its fixed fallbacks.
std::string documentFontStack();

std::string baseStylesheet(std::string_view direction);
std::string tocStylesheet();

// The full HTML document around an already prepared body.
std::string BuildDocumentHTML(std::string_view body, const RenderOptions& o);

}  // namespace pdf
