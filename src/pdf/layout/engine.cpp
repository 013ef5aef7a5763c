/*
 * Runs an HTML string through parsing, styling, font choice, box building and flow, and stops at
 * the first stage that fails. A document keeps each finished layout with its display list as a
 * part, and writing hands the parts to the painter in the order they were added. The font choice
 * falls from a declared face to the caller's file and then to the embedded face.
 */
#include "pdf/layout/engine.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "pdf/fonts/embedded_fonts.h"
#include "pdf/layout/css/stylesheet.h"
#include "pdf/layout/paint/display_list.h"
#include "pdf/layout/style/cascade.h"

namespace pdf::layout {

namespace {

constexpr std::string_view kDocumentFamily = "HePDF";

// Larger than any font file; /dev/zero or a stray huge file is not read.
constexpr off_t kMaxFontBytes = 64 << 20;

// The font file the caller named: a regular file of font size, read through
// the descriptor that was checked.
std::optional<std::string> readFontFile(const std::string& path) {
  // The file type is known only after fstat, so O_NONBLOCK keeps the open itself from hanging on a
  // FIFO that has no writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  std::string bytes;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kMaxFontBytes) {
    bytes.resize(static_cast<size_t>(st.st_size));
    size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    // A file that shrank or a read that failed ends the loop early; this cuts off the zero bytes
    // that were never filled.
    bytes.resize(done);
  }
  ::close(fd);
  if (bytes.empty()) return std::nullopt;
  return bytes;
}

// The owner is set only for a font read from disk. It keeps the string at a fixed heap address, so
// the view in bytes stays valid when this struct is moved or copied.
struct LoadedFont {
  std::string_view bytes;
  std::shared_ptr<const std::string> owner;
  bool embedded = false;
};

std::optional<LoadedFont> loadFont(const std::string& src, const HTMLSetup& setup) {
  if (src.empty()) return std::nullopt;
  if (!src.starts_with("/")) {
    std::string_view bytes = setup.files ? setup.files(src) : std::string_view();
    if (bytes.empty()) return std::nullopt;
    // Embedded is decided by address, not content: it is true only when the file set hands back
    // the built-in regular face itself, which lets loadFonts pair it with the built-in bold.
    return LoadedFont{bytes, nullptr, bytes.data() == fonts::HebrewRegular().data()};
  }
  // A document's url() never opens a file: only the one font file the
  // caller gave is read from disk.
  if (!setup.allowAbsolutePaths || src != setup.fallbackFontFile) return std::nullopt;
  auto data = readFontFile(src);
  if (!data) return std::nullopt;
  auto owner = std::make_shared<const std::string>(std::move(*data));
  return LoadedFont{*owner, owner, false};
}

// The family bound by @font-face to "HePDF" (or the first face rule), else
// the fallback font file; the Latin faces are always the embedded Noto Sans.
tamrivo::Result<std::unique_ptr<text::FontSet>> loadFonts(const style::StyledDocument& styled,
                                                          const HTMLSetup& setup) {
  std::optional<LoadedFont> primary;
  for (const auto& face : styled.fontFaces) {
    // A matching face that fails to load leaves primary empty, so the loop goes on to the next
    // one.
    if (face.family == kDocumentFamily && face.weight < 600) primary = loadFont(face.src, setup);
    if (primary) break;
  }
  if (!primary) primary = loadFont(setup.fallbackFontFile, setup);
  if (!primary) primary = LoadedFont{fonts::HebrewRegular(), nullptr, true};
  auto fontSet = [](const LoadedFont& font) {
    text::FontBytes bytes;
    bytes.regular = font.bytes;
    bytes.bold = font.embedded ? fonts::HebrewBold() : std::string_view();
    bytes.latinRegular = fonts::LatinRegular();
    bytes.latinBold = fonts::LatinBold();
    bytes.keepAlive = font.owner;
    return text::FontSet::create(bytes);
  };
  auto set = fontSet(*primary);
  // A file that is no usable font is skipped, as a browser skips a font-face
  // it cannot load.
  if (!set && !primary->embedded) set = fontSet(LoadedFont{fonts::HebrewRegular(), nullptr, true});
  return set;
}

}  // namespace

tamrivo::Result<LaidOut> LayOut(std::string_view html, const HTMLSetup& setup) {
  // Written as a negated comparison so that NaN is refused along with zero and negative sizes.
  if (!(setup.contentWidth > 0) || !(setup.contentHeight > 0))
    return tamrivo::Fail("empty content area");
  LaidOut out;
  out.contentWidth = setup.contentWidth;
  out.contentHeight = setup.contentHeight;
  auto tree = dom::Parse(html);
  if (!tree) return tamrivo::Fail(tree.error().message);
  out.dom = std::move(*tree);
  std::vector<css::StyleSheet> sheets;
  for (const auto& text : out.dom.styleSheets) sheets.push_back(css::ParseStyleSheet(text));
  style::StyledDocument styled = style::ComputeStyles(out.dom, sheets);
  auto fonts = loadFonts(styled, setup);
  if (!fonts) return tamrivo::Fail("font: " + fonts.error().message);
  out.fonts = std::move(*fonts);
  // The computed styles move into the box tree here, so styled.styles must not be read after this
  // line.
  out.boxes = box::Build(out.dom, std::move(styled.styles));
  out.layout = flow::LayoutDocument(out.boxes, *out.fonts, setup.contentWidth, setup.contentHeight);
  // The page count exists only once flow is done. 5000 pages pass and 5001 fail.
  if (out.layout.pages > kMaxPages) {
    return tamrivo::Fail(fmt::format("the document runs to more than {} pages", kMaxPages));
  }
  return out;
}

struct Document::Part {
  LaidOut laidOut;
  paint::DisplayList list;
};

Document::Document(DocumentSetup setup) : setup_(std::move(setup)) {}
// The destructor and the moves are defined here because unique_ptr needs the complete Part to
// destroy it, and the header only declares that type.
Document::~Document() = default;
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;

// Nothing is added to the document until layout has succeeded, so a failed call leaves the earlier
// parts as they were.
tamrivo::Status Document::AddHTML(std::string_view html, const HTMLSetup& setup) {
  auto laidOut = LayOut(html, setup);
  if (!laidOut) return tamrivo::Fail(laidOut.error().message);
  auto part = std::make_unique<Part>();
  part->laidOut = std::move(*laidOut);
  // The list is built from the layout in its final heap place, so any reference it keeps survives
  // the growth of parts_.
  part->list = paint::BuildDisplayList(part->laidOut.boxes, part->laidOut.dom,
                                       part->laidOut.layout.state, {.bookmarks = setup_.outline});
  parts_.push_back(std::move(part));
  return {};
}

tamrivo::Result<std::string> Document::Write() const {
  paint::PdfSetup pdf{setup_.page, setup_.title, setup_.outline, setup_.outlineText};
  std::vector<paint::Chunk> chunks;
  for (const auto& p : parts_) {
    // Chunks hold plain pointers into parts_, which stays unchanged for the whole call.
    chunks.push_back({&p->list, p->laidOut.fonts.get(), p->laidOut.layout.pages,
                      p->laidOut.contentWidth, p->laidOut.contentHeight});
  }
  return paint::PaintPDF(pdf, chunks);
}

}  // namespace pdf::layout
