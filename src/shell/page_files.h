#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace shell {

// One file of the page carried inside the program.
struct PageFile {
  std::string_view path;  // "/index.html", "/assets/...", "/appicon.png"
  std::string_view mimeType;
  std::span<const std::uint8_t> data;
};

// The file served for a request path: "/" is the index page; nothing when unknown.
const PageFile* FindPageFile(std::string_view requestPath);

// The program icon as PNG bytes (also the tray's icon).
std::span<const std::uint8_t> AppIconPNG();

// The policy sent with every page file: scripts only from the page's own files.
// Written at build time from frontend/content-security-policy.txt, which the
// page's own copy comes from too.
extern const std::string_view kContentSecurityPolicy;

}  // namespace shell
