// The page files carried inside the program, which the window's app:// scheme
// and the devserver both serve.

#include "shell/page_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A file that cannot be opened gives an empty vector, which the caller asserts against.
std::vector<std::uint8_t> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(PageFiles, ServeTheFontsThePdfEmbeds) {
  for (const char* name : {"NotoSansHebrew-Regular.ttf", "NotoSansHebrew-Bold.ttf",
                           "NotoSans-Regular.ttf", "NotoSans-Bold.ttf"}) {
    SCOPED_TRACE(name);
    const shell::PageFile* f = shell::FindPageFile(std::string("/fonts/") + name);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->mimeType, "font/ttf");
    auto bytes = readFile(std::string(TAMRIVO_NOTO_DIR) + "/" + name);
    ASSERT_FALSE(bytes.empty());
    EXPECT_TRUE(std::equal(f->data.begin(), f->data.end(), bytes.begin(), bytes.end()));
  }
  EXPECT_EQ(shell::FindPageFile("/fonts/NotoSans-Italic.ttf"), nullptr);
}

// Stored data (a meeting's colour) once made the window fetch from any
// loopback port: only the development server's page takes loopback images.
TEST(PageFiles, WindowPolicyTakesNoImagesFromLoopback) {
  const std::string policy(shell::kContentSecurityPolicy);
  EXPECT_NE(policy.find("img-src 'self' data: https:;"), std::string::npos) << policy;
  EXPECT_EQ(policy.find("127.0.0.1"), std::string::npos) << policy;
  EXPECT_EQ(policy.find("localhost"), std::string::npos) << policy;
}

}  // namespace
