// Writes the four export pages of the sample month as PDF files into a
// folder, for the pictures in docs/screenshots (scripts/export-screenshots).
// Usage: export_samples OUT_DIR

#include <cstdio>
#include <string>

#include "calendar_export/render_options.h"
#include "pdf/render.h"
#include "sample_sources.h"

// Exits with 2 on a wrong argument count and with 1 at the first view that fails to build or
// render. Files written for earlier views stay in the folder.
int main(int argc, char** argv) {
  using calendar_export::View;
  namespace sample = calendar_export::sample;
  if (argc != 2) {
    std::fprintf(stderr, "usage: export_samples OUT_DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  // Each name serves twice, as the prefix of an error message and in the file name: "month" with
  // OUT_DIR "shots" gives shots/export-month.pdf. The folder is not created here.
  const std::pair<const char*, std::pair<View, hebdate::JewishDate>> views[] = {
      {"month", {View::Month, sample::monthDate()}},
      {"week", {View::Week, sample::weekDate()}},
      {"day", {View::Day, sample::dayDate()}},
      {"year", {View::Year, sample::yearDate()}},
  };
  for (const auto& [name, what] : views) {
    auto page = calendar_export::BuildExportPage(what.first, what.second, sample::sources());
    if (!page) {
      std::fprintf(stderr, "%s: %s\n", name, page.error().message.c_str());
      return 1;
    }
    auto ok = pdf::RenderToFile(page->html, dir + "/export-" + name + ".pdf",
                                calendar_export::ExportRenderOptions(*page));
    if (!ok) {
      std::fprintf(stderr, "%s: %s\n", name, ok.error().message.c_str());
      return 1;
    }
  }
  return 0;
}
