#pragma once

// Paints display lists on cairo's PDF surface.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"
#include "pdf/layout/paint/display_list.h"

namespace pdf::layout::paint {

struct PageSetup {
  double width = 0, height = 0;  // points
  double marginTop = 0, marginRight = 0, marginBottom = 0, marginLeft = 0;
};

// One added HTML document: its display list cut into pages of its content area.
struct Chunk {
  const DisplayList* list = nullptr;
  const text::FontSet* fonts = nullptr;
  int pages = 1;
  double contentWidth = 0, contentHeight = 0;
};

struct PdfSetup {
  PageSetup page;
  std::string title;
  bool outline = false;
  // Text of a bookmark as the viewer should show it.
  std::function<std::string(std::string_view)> outlineText;
};

[[nodiscard]] tamrivo::Result<std::string> PaintPDF(const PdfSetup& setup,
                                                    const std::vector<Chunk>& chunks);

// Sets the catalog's /PageMode to /UseOutlines, so viewers open on the bookmarks.
[[nodiscard]] tamrivo::Result<std::string> SetPageModeUseOutlines(const std::string& pdf);

}  // namespace pdf::layout::paint
