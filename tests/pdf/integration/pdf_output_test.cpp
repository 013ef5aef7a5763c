// Real output of tamrivo-html2pdf, checked with poppler-utils and qpdf:
// page size and title, embedded fonts, pixels where a background, a border
// or a glyph must be, pages of a long table, bookmarks and links.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "support/pdf_probe.h"

namespace {

namespace fs = std::filesystem;

using testsupport::Image;
using testsupport::quote;
using testsupport::rasterize;
using testsupport::run;

class PdfOutput : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("tamrivo-pdf-it-" +
           std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // The calendar pages are styled by the export's own print stylesheet.
  static std::string printCss() { return fmt::format("--css '{}'", TAMRIVO_PRINT_CSS); }
  fs::path html2pdf(const std::string& fixture, const std::string& flags) {
    return html2pdfFile(fs::path(TAMRIVO_PDF_FIXTURES) / fixture, flags);
  }
  fs::path html2pdfFile(const fs::path& in, const std::string& flags) {
    const fs::path out = dir / (in.filename().string() + ".pdf");
    const std::string cmd = fmt::format("{}/tamrivo-html2pdf {} {} {} 2>&1", TAMRIVO_BUILD_DIR,
                                        quote(in), quote(out), flags);
    EXPECT_EQ(run(cmd), "");
    EXPECT_TRUE(fs::exists(out)) << cmd;
    return out;
  }
};

TEST_F(PdfOutput, MonthPageIsOneLandscapeA4WithEmbeddedFonts) {
  const fs::path pdf = html2pdf("month.html", "--landscape --title 'תשרי תשפ״ה' " + printCss());
  const std::string info = run("pdfinfo " + quote(pdf));
  EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Page size:       841.89 x 595.28 pts"), std::string::npos) << info;
  EXPECT_NE(info.find("Title:           תשרי תשפ״ה"), std::string::npos) << info;

  const std::string fonts = run("pdffonts " + quote(pdf));
  std::istringstream lines(fonts);
  std::string line;
  int faces = 0;
  bool hebrew = false;
  while (std::getline(lines, line)) {
    if (line.starts_with("name") || line.starts_with("----")) continue;
    ++faces;
    hebrew |= line.find("NotoSansHebrew") != std::string::npos;
    // Columns: emb sub uni; every face embedded as a subset.
    EXPECT_TRUE(std::regex_search(line, std::regex(R"( yes yes (yes|no) )"))) << line;
  }
  EXPECT_GT(faces, 0);
  EXPECT_TRUE(hebrew);
}

TEST_F(PdfOutput, MonthPageShowsDarkHeaderTintedShabbatAndHairlines) {
  const fs::path pdf = html2pdf("month.html", "--landscape " + printCss());
  const int dpi = 144;
  const double scale = dpi / 72.0;
  const Image img = rasterize(pdf, 1, dpi);
  ASSERT_TRUE(img.complete());
  ASSERT_EQ(img.width, static_cast<int>(841.89 * scale + 0.5));

  // The weekday header: a dark band across the middle of the page...
  const int midX = img.width / 2 + static_cast<int>(20 * scale);
  int headerY = -1;
  for (int y = 0; y < img.height && headerY < 0; ++y) {
    if (img.near(midX, y, 0x2f353c)) headerY = y;
  }
  ASSERT_GE(headerY, 0) << "no dark header row";
  // ...with light glyphs in it.
  int light = 0;
  for (int y = headerY; y < headerY + static_cast<int>(18 * scale); ++y) {
    for (int x = 0; x < img.width; ++x) light += img.at(x, y)[2] > 0xd0 && img.at(x, y)[0] > 0xc0;
  }
  EXPECT_GT(light, 50) << "no light text in the header";

  // Shabbat is the leftmost column (right to left): its cells are tinted.
  const int shabbatX = static_cast<int>((34.016 + 50) * scale);
  int tinted = 0;
  for (int y = headerY; y < img.height; ++y) tinted += img.near(shabbatX, y, 0xfff8e0, 3);
  EXPECT_GT(tinted, 100);

  // Borders between day cells are hairlines: thin lines, at most two
  // pixels wide at this resolution, one between each pair of columns.
  // Near the bottom of the first week's cells, below their text.
  const int rowY = headerY + static_cast<int>(78 * scale);
  int lines = 0, run = 0, widest = 0;
  for (int x = static_cast<int>(40 * scale); x < img.width - static_cast<int>(40 * scale); ++x) {
    auto p = img.at(x, rowY);
    // Cell backgrounds are all light; grey, gold and orange borders are not.
    const bool border = std::min({p[0], p[1], p[2]}) < 0xc8;
    if (border) {
      ++run;
      continue;
    }
    if (run > 0) {
      ++lines;
      widest = std::max(widest, run);
    }
    run = 0;
  }
  EXPECT_GE(lines, 6);
  EXPECT_LE(widest, 2);
}

TEST_F(PdfOutput, LongTableBreaksWithTheHeaderOnEveryPage) {
  const fs::path pdf = html2pdf("long_table.html", "");
  const std::string info = run("pdfinfo " + quote(pdf));
  std::smatch m;
  ASSERT_TRUE(std::regex_search(info, m, std::regex(R"(Pages:\s+(\d+))")));
  const int pages = std::stoi(m[1]);
  ASSERT_GE(pages, 3);
  std::string all;
  for (int p = 1; p <= pages; ++p) {
    const std::string text =
        run(fmt::format("pdftotext -f {} -l {} -layout {} -", p, p, quote(pdf)));
    EXPECT_NE(text.find("תיאור"), std::string::npos) << "no header on page " << p;
    all += text;
  }
  for (int row = 1; row <= 60; ++row) {
    const std::regex number(fmt::format(R"(\b16:{:02d}\b)", row % 60));
    const auto count =
        std::distance(std::sregex_iterator(all.begin(), all.end(), number), std::sregex_iterator());
    EXPECT_EQ(count, 2) << "rows " << row % 60 << " and " << row % 60 + 60 << " each once";
  }
}

TEST_F(PdfOutput, OutlineOpensOnBookmarksAndContentsLinkToHeadings) {
  const fs::path pdf = html2pdf("headings.html", "--outline --toc");
  const fs::path qdf = dir / "expanded.pdf";
  run(fmt::format("qpdf --qdf --object-streams=disable {} {}", quote(pdf), quote(qdf)));
  std::ifstream in(qdf, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  const std::string body = s.str();
  EXPECT_NE(body.find("/PageMode /UseOutlines"), std::string::npos);
  EXPECT_NE(body.find("/Outlines"), std::string::npos);
  EXPECT_NE(body.find("/Subtype /Link"), std::string::npos);

  const std::string outline = run("qpdf --json --json-key=outlines " + quote(pdf));
  // The contents title, two chapters and one section, in logical order.
  EXPECT_NE(outline.find("\"title\": \"פרק ראשון\""), std::string::npos) << outline;
  EXPECT_NE(outline.find("\"title\": \"סעיף א\""), std::string::npos);
  EXPECT_NE(outline.find("\"destpageposfrom1\": 3"), std::string::npos)
      << "second chapter starts page 3";
}

TEST_F(PdfOutput, HeadingNeverEndsAPageAlone) {
  const fs::path pdf = html2pdf("heading_at_foot.html", "");
  const std::string first = run(fmt::format("pdftotext -f 1 -l 1 {} -", quote(pdf)));
  const std::string second = run(fmt::format("pdftotext -f 2 -l 2 {} -", quote(pdf)));
  EXPECT_EQ(first.find("Notes"), std::string::npos) << first;
  EXPECT_NE(second.find("Notes"), std::string::npos) << second;
  EXPECT_NE(second.find("morning note"), std::string::npos);
}

TEST_F(PdfOutput, RoundedBoxPaintsEachSideInItsOwnColour) {
  const Image img = rasterize(html2pdf("radius_sides.html", ""), 1, 72);
  ASSERT_TRUE(img.complete());
  struct Side {
    const char* name;
    int rgb;
    double x = 0, y = 0;
    int count = 0;
  };
  std::array<Side, 4> sides = {Side{"top", 0xff0000}, Side{"right", 0xff8000},
                               Side{"bottom", 0x0000ff}, Side{"left", 0x00ff00}};
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      for (auto& side : sides) {
        if (!img.near(x, y, side.rgb, 2)) continue;
        side.x += x;
        side.y += y;
        ++side.count;
      }
    }
  }
  for (auto& side : sides) {
    ASSERT_GT(side.count, 100) << side.name << " side not painted in its colour";
    side.x /= side.count;
    side.y /= side.count;
  }
  EXPECT_LT(sides[0].y, sides[1].y);  // top above the middle of the right side
  EXPECT_GT(sides[1].x, sides[0].x);  // right of the top's middle
  EXPECT_GT(sides[2].y, sides[1].y);
  EXPECT_LT(sides[3].x, sides[0].x);
}

TEST_F(PdfOutput, MissingFontFileStillShowsHebrew) {
  const fs::path pdf = html2pdf("headings.html", "--font-file /no/such/font.ttf");
  EXPECT_NE(run("pdffonts " + quote(pdf)).find("NotoSansHebrew"), std::string::npos);
}

TEST_F(PdfOutput, DeepMarkupRendersWithItsStylesheet) {
  // "<div/>" closes nothing in HTML: this nests a hundred thousand deep.
  std::string html = "<style>p{background:#ff0000}</style><p>top</p>";
  for (int i = 0; i < 100000; ++i) html += "<div/>";
  html += "deep";
  const fs::path in = dir / "deep.html";
  std::ofstream(in) << html;
  const fs::path pdf = html2pdfFile(in, "");
  EXPECT_NE(run("pdftotext " + quote(pdf) + " -").find("deep"), std::string::npos);
  const Image img = rasterize(pdf, 1, 72);
  ASSERT_TRUE(img.complete());
  int red = 0;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) red += img.near(x, y, 0xff0000, 2);
  EXPECT_GT(red, 20) << "the stylesheet did not apply";
}

}  // namespace
