#pragma once

// The PDF engine's entry as tamrivo-pdf.so hands it to the tools.

#include <string>
#include <string_view>

#include "common/result.h"
#include "pdf/options.h"

namespace lazy {

struct PdfApi {
  tamrivo::Result<std::string> (*render)(std::string_view body, pdf::RenderOptions options);
};

inline constexpr const char* kPdfModule = "tamrivo-pdf.so";
inline constexpr const char* kPdfEntry = "tamrivo_pdf_api";

}  // namespace lazy
