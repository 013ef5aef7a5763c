/*
 * Tests the PDF renderer from its small helpers up to whole documents. Table rows check page sizes
 * in points, and single tests check the millimetre conversion and the CSS rule that binds a font
 * file. The RenderFiles tests render to memory or into a folder named after the running test and
 * look for markers in the resulting bytes. The last part feeds extreme markup to Render and
 * expects either a PDF or the exact page-limit message.
 */
#include "pdf/render.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace pdf {
namespace {

namespace fs = std::filesystem;

struct SizeCase {
  const char* name;
  std::string pageSize;
  std::string orientation;
  double width;
  double height;
};

class PageSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(PageSizes, InPoints) {
  RenderOptions o;
  o.PageSize = GetParam().pageSize;
  o.Orientation = GetParam().orientation;
  // The two calls are checked as a pair: an empty size with "landscape" ends as A4 on its side,
  // 841.89 x 595.28, and the unsupported "B5" ends as upright A4.
  PageSize size = pageSize(NormalizeOptions(o));
  // DOUBLE_EQ tolerates only a few units in the last place, so the sizes must be the two-decimal
  // figures themselves. Converting 297 mm would give 841.8898 and fail.
  EXPECT_DOUBLE_EQ(size.width, GetParam().width);
  EXPECT_DOUBLE_EQ(size.height, GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(Table, PageSizes,
                         ::testing::Values(SizeCase{"a3_lower_case", "a3", "", 841.89, 1190.55},
                                           SizeCase{"b5_is_a4", "B5", "", 595.28, 841.89},
                                           SizeCase{"letter_landscape", "LETTER", "L", 792, 612},
                                           SizeCase{"a5", "A5", "portrait", 419.53, 595.28},
                                           SizeCase{"a4_landscape", "", "landscape", 841.89,
                                                    595.28}),
                         [](const auto& info) { return info.param.name; });

TEST(Margins, MillimetresToPoints) {
  // A point is 1/72 inch: 12 * 72 / 25.4 = 34.0157, inside the tolerance.
  EXPECT_NEAR(mmToPt(12), 34.016, 0.001);
  EXPECT_NEAR(mmToPt(10), 28.346, 0.001);
}

TEST(FontFaceRule, BindsHePDFWithoutSpaces) {
  EXPECT_EQ(fontFaceRule("fonts/NotoSansHebrew-Regular.ttf"),
            "@font-face{font-family:\"HePDF\";src:url(\"fonts/NotoSansHebrew-Regular.ttf\");}\n");
  // A quote in a file name cannot end the CSS string.
  EXPECT_EQ(fontFaceRule("/tmp/a\"b.ttf"),
            "@font-face{font-family:\"HePDF\";src:url(\"/tmp/a\\\"b.ttf\");}\n");
}

class RenderFiles : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("tamrivo-pdf-" +
           std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an aborted run left behind. The folder is not made again here, because one test
    // needs it missing; tests that place files in it create it themselves.
    fs::remove_all(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  static std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(RenderFiles, RenderGivesAPDFDocument) {
  auto bytes = Render("<p>שלום עולם 16:42</p>", {});
  ASSERT_TRUE(bytes.has_value()) << bytes.error().message;
  EXPECT_EQ(bytes->rfind("%PDF-", 0), 0u);
  EXPECT_NE(bytes->find("%%EOF"), std::string::npos);
}

TEST_F(RenderFiles, CreatesMissingFoldersAndReplacesContent) {
  const fs::path out = dir / "a" / "b" / "month.pdf";
  ASSERT_TRUE(RenderToFile("<p>א</p>", out.string(), {}).has_value());
  const std::string first = read(out);
  EXPECT_EQ(first.rfind("%PDF-", 0), 0u);
  {
    // Junk of four times the first length exposes a leftover tail: if the second render did not
    // cut the file, its size would stay at 4 * first.size().
    std::ofstream junk(out, std::ios::binary | std::ios::trunc);
    junk << std::string(first.size() * 4, 'x');
  }
  ASSERT_TRUE(RenderToFile("<p>א</p>", out.string(), {}).has_value());
  EXPECT_EQ(read(out).rfind("%PDF-", 0), 0u);
  EXPECT_EQ(fs::file_size(out), first.size());
}

TEST_F(RenderFiles, FolderThatCannotBeMadeIsReportedAndNothingWritten) {
  fs::create_directories(dir);
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // render. A plain file in a folder's place makes the creation fail even for root, which a
  // permission bit would not.
  std::ofstream(dir / "plain-file") << "x";
  auto done = RenderToFile("<p>א</p>", (dir / "plain-file" / "out.pdf").string(), {});
  ASSERT_FALSE(done.has_value());
  EXPECT_FALSE(done.error().message.empty());
  EXPECT_FALSE(fs::exists(dir / "plain-file" / "out.pdf"));
}

TEST_F(RenderFiles, MissingFontFileFallsBackToTheEmbeddedFont) {
  RenderOptions o;
  o.FontFile = (dir / "no-such-font.ttf").string();
  auto bytes = Render("<p>שלום</p>", o);
  ASSERT_TRUE(bytes.has_value()) << bytes.error().message;
  EXPECT_NE(bytes->find("NotoSansHebrew"), std::string::npos);
}

TEST_F(RenderFiles, ReadableFontFileIsEmbeddedInstead) {
  RenderOptions o;
  // Must exist on the machine that runs the test: a missing file takes the fallback to the
  // embedded font, and both checks below fail.
  o.FontFile = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
  auto bytes = Render("<p>abc</p>", o);
  ASSERT_TRUE(bytes.has_value()) << bytes.error().message;
  EXPECT_EQ(bytes->find("NotoSansHebrew"), std::string::npos);
  EXPECT_NE(bytes->find("NotoSans-Regular"), std::string::npos);
}

TEST_F(RenderFiles, FileThatIsNoFontFallsBackToTheEmbeddedFont) {
  // The file exists, so it is bound; it is no font.
  fs::create_directories(dir);
  std::ofstream(dir / "broken.ttf") << "not a font";
  RenderOptions o;
  o.FontFile = (dir / "broken.ttf").string();
  auto bytes = Render("<p>שלום</p>", o);
  ASSERT_TRUE(bytes.has_value()) << bytes.error().message;
  EXPECT_NE(bytes->find("NotoSansHebrew"), std::string::npos);
}

TEST(Render, DeeplyNestedMarkupIsFlattenedNotFatal) {
  // Depth is the point here, not size: the tags come to only 220,000 bytes, but a walk that
  // recurses once per level could exhaust the stack.
  constexpr int kDepth = 20000;
  std::string body;
  for (int i = 0; i < kDepth; ++i) body += "<div>";
  body += "שלום";
  for (int i = 0; i < kDepth; ++i) body += "</div>";
  auto bytes = Render(body, {});
  ASSERT_TRUE(bytes.has_value()) << bytes.error().message;
  EXPECT_NE(bytes->find("NotoSansHebrew"), std::string::npos);
}

struct HostileCase {
  const char* name;
  std::string body;
  std::string error;  // empty: a PDF is expected
};

class HostileDocuments : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileDocuments, GiveAPDFOrAClearError) {
  const auto& c = GetParam();
  auto bytes = Render(c.body, {});
  if (c.error.empty()) {
    ASSERT_TRUE(bytes.has_value()) << bytes.error().message;
    EXPECT_TRUE(bytes->starts_with("%PDF-"));
  } else {
    ASSERT_FALSE(bytes.has_value());
    EXPECT_EQ(bytes.error().message, c.error);
  }
}

std::string repeated(std::string_view s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Compared as a whole, so a new limit or wording in the renderer has to be repeated here.
const std::string kTooLong = "pdf: render html: the document runs to more than 5000 pages";

// The heights go from merely large to 1e400, which exceeds the largest double (about 1.8e308). The
// row within the limit shows that tall content as such is accepted: at 0.75 pt per px, 100000px is
// 75000 pt, some 89 A4 heights of 841.89 pt. The nested rows put one letter inside thousands of
// balanced tags and must still give a PDF.
INSTANTIATE_TEST_SUITE_P(
    Table, HostileDocuments,
    ::testing::Values(
        // Once 969,170 pages written, memory exhausted, and a double cast out of int range.
        HostileCase{"height_1e9px", R"(<div style="height:1e9px">x</div>)", kTooLong},
        HostileCase{"height_1e11px", R"(<div style="height:1e11px">x</div>)", kTooLong},
        HostileCase{"height_1e30px", R"(<div style="height:1e30px">x</div>)", kTooLong},
        HostileCase{"height_beyond_double", R"(<div style="height:1e400px">x</div>)", kTooLong},
        HostileCase{"many_clamped_heights", repeated(R"(<div style="height:1e30px"></div>)", 1000),
                    kTooLong},
        HostileCase{"tall_but_within_the_limit", R"(<div style="height:100000px">x</div>)", ""},
        HostileCase{"huge_font_and_line_height",
                    R"(<p style="font-size:1e30px;line-height:1e30">שלום</p>)", kTooLong},
        HostileCase{"nested_tables",
                    repeated("<table><tr><td>", 3000) + "x" + repeated("</td></tr></table>", 3000),
                    ""},
        HostileCase{"nested_lists",
                    repeated("<ul><li>", 20000) + "x" + repeated("</li></ul>", 20000), ""}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace pdf
