#include "shell/url_policy.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "common/ascii.h"

namespace shell {

namespace {

constexpr std::string_view kShellMeta = "`$;|<>\\\"'{}^";
constexpr size_t kMaxLength = 4096;

tamrivo::Status refuse(std::string_view why) { return tamrivo::Fail(fmt::format("open url: {}", why)); }

bool isControlOrSpace(unsigned char c) { return c <= 0x20 || c == 0x7f; }

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = tamrivo::asciiLower(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// A percent escape that decodes to a control character or a space.
bool hasEncodedControl(std::string_view s) {
  for (size_t i = 0; i + 2 < s.size(); ++i) {
    if (s[i] != '%') continue;
    int hi = hexValue(s[i + 1]), lo = hexValue(s[i + 2]);
    if (hi >= 0 && lo >= 0 && isControlOrSpace(static_cast<unsigned char>(hi * 16 + lo))) return true;
  }
  return false;
}

// The host of "//[userinfo@]host[:port]..." after the scheme.
std::string_view hostOf(std::string_view rest) {
  if (!rest.starts_with("//")) return {};
  rest.remove_prefix(2);
  auto authority = rest.substr(0, rest.find_first_of("/?#"));
  if (auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  if (authority.starts_with('[')) return authority.substr(0, authority.find(']') + 1);
  return authority.substr(0, authority.find(':'));
}

}  // namespace

tamrivo::Status ValidateExternalURL(std::string_view url) {
  if (url.empty()) return refuse("empty");
  if (url.size() > kMaxLength) return refuse("too long");
  if (std::ranges::any_of(url, [](char c) { return isControlOrSpace(static_cast<unsigned char>(c)); }))
    return refuse("control character or space");
  if (url.find_first_of(kShellMeta) != std::string_view::npos) return refuse("shell metacharacter");
  if (hasEncodedControl(url)) return refuse("encoded control character or space");
  auto colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return refuse("no scheme");
  std::string scheme = tamrivo::asciiLower(url.substr(0, colon));
  std::string_view rest = url.substr(colon + 1);
  if (scheme == "mailto") {
    if (rest.empty() || rest.starts_with('?')) return refuse("mailto without an address");
    return {};
  }
  if (scheme != "http" && scheme != "https") return refuse(fmt::format("scheme {} not allowed", scheme));
  auto host = hostOf(rest);
  if (host.empty() || host == "[]") return refuse("no host");
  return {};
}

}  // namespace shell
