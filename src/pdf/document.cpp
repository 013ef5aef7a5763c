/*
 * Assembles the HTML page handed on for rendering: one style element, then header, body and
 * footer. BuildDocumentHTML joins the base rules, the bookmark filter, the contents styles and the
 * caller's extra CSS in that order, so that later rules can override earlier ones of equal weight.
 */
#include "pdf/document.h"

#include <fmt/format.h>

#include <algorithm>

#include "pdf/bookmarks.h"
#include "pdf/esc.h"

namespace pdf {

std::string cssFontStack(std::string_view family, const std::vector<std::string>& fallbacks) {
  std::vector<std::string> names;
  std::vector<std::string> seen;
  auto take = [&](std::string_view raw) {
    std::string name(trimSpace(raw));
    if (name.empty()) return;
    // Names are compared without regard to case, so "arial" after "Arial" is dropped and the first
    // spelling stays.
    std::string key = asciiLower(name);
    if (std::find(seen.begin(), seen.end(), key) != seen.end()) return;
    seen.push_back(key);
    // A double quote inside the name would end the quoted CSS string early.
    std::erase(name, '"');
    names.push_back("\"" + name + "\"");
  };
  take(family);
  for (const auto& f : fallbacks) take(f);
  // The bare keyword selects the generic family, whereas a quoted "sans-serif" is an ordinary
  // family name. Both may therefore appear in one stack.
  names.push_back("sans-serif");
  return fmt::format("{}", fmt::join(names, ","));
}

std::string documentFontStack() {
  // "HePDF" is passed twice and de-duplicated, leaving four quoted names before the keyword.
  return cssFontStack(kFontFamily, {"HePDF", "Noto Sans Hebrew", "Arial", "sans-serif"});
}

std::string baseStylesheet(std::string_view direction) {
  // Any direction other than "rtl" gets left-to-right alignment.
  const bool rtl = direction == "rtl";
  const std::string_view start = rtl ? "right" : "left";
  const std::string_view end = rtl ? "left" : "right";
  // Doubled braces are fmt's escape for a literal brace. The single pairs are filled in order:
  // font stack, direction, body alignment, start alignment, end alignment.
  return fmt::format(
      "@page{{margin:0;}}\n"
      "html,body{{margin:0;padding:0;}}\n"
      "body{{font-family:{};font-size:11pt;line-height:1.45;direction:{};text-align:{};color:#"
      "1e1e1e;}}\n"
      "h1,h2,h3,h4,h5,h6{{margin:0 0 8px 0;page-break-after:avoid;}}\n"
      "p{{margin:0 0 8px 0;}}\n"
      "table{{width:100%;border-collapse:collapse;}}\n"
      "th,td{{border:0.2mm solid #c9c9c9;padding:6px;vertical-align:top;}}\n"
      "thead th{{background:#f3f3f3;font-weight:700;}}\n"
      "tbody tr:nth-child(even) td{{background:#fafafa;}}\n"
      "thead{{display:table-header-group;}}\n"
      ".xPdfTable{{table-layout:fixed;width:100%;word-break:normal;overflow-wrap:anywhere;}}\n"
      ".xPdfCellNumber{{white-space:nowrap;}}\n"
      ".xPdfNoBorder td,.xPdfNoBorder th{{border:none;}}\n"
      ".xPdfTextStart{{text-align:{};}}\n"
      ".xPdfTextEnd{{text-align:{};}}\n"
      ".xPdfTextCenter{{text-align:center;}}",
      documentFontStack(), direction, start, start, end);
}

std::string tocStylesheet() {
  return ".xPdfTOC{margin:0 0 16px 0;}\n"
         ".xPdfTOCTitle{font-size:16pt;margin:0 0 10px 0;}\n"
         ".xPdfTOCList{margin:0;padding:0 1.2em;list-style:disc;}\n"
         ".xPdfTOCItem{margin:0 0 4px 0;font-size:11pt;}\n"
         ".xPdfTOCItem a{color:#1e1e1e;text-decoration:none;}\n"
         ".xPdfTOCLevel2{margin-inline-start:1em;}\n"
         ".xPdfTOCLevel3{margin-inline-start:2em;}\n";
}

namespace {

// A "</style" inside the extra stylesheet would end the style element and
// turn the rest into body markup; "<\/style" means the same to CSS.
std::string keepInsideStyle(std::string_view css) {
  std::string out;
  out.reserve(css.size());
  for (size_t i = 0; i < css.size(); ++i) {
    out += css[i];
    if (css[i] == '<' && i + 1 < css.size() && css[i + 1] == '/' &&
        asciiLower(css.substr(i + 2, 5)) == "style") {
      // The "<" is already written, so the backslash lands before the "/": "</STYLE>" becomes
      // "<\/STYLE>". Matching ignores case because HTML tag names do.
      out += '\\';
    }
  }
  return out;
}

}  // namespace

std::string BuildDocumentHTML(std::string_view body, const RenderOptions& o) {
  std::string css = baseStylesheet(o.Direction) + "\n";
  if (std::string filter = bookmarkFilterCSS(o); !filter.empty()) css += filter + "\n";
  css += tocStylesheet();
  css += keepInsideStyle(o.ExtraCSS);
  // Language and direction are escaped as attribute values. Header, body and footer go in as
  // markup, so variable text in them must be escaped beforehand.
  return fmt::format(
      "<!doctype html><html lang=\"{}\" dir=\"{}\"><head><meta "
      "charset=\"UTF-8\"><style>{}</style></head>"
      "<body>{}{}{}</body></html>",
      Esc(o.Language), Esc(o.Direction), css, o.HeaderHTML, body, o.FooterHTML);
}

}  // namespace pdf
