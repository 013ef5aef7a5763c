// tamrivo-pdf.so: the PDF engine (gumbo, ICU, HarfBuzz, FreeType, fontconfig,
// cairo, qpdf) for the tools, which load it on their first export.

#include "lazy/pdf_api.h"
#include "pdf/render.h"

extern "C" __attribute__((visibility("default"))) const lazy::PdfApi* tamrivo_pdf_api() {
  static constexpr lazy::PdfApi api{.render = &pdf::Render};
  return &api;
}
