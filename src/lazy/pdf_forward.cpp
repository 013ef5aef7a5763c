// pdf::Render in the tools: the call goes to tamrivo-pdf.so, loaded by the
// first one. The rest of pdf::Render's header stays with the engine.

#include "lazy/module.h"
#include "lazy/pdf_api.h"
#include "pdf/render.h"

namespace pdf {

tamrivo::Result<std::string> Render(std::string_view body, RenderOptions options) {
  static const auto api = lazy::loadModule<lazy::PdfApi>(lazy::kPdfModule, lazy::kPdfEntry);
  return lazy::callLoaded(
      api, [&](const lazy::PdfApi& pdf) { return pdf.render(body, std::move(options)); });
}

}  // namespace pdf
