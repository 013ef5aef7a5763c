// Each view's page of the sample month rendered as the export renders it, and
// read back: every word of the page is in the PDF's text, the fonts are
// embedded and the paper is A4 in the view's orientation.

#include "pdf/render.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <regex>
#include <set>

#include "calendar_export/render_options.h"
#include "sample_sources.h"
#include "support/pdf_probe.h"
#include "support/temp_dir.h"

namespace calendar_export {
namespace {

using testsupport::run;

// The visible text of a page body: tags dropped, the five escapes decoded.
std::string visibleText(const std::string& html) {
  std::string text = std::regex_replace(html, std::regex("<[^>]*>"), " ");
  for (auto [from, to] : {std::pair{"&lt;", "<"}, std::pair{"&gt;", ">"}, std::pair{"&#34;", "\""},
                          std::pair{"&#39;", "'"}, std::pair{"&amp;", "&"}})
    text = std::regex_replace(text, std::regex(from), to);
  return text;
}

bool rightToLeft(UChar32 c) {
  const auto d = u_charDirection(c);
  return d == U_RIGHT_TO_LEFT || c == 0x05F3 || c == 0x05F4;
}

// Words of letters, digits, geresh and gershayim; points left out (the
// rendering removes them) and a change of direction ending a word, since text
// extraction puts the two sides in its own order. Other visible characters
// ("&", "<", "…") count as words of their own.
std::multiset<std::string> words(const std::string& utf8) {
  std::multiset<std::string> out;
  const icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
  std::string word;
  bool wordRtl = false;
  auto flush = [&] {
    if (!word.empty()) out.insert(word);
    word.clear();
  };
  for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
    const UChar32 c = text.char32At(i);
    if (u_charType(c) == U_NON_SPACING_MARK) continue;
    if (u_isalnum(c) || c == 0x05F3 || c == 0x05F4) {
      if (!word.empty() && rightToLeft(c) != wordRtl) flush();
      wordRtl = rightToLeft(c);
      icu::UnicodeString(c).toUTF8String(word);
      continue;
    }
    flush();
    if (!u_isUWhiteSpace(c) && c != 0x00B7 && !(c >= 0x200E && c <= 0x202E)) {
      std::string mark;
      icu::UnicodeString(c).toUTF8String(mark);
      out.insert(mark);
    }
  }
  flush();
  return out;
}

struct ViewCase {
  const char* name;
  View view;
  hebdate::JewishDate (*date)();
  const char* paper;  // as pdfinfo prints it
};

class RenderedPage : public ::testing::TestWithParam<ViewCase> {};

TEST_P(RenderedPage, EveryWordIsInThePdfWithEmbeddedFonts) {
  auto page = BuildExportPage(GetParam().view, GetParam().date(), sample::sources());
  ASSERT_TRUE(page) << page.error().message;
  testsupport::TempDir dir;
  const auto pdf = dir.path() / "page.pdf";
  auto written = pdf::RenderToFile(page->html, pdf.string(), ExportRenderOptions(*page));
  ASSERT_TRUE(written) << written.error().message;

  const auto in = words(visibleText(page->html));
  const auto out = words(run(fmt::format("pdftotext -enc UTF-8 {} -", testsupport::quote(pdf))));
  for (const auto& w : std::set<std::string>(in.begin(), in.end()))
    EXPECT_GE(out.count(w), in.count(w)) << "missing: " << w;

  // pdffonts: a header of two lines, then one font a line with "emb" in the fifth-from-last column.
  const std::string fonts = run(fmt::format("pdffonts {}", testsupport::quote(pdf)));
  std::istringstream lines(fonts);
  std::string line;
  int listed = 0;
  for (int i = 0; std::getline(lines, line); ++i) {
    if (i < 2 || line.empty()) continue;
    ++listed;
    EXPECT_TRUE(
        std::regex_search(line, std::regex(R"(\s+yes\s+(yes|no)\s+(yes|no)\s+\d+\s+\d+\s*$)")))
        << "not embedded: " << line;
  }
  EXPECT_GE(listed, 1) << fonts;

  const std::string info = run(fmt::format("pdfinfo {}", testsupport::quote(pdf)));
  EXPECT_NE(info.find(GetParam().paper), std::string::npos) << info;
  EXPECT_TRUE(std::regex_search(info, std::regex("Pages:\\s+1\n"))) << info;
  EXPECT_TRUE(std::regex_search(info, std::regex("Title:\\s+" + page->title + "\n"))) << info;
}

INSTANTIATE_TEST_SUITE_P(
    Views, RenderedPage,
    ::testing::Values(ViewCase{"month", View::Month, sample::monthDate, "841.89 x 595.28 pts (A4)"},
                      ViewCase{"week", View::Week, sample::weekDate, "841.89 x 595.28 pts (A4)"},
                      ViewCase{"day", View::Day, sample::dayDate, "595.28 x 841.89 pts (A4)"},
                      ViewCase{"year", View::Year, sample::yearDate, "841.89 x 595.28 pts (A4)"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace calendar_export

namespace calendar_export {
namespace {

// Stored texts are whatever the page sent: broken UTF-8, markup, far years.
TEST(HostileItems, PagesStillBuildAndRender) {
  auto s = sample::sources();
  s.notesForDay = [](auto y, auto m, auto d) -> Result<std::vector<store::Note>> {
    return std::vector<store::Note>{
        sample::note(1, {y, m, d}, "\xff\xfe<script>alert(1)</script>\xd7"),
        sample::note(2, {y, m, d}, std::string(5000, 'z'))};
  };
  s.meetingsForDay = [](auto, auto, auto) -> Result<std::vector<store::Meeting>> {
    return std::vector<store::Meeting>{
        sample::meeting(-7, "\xe2\x80", "0000-01-01T00:00:00Z",
                        "9999-12-31T23:59:59.999999999+14:00", "url(javascript:x)"),
        sample::meeting(1, "</span></li></ul>", "2026-12-18T06:00:00-23:59", "2026-12-18T06:00:00Z",
                        "\"><b>")};
  };
  for (auto [view, date] :
       {std::pair{View::Week, sample::weekDate()}, std::pair{View::Day, sample::dayDate()}}) {
    auto page = BuildExportPage(view, date, s);
    ASSERT_TRUE(page) << page.error().message;
    EXPECT_EQ(page->html.find("<script"), std::string::npos);
    EXPECT_EQ(page->html.find("javascript"), std::string::npos);
    EXPECT_EQ(page->html.find("</span></li></ul>"), std::string::npos);
    auto pdf = pdf::Render(page->html, ExportRenderOptions(*page));
    EXPECT_TRUE(pdf) << pdf.error().message;
  }
}

}  // namespace
}  // namespace calendar_export
