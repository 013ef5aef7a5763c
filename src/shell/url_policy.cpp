#include "shell/url_policy.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "common/ascii.h"
#include "common/percent.h"

namespace shell {

namespace {

constexpr std::string_view kShellMeta = "`$;|<>\\\"'{}^";
constexpr size_t kMaxLength = 4096;

tamrivo::Status refuse(std::string_view why) {
  return tamrivo::Fail(fmt::format("open url: {}", why));
}

bool isControlOrSpace(unsigned char c) { return c <= 0x20 || c == 0x7f; }

// A percent escape that decodes to a control character or a space.
bool hasEncodedControl(std::string_view s) {
  for (size_t i = 0; i + 2 < s.size(); ++i) {
    if (s[i] != '%') continue;
    int hi = tamrivo::hexDigit(s[i + 1]), lo = tamrivo::hexDigit(s[i + 2]);
    if (hi >= 0 && lo >= 0 && isControlOrSpace(static_cast<unsigned char>(hi * 16 + lo)))
      return true;
  }
  return false;
}

// Escaped UTF-8 for characters that hide or reorder what the user reads: C1
// controls, the no-break space, the line and paragraph separators and the
// bidirectional embeddings, overrides and isolates (U+202A-202E, U+2066-2069).
bool hasEncodedInvisible(std::string_view url) {
  const std::string d = tamrivo::percentDecode(url);
  auto byte = [&d](size_t i) { return i < d.size() ? static_cast<unsigned char>(d[i]) : 0; };
  for (size_t i = 0; i < d.size(); ++i) {
    const unsigned char b0 = byte(i), b1 = byte(i + 1), b2 = byte(i + 2);
    if (b0 == 0xC2 && b1 >= 0x80 && b1 <= 0xA0) return true;
    if (b0 == 0xE2 && b1 == 0x80 && b2 >= 0xA8 && b2 <= 0xAE) return true;
    if (b0 == 0xE2 && b1 == 0x81 && b2 >= 0xA6 && b2 <= 0xA9) return true;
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

// Mail programs take "attach=" (and "attachment=") to add a local file to the
// message: a link must not send the user's files.
bool attachesFiles(std::string_view mailto) {
  const auto query = mailto.find('?');
  if (query == std::string_view::npos) return false;
  std::string_view rest = mailto.substr(query + 1);
  while (!rest.empty()) {
    const auto amp = rest.find('&');
    const std::string_view param = rest.substr(0, amp);
    const std::string name =
        tamrivo::asciiLower(tamrivo::percentDecode(param.substr(0, param.find('='))));
    if (name.starts_with("attach")) return true;
    if (amp == std::string_view::npos) break;
    rest.remove_prefix(amp + 1);
  }
  return false;
}

}  // namespace

tamrivo::Status ValidateExternalURL(std::string_view url) {
  if (url.empty()) return refuse("empty");
  if (url.size() > kMaxLength) return refuse("too long");
  if (std::ranges::any_of(url,
                          [](char c) { return isControlOrSpace(static_cast<unsigned char>(c)); }))
    return refuse("control character or space");
  // A well-formed URL is ASCII; anything else arrives percent-escaped.
  if (std::ranges::any_of(url, [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
    return refuse("character outside ASCII");
  if (url.find_first_of(kShellMeta) != std::string_view::npos) return refuse("shell metacharacter");
  if (hasEncodedControl(url)) return refuse("encoded control character or space");
  if (hasEncodedInvisible(url)) return refuse("encoded invisible or direction character");
  auto colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return refuse("no scheme");
  std::string scheme = tamrivo::asciiLower(url.substr(0, colon));
  std::string_view rest = url.substr(colon + 1);
  if (scheme == "mailto") {
    if (rest.empty() || rest.starts_with('?')) return refuse("mailto without an address");
    if (attachesFiles(rest)) return refuse("mailto with an attachment");
    return {};
  }
  if (scheme != "http" && scheme != "https")
    return refuse(fmt::format("scheme {} not allowed", scheme));
  auto host = hostOf(rest);
  if (host.empty() || host == "[]") return refuse("no host");
  return {};
}

}  // namespace shell
