#pragma once

// The rendering options of an exported page: A4, Hebrew right to left, the
// page's orientation, fixed margins and the print stylesheet.

#include "calendar_export/export_page.h"
#include "pdf/options.h"

namespace calendar_export {

pdf::RenderOptions ExportRenderOptions(const ExportPage& page);

}  // namespace calendar_export
