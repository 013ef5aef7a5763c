// The sample pages of the four calendar kinds and a table of words that
// take glyphs from two faces, rendered by tamrivo-html2pdf: every word of
// the input is in the PDF's text (pdftotext), and no ink falls on the
// page's margins (pdftoppm).

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "support/pdf_probe.h"

namespace {

namespace fs = std::filesystem;

using testsupport::Image;
using testsupport::rasterize;
using testsupport::run;

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The text of an HTML fixture: styles and tags dropped, a tag taken as a space.
std::string visibleText(std::string html) {
  html = std::regex_replace(html, std::regex("<style>[^]*?</style>"), " ");
  return std::regex_replace(html, std::regex("<[^>]*>"), " ");
}

bool isBidiControl(UChar32 c) {
  return c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool inWord(UChar32 c) { return u_isalnum(c) || c == 0x05F3 || c == 0x05F4; }

bool rightToLeft(UChar32 c) {
  const auto d = u_charDirection(c);
  return d == U_RIGHT_TO_LEFT || d == U_RIGHT_TO_LEFT_ARABIC || c == 0x05F3 || c == 0x05F4;
}

// Words (letters, digits, geresh and gershayim; a change of direction ends
// one, as text extraction reorders the two sides) and every other visible
// character, counted. Points are left out: the rendering path removes them.
// A bracket is counted as a bracket: right to left, "(" is drawn as ")".
struct Inventory {
  std::map<std::string, int> words;
  std::map<UChar32, int> marks;
};

Inventory inventory(const std::string& utf8) {
  Inventory inv;
  const icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
  std::string word;
  auto flush = [&] {
    if (!word.empty()) ++inv.words[word];
    word.clear();
  };
  for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
    const UChar32 c = text.char32At(i);
    if (u_charType(c) == U_NON_SPACING_MARK) continue;
    if (isBidiControl(c)) {
      flush();
      continue;
    }
    if (inWord(c)) {
      if (!word.empty()) {
        const icu::UnicodeString w = icu::UnicodeString::fromUTF8(word);
        if (rightToLeft(w.char32At(w.moveIndex32(w.length(), -1))) != rightToLeft(c)) flush();
      }
      icu::UnicodeString(c).toUTF8String(word);
      continue;
    }
    flush();
    if (u_isUWhiteSpace(c)) continue;
    ++inv.marks[u_charMirror(c) < c ? u_charMirror(c) : c];
  }
  flush();
  return inv;
}

struct Sample {
  const char* fixture;
  bool landscape;
};

class TextCompleteness : public ::testing::TestWithParam<Sample> {
 protected:
  fs::path dir;
  void SetUp() override {
    // One folder a test: ctest runs the cases side by side.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');
    dir = fs::temp_directory_path() / ("tamrivo-pdf-text-" + name);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  fs::path render(const Sample& s) {
    const fs::path out = dir / (std::string(s.fixture) + ".pdf");
    const std::string cmd =
        fmt::format("{}/tamrivo-html2pdf {}/{} '{}' {} --css '{}' 2>&1", TAMRIVO_BUILD_DIR,
                    TAMRIVO_PDF_FIXTURES, s.fixture, out.string(), s.landscape ? "--landscape" : "",
                    TAMRIVO_PRINT_CSS);
    EXPECT_EQ(run(cmd), "") << cmd;
    return out;
  }
};

TEST_P(TextCompleteness, EveryWordOfTheInputIsInThePdfText) {
  const fs::path pdf = render(GetParam());
  const Inventory in =
      inventory(visibleText(readFile(fs::path(TAMRIVO_PDF_FIXTURES) / GetParam().fixture)));
  const Inventory out = inventory(run(fmt::format("pdftotext -enc UTF-8 '{}' -", pdf.string())));
  ASSERT_FALSE(in.words.empty());
  for (const auto& [word, count] : in.words) {
    const auto it = out.words.find(word);
    EXPECT_GE(it == out.words.end() ? 0 : it->second, count) << "missing word: " << word;
  }
  for (const auto& [mark, count] : in.marks) {
    const auto it = out.marks.find(mark);
    std::string shown;
    icu::UnicodeString(mark).toUTF8String(shown);
    EXPECT_GE(it == out.marks.end() ? 0 : it->second, count) << "missing character: " << shown;
  }
}

TEST_P(TextCompleteness, NoInkOnTheMargins) {
  const fs::path pdf = render(GetParam());
  const int pages = std::stoi(std::regex_replace(run(fmt::format("pdfinfo '{}'", pdf.string())),
                                                 std::regex("[^]*Pages:\\s+(\\d+)[^]*"), "$1"));
  constexpr int kDpi = 72;
  // The tool's margins are 12 mm on every side; one pixel for antialiasing.
  const int margin = static_cast<int>(12 / 25.4 * kDpi) - 1;
  for (int page = 1; page <= pages; ++page) {
    const Image img = rasterize(pdf, page, kDpi);
    ASSERT_TRUE(img.complete());
    int inked = 0;
    for (int y = 0; y < img.height; ++y) {
      for (int x = 0; x < img.width; ++x) {
        if (x >= margin && x < img.width - margin && y >= margin && y < img.height - margin)
          continue;
        const size_t i = (static_cast<size_t>(y) * img.width + x) * 3;
        for (int k = 0; k < 3; ++k) inked += static_cast<unsigned char>(img.pixels[i + k]) < 250;
      }
    }
    EXPECT_EQ(inked, 0) << "page " << page;
  }
}

INSTANTIATE_TEST_SUITE_P(CalendarPages, TextCompleteness,
                         ::testing::Values(Sample{"month.html", true}, Sample{"week.html", true},
                                           Sample{"day.html", false}, Sample{"year.html", true},
                                           Sample{"mixed_words.html", false},
                                           Sample{"long_note.html", false}),
                         [](const auto& info) {
                           std::string name = info.param.fixture;
                           return name.substr(0, name.find('.'));
                         });

TEST(RightToLeftText, ALongNoteWrapsIntoSeveralLinesOnThePage) {
  const fs::path dir = fs::temp_directory_path() / "tamrivo-pdf-long-note";
  fs::create_directories(dir);
  const std::string cmd =
      fmt::format("{}/tamrivo-html2pdf {}/long_note.html '{}' --css '{}' 2>&1", TAMRIVO_BUILD_DIR,
                  TAMRIVO_PDF_FIXTURES, (dir / "out.pdf").string(), TAMRIVO_PRINT_CSS);
  ASSERT_EQ(run(cmd), "");
  std::istringstream text(run(fmt::format("pdftotext -layout '{}' -", (dir / "out.pdf").string())));
  fs::remove_all(dir);
  int lines = 0;
  for (std::string line; std::getline(text, line);)
    lines += line.find("הוועד") != std::string::npos;
  EXPECT_GE(lines, 4);  // the phrase comes back once a line or so: the note wraps
}

TEST(FontFallback, FacesOfTheMachineAreEmbeddedAsSubsets) {
  const fs::path dir = fs::temp_directory_path() / "tamrivo-pdf-fallback";
  fs::create_directories(dir);
  const std::string cmd =
      fmt::format("{}/tamrivo-html2pdf {}/mixed_words.html '{}' --css '{}' 2>&1", TAMRIVO_BUILD_DIR,
                  TAMRIVO_PDF_FIXTURES, (dir / "out.pdf").string(), TAMRIVO_PRINT_CSS);
  ASSERT_EQ(run(cmd), "");
  const std::string fonts = run(fmt::format("pdffonts '{}'", (dir / "out.pdf").string()));
  fs::remove_all(dir);
  // Subset names: six capitals and a plus before the face's name.
  const std::regex subset("[A-Z]{6}\\+(\\S+)");
  std::string other;
  for (std::sregex_iterator it(fonts.begin(), fonts.end(), subset), end; it != end; ++it) {
    if ((*it)[1].str().find("NotoSans-") == std::string::npos &&
        (*it)[1].str().find("NotoSansHebrew-") == std::string::npos) {
      other = (*it)[1].str();
    }
  }
  EXPECT_FALSE(other.empty()) << fonts;
}

}  // namespace
