// tamrivo-html2pdf IN.html OUT.pdf [--landscape] [--title T] [--outline] [--toc]
//                  [--page-size A4|A3|A5|LETTER] [--font-file F]
// Renders an HTML body with the PDF module, for engine work and tests.

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "pdf/render.h"

namespace {

// Style elements of the input become the document's extra stylesheet, as
// the calendar export passes its print stylesheet; left in the body, their
// CSS text would count as Latin letters when the direction is detected.
std::string takeStyles(std::string& html) {
  std::string css;
  std::string lower = html;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string kept;
  size_t pos = 0;
  while (true) {
    size_t open = lower.find("<style", pos);
    size_t openEnd = open == std::string::npos ? open : lower.find('>', open);
    size_t close = openEnd == std::string::npos ? openEnd : lower.find("</style>", openEnd);
    if (close == std::string::npos) break;
    kept += html.substr(pos, open - pos);
    css += html.substr(openEnd + 1, close - openEnd - 1);
    css += "\n";
    pos = close + 8;
  }
  kept += html.substr(pos);
  html = std::move(kept);
  return css;
}

int usage() {
  std::cerr << "usage: tamrivo-html2pdf IN.html OUT.pdf [--landscape] [--title T] [--outline] [--toc]"
               " [--page-size A4|A3|A5|LETTER] [--font-file F]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> positional;
  pdf::RenderOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    if (arg == "--landscape") options.Orientation = "L";
    else if (arg == "--outline") options.Outline = true;
    else if (arg == "--toc") options.TOC = true;
    else if (arg == "--title") { if (!value(options.Title)) return usage(); }
    else if (arg == "--page-size") { if (!value(options.PageSize)) return usage(); }
    else if (arg == "--font-file") { if (!value(options.FontFile)) return usage(); }
    else if (arg.starts_with("--")) return usage();
    else positional.push_back(arg);
  }
  if (positional.size() != 2) return usage();
  std::ifstream in(positional[0], std::ios::binary);
  if (!in) {
    std::cerr << "tamrivo-html2pdf: cannot read " << positional[0] << "\n";
    return 1;
  }
  std::ostringstream body;
  body << in.rdbuf();
  std::string html = body.str();
  options.ExtraCSS = takeStyles(html);
  if (auto done = pdf::RenderToFile(html, positional[1], options); !done) {
    std::cerr << "tamrivo-html2pdf: " << done.error().message << "\n";
    return 1;
  }
  return 0;
}
