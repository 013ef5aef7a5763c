#include "shell/page_files.h"

#include <cstddef>

namespace shell {

// Written at build time from the built page and the program icon.
extern const PageFile kPageFiles[];
extern const std::size_t kPageFileCount;

const PageFile* FindPageFile(std::string_view requestPath) {
  if (auto q = requestPath.find_first_of("?#"); q != std::string_view::npos)
    requestPath = requestPath.substr(0, q);
  if (requestPath.empty() || requestPath == "/") requestPath = "/index.html";
  for (std::size_t i = 0; i < kPageFileCount; ++i)
    if (kPageFiles[i].path == requestPath) return &kPageFiles[i];
  return nullptr;
}

std::span<const std::uint8_t> AppIconPNG() {
  const PageFile* f = FindPageFile("/appicon.png");
  return f ? f->data : std::span<const std::uint8_t>{};
}

}  // namespace shell
