#pragma once

// Looks at a written PDF through poppler-utils: a command's output as text,
// and a page as RGB pixels.

#include <fmt/format.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <istream>
#include <sstream>
#include <string>

namespace testsupport {

// Standard output of a shell command (empty when it cannot start).
inline std::string run(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  std::array<char, 4096> buf{};
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) out.append(buf.data(), n);
  pclose(pipe);
  return out;
}

inline std::string quote(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

struct Image {
  int width = 0, height = 0;
  std::string pixels;  // RGB
  std::array<int, 3> at(int x, int y) const {
    size_t i = (static_cast<size_t>(y) * width + x) * 3;
    return {static_cast<unsigned char>(pixels[i]), static_cast<unsigned char>(pixels[i + 1]),
            static_cast<unsigned char>(pixels[i + 2])};
  }
  bool near(int x, int y, int rgb, int tolerance = 6) const {
    auto p = at(x, y);
    return std::abs(p[0] - (rgb >> 16 & 255)) <= tolerance &&
           std::abs(p[1] - (rgb >> 8 & 255)) <= tolerance &&
           std::abs(p[2] - (rgb & 255)) <= tolerance;
  }
  bool complete() const { return pixels.size() == static_cast<size_t>(width) * height * 3; }
};

// Page `page` as an image at `dpi` (pdftoppm writes binary PPM).
inline Image rasterize(const std::filesystem::path& pdf, int page, int dpi) {
  std::string ppm = run(fmt::format("pdftoppm -r {} -f {} -l {} {}", dpi, page, page, quote(pdf)));
  Image img;
  std::istringstream in(ppm);
  std::string magic;
  int max = 0;
  in >> magic >> img.width >> img.height >> max;
  in.get();
  if (magic != "P6") return {};
  img.pixels.assign(std::istreambuf_iterator<char>(in), {});
  return img;
}

}  // namespace testsupport
