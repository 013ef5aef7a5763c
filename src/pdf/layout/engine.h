#pragma once

// The HTML-to-PDF layout engine: a document of pages of one size, to which
// whole HTML documents are added and which is then written as PDF.
//
// Stages, each in its own folder: dom (gumbo) -> css -> style (cascade) ->
// box (box tree) -> flow (block, inline, table layout; pages) -> paint
// (display list on cairo's PDF surface).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"
#include "pdf/layout/box/box.h"
#include "pdf/layout/dom/dom.h"
#include "pdf/layout/flow/state.h"
#include "pdf/layout/paint/painter.h"
#include "pdf/layout/text/fonts.h"

namespace pdf::layout {

struct DocumentSetup {
  paint::PageSetup page;
  std::string title;
  bool outline = false;  // bookmarks from bookmark-level; the viewer opens on them
  std::function<std::string(std::string_view)> outlineText;
};

// Read-only files that relative resource URLs resolve against.
using FileSet = std::function<std::string_view(std::string_view path)>;

struct HTMLSetup {
  double contentWidth = 0, contentHeight = 0;  // points
  FileSet files;
  std::string fallbackFontFile;  // path in the file set, or on disk when absolute paths are allowed
  bool allowAbsolutePaths = false;  // fallbackFontFile is a file on disk, the only one read
};

// One HTML document laid out: every stage's result.
struct LaidOut {
  dom::Tree dom;
  box::BoxTree boxes;
  flow::DocumentLayout layout;
  std::unique_ptr<text::FontSet> fonts;
  double contentWidth = 0, contentHeight = 0;
};

// A document longer than this is refused: no calendar page comes near it,
// and a hostile height must not make us write a million pages.
constexpr int kMaxPages = 5000;

[[nodiscard]] tamrivo::Result<LaidOut> LayOut(std::string_view html, const HTMLSetup& setup);

// The box geometry as text, one box a line, for tests and debugging.
std::string DumpGeometry(const LaidOut& laidOut);

class Document {
 public:
  explicit Document(DocumentSetup setup);
  ~Document();
  Document(Document&&) noexcept;
  Document& operator=(Document&&) noexcept;

  [[nodiscard]] tamrivo::Status AddHTML(std::string_view html, const HTMLSetup& setup);
  [[nodiscard]] tamrivo::Result<std::string> Write() const;

 private:
  struct Part;
  DocumentSetup setup_;
  std::vector<std::unique_ptr<Part>> parts_;
};

}  // namespace pdf::layout
