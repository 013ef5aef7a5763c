// tamrivo-html2pdf IN.html OUT.pdf [--landscape] [--title T] [--outline] [--toc]
//                  [--page-size A4|A3|A5|LETTER] [--font-file F] [--css FILE]
// Renders an HTML body with the PDF module, for engine work and tests.

#include <gumbo.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/file_size_limit.h"
#include "pdf/html5.h"
#include "pdf/html5_nesting.h"
#include "pdf/render.h"
#include "tool_options.h"

namespace {

constexpr const char* kUsage =
    "usage: tamrivo-html2pdf IN.html OUT.pdf [--landscape] [--title T] [--outline] [--toc]"
    " [--page-size A4|A3|A5|LETTER] [--font-file F] [--css FILE]\n";

struct Arguments {
  std::string in, out;
  std::string cssFile;  // a stylesheet applied before the page's own
  pdf::RenderOptions options;
};

// The text of every <style> element, and where each element stands in
// `html`, the text gumbo parsed. An explicit stack: the tree may be deep.
void collectStyles(const GumboNode* root, std::string_view html, std::string& css,
                   std::vector<std::pair<size_t, size_t>>& spans) {
  std::vector<const GumboNode*> todo{root};
  while (!todo.empty()) {
    const GumboNode* node = todo.back();
    todo.pop_back();
    if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_DOCUMENT) continue;
    const GumboVector& children =
        node->type == GUMBO_NODE_ELEMENT ? node->v.element.children : node->v.document.children;
    if (node->type == GUMBO_NODE_ELEMENT && node->v.element.tag == GUMBO_TAG_STYLE) {
      for (unsigned i = 0; i < children.length; ++i) {
        const auto* text = static_cast<const GumboNode*>(children.data[i]);
        if (text->type == GUMBO_NODE_TEXT || text->type == GUMBO_NODE_WHITESPACE)
          css += text->v.text.text;
      }
      css += "\n";
      const GumboElement& e = node->v.element;
      const std::string_view tag(e.original_tag.data, e.original_tag.length);
      if (!tag.empty() && html.substr(e.start_pos.offset, tag.size()) == tag)
        spans.emplace_back(e.start_pos.offset, e.end_pos.offset + e.original_end_tag.length);
      continue;
    }
    // Last child first on the stack, so styles come in document order.
    for (unsigned i = children.length; i > 0; --i)
      todo.push_back(static_cast<const GumboNode*>(children.data[i - 1]));
  }
}

// Style elements of the input become the document's extra stylesheet, as
// the calendar export passes its print stylesheet; left in the body, their
// CSS text would count as Latin letters when the direction is detected.
// Nesting too deep is flattened first, as rendering would, so that the
// positions gumbo reports are positions in `html`.
std::string takeStyles(std::string& html) {
  if (auto flat = pdf::html5::FlattenDeepNesting(html)) html = std::move(*flat);
  auto parsed = pdf::html5::Parsed::parse(html);
  if (!parsed) return {};
  std::string css;
  std::vector<std::pair<size_t, size_t>> spans;
  collectStyles(parsed->root()->parent, html, css, spans);
  std::ranges::sort(spans);
  std::string kept;
  size_t pos = 0;
  for (auto [begin, end] : spans) {
    if (begin < pos) continue;
    kept.append(html, pos, begin - pos);
    pos = std::min(end, html.size());
  }
  kept.append(html, pos);
  html = std::move(kept);
  return css;
}

bool parseArgs(int argc, char** argv, Arguments& a) {
  tools::OptionText title, pageSize, fontFile, cssFile;
  gboolean landscape = FALSE, outline = FALSE, toc = FALSE;
  // Texts are read as G_OPTION_ARG_FILENAME: GLib passes those on as given,
  // while a STRING is converted from the locale's charset, which in the C
  // locale refuses a Hebrew title.
  const GOptionEntry entries[] = {
      {"landscape", 0, 0, G_OPTION_ARG_NONE, &landscape, "landscape pages", nullptr},
      {"title", 0, 0, G_OPTION_ARG_FILENAME, &title.value, "the document's title", "T"},
      {"outline", 0, 0, G_OPTION_ARG_NONE, &outline, "bookmarks from the headings", nullptr},
      {"toc", 0, 0, G_OPTION_ARG_NONE, &toc, "a table of contents", nullptr},
      {"page-size", 0, 0, G_OPTION_ARG_FILENAME, &pageSize.value, "A4, A3, A5 or LETTER", "SIZE"},
      {"font-file", 0, 0, G_OPTION_ARG_FILENAME, &fontFile.value, "a font to use", "F"},
      {"css", 0, 0, G_OPTION_ARG_FILENAME, &cssFile.value,
       "a stylesheet, e.g. the export's print.css", "FILE"},
      GOptionEntry{}};
  std::vector<std::string> rest;
  if (!tools::ParseOptions(argc, argv, "IN.html OUT.pdf",
                           "Renders an HTML file with the PDF module.", entries, kUsage, rest))
    return false;
  if (rest.size() != 3) {
    std::fputs(kUsage, stderr);
    return false;
  }
  a.in = rest[1];
  a.out = rest[2];
  if (landscape) a.options.Orientation = "L";
  a.options.Outline = outline;
  a.options.TOC = toc;
  a.options.Title = title.str();
  a.options.PageSize = pageSize.str();
  a.options.FontFile = fontFile.str();
  a.cssFile = cssFile.str();
  return true;
}

}  // namespace

bool readFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "tamrivo-html2pdf: cannot read %s\n", path.c_str());
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  out = text.str();
  return true;
}

int main(int argc, char** argv) {
  tamrivo::FailWritesPastFileSizeLimit();
  Arguments args;
  if (!parseArgs(argc, argv, args)) return 2;
  std::string html, css;
  if (!readFile(args.in, html)) return 1;
  if (!args.cssFile.empty() && !readFile(args.cssFile, css)) return 1;
  args.options.ExtraCSS = css + "\n" + takeStyles(html);
  if (auto done = pdf::RenderToFile(html, args.out, args.options); !done) {
    std::fprintf(stderr, "tamrivo-html2pdf: %s\n", done.error().message.c_str());
    return 1;
  }
  return 0;
}
