/*
 * Carries an HTML body through to PDF bytes, and optionally on to a file. Render settles the
 * options, chooses a font, builds one HTML document with the font rule in its CSS, and hands that
 * to the layout engine with the page geometry. The order matters: direction is resolved from
 * normalised options, and the font rule must be in ExtraCSS before the document is built. Failures
 * come back as results with a prefix naming the step.
 */
#include "pdf/render.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <system_error>

#include "pdf/bookmarks.h"
#include "pdf/dir.h"
#include "pdf/document.h"
#include "pdf/fonts/embedded_fonts.h"
#include "pdf/layout/engine.h"
#include "pdf/visual_rtl.h"

namespace pdf {

// Case is ignored but white space is not, and only an Orientation of exactly "L" turns the page,
// so pass options that NormalizeOptions has cleaned. A4 with "L" gives 841.89 by 595.28.
PageSize pageSize(const RenderOptions& o) {
  const std::string name = [&] {
    std::string n = o.PageSize;
    for (char& c : n) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return n;
  }();
  PageSize size{595.28, 841.89};
  if (name == "A3")
    size = {841.89, 1190.55};
  else if (name == "A5")
    size = {419.53, 595.28};
  else if (name == "LETTER")
    size = {612, 792};
  if (o.Orientation == "L") std::swap(size.width, size.height);
  return size;
}

std::string fontFaceRule(std::string_view source) {
  // The source sits in a double-quoted CSS string: quotes and line ends in a
  // file name must not end it.
  std::string quoted;
  for (char c : source) {
    // The backslash goes in before the character itself, so a"b becomes a\"b.
    if (c == '"' || c == '\\') quoted += '\\';
    if (c == '\n' || c == '\r') continue;
    quoted += c;
  }
  // Doubled braces are fmt's escape for literal ones; only the single pair takes the source.
  return fmt::format("@font-face{{font-family:\"HePDF\";src:url(\"{}\");}}\n", quoted);
}

namespace {

struct FontBinding {
  std::string source;
  std::string fallbackFile;
  bool absolutePaths = false;
};

// Picks the caller's font file if it exists, else the embedded Hebrew face; a missing file is not
// an error. Absolute paths are allowed in the engine only in the first case, where the source is a
// path on disk.
FontBinding bindFont(const RenderOptions& o) {
  const std::string file(trimSpace(o.FontFile));
  std::error_code ec;
  if (!file.empty()) {
    const auto status = std::filesystem::status(o.FontFile, ec);
    if (!ec && std::filesystem::exists(status)) {
      std::string source = o.FontFile;
      for (char& c : source) {
        if (c == '\\') c = '/';
      }
      // Relative paths are made absolute so the engine reads them from disk.
      if (!source.starts_with("/")) source = std::filesystem::absolute(source, ec).generic_string();
      return {source, source, true};
    }
  }
  return {std::string(fonts::kEmbeddedHebrewPath), std::string(fonts::kEmbeddedHebrewPath), false};
}

// Margins that leave under 72 points, or a negative size, are ignored in favour of 85% of the
// page. On a 595.28 point width, two 12 mm margins leave about 527.25; two of 100 mm would leave
// about 28.35, so the result is about 505.99.
double contentSize(double page, double marginA, double marginB) {
  const double size = page - marginA - marginB;
  return size < 72 ? 0.85 * page : size;
}

}  // namespace

tamrivo::Result<std::string> Render(std::string_view body, RenderOptions options) {
  RenderOptions o = NormalizeOptions(std::move(options));
  o = ResolveDirectionByBody(body, std::move(o));
  const FontBinding font = bindFont(o);
  // The rule goes ahead of the caller's CSS, which therefore still comes later in the cascade.
  o.ExtraCSS = fontFaceRule(font.source) + o.ExtraCSS;
  std::string prepared = PrepareBodyHTML(body, o);
  // The engine orders right-to-left text itself (bidirectional algorithm,
  // shaping in each run's direction), so every document only loses its
  // combining marks; the visual-order rewriting stays for callers that want it.
  prepared = ApplyStripNiqqudToHTML(prepared);
  // Header and footer travel in the options rather than in the body, so they need their own pass
  // before BuildDocumentHTML reads them.
  if (!o.HeaderHTML.empty()) o.HeaderHTML = ApplyStripNiqqudToHTML(o.HeaderHTML);
  if (!o.FooterHTML.empty()) o.FooterHTML = ApplyStripNiqqudToHTML(o.FooterHTML);
  const std::string document = BuildDocumentHTML(prepared, o);

  const PageSize page = pageSize(o);
  layout::DocumentSetup setup;
  setup.page = {page.width,
                page.height,
                mmToPt(o.MarginTop),
                mmToPt(o.MarginRight),
                mmToPt(o.MarginBottom),
                mmToPt(o.MarginLeft)};
  setup.title = o.Title;
  setup.outline = o.Outline;
  layout::Document doc(std::move(setup));
  layout::HTMLSetup html;
  // Uses the same converted margins as setup.page, so the content box and the page agree unless
  // contentSize falls back.
  html.contentWidth = contentSize(page.width, mmToPt(o.MarginLeft), mmToPt(o.MarginRight));
  html.contentHeight = contentSize(page.height, mmToPt(o.MarginTop), mmToPt(o.MarginBottom));
  html.files = fonts::EmbeddedFile;
  html.fallbackFontFile = font.fallbackFile;
  html.allowAbsolutePaths = font.absolutePaths;
  if (auto added = doc.AddHTML(document, html); !added) {
    return tamrivo::Fail("pdf: render html: " + added.error().message);
  }
  auto bytes = doc.Write();
  if (!bytes) return tamrivo::Fail("pdf: write: " + bytes.error().message);
  return bytes;
}

tamrivo::Status RenderToFile(std::string_view body, const std::string& path,
                             RenderOptions options) {
  // Rendering comes before any file system work, so a failed render creates no folder and leaves
  // an existing file at `path` as it was.
  auto bytes = Render(body, std::move(options));
  if (!bytes) return tamrivo::Fail(bytes.error().message);
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path target(path);
  // A bare name such as "out.pdf" has no parent, and there is no folder to create.
  if (target.has_parent_path()) {
    fs::create_directories(target.parent_path(), ec);
    if (ec)
      return tamrivo::Fail(
          fmt::format("mkdir {}: {}", target.parent_path().string(), ec.message()));
  }
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  if (!out)
    return tamrivo::Fail(fmt::format("open {}: {}", path,
                                     std::error_code(errno, std::generic_category()).message()));
  out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
  // Closing flushes what is still buffered, so the check below also catches a write that fails
  // only at that point, such as on a full disk.
  out.close();
  if (!out)
    return tamrivo::Fail(fmt::format("write {}: {}", path,
                                     std::error_code(errno, std::generic_category()).message()));
  return {};
}

}  // namespace pdf
