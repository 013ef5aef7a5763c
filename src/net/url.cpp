/*
 * Resolves references, rewrites queries and decides which schemes a request may use, with
 * libcurl's URL API doing the parsing. Nothing is shared between calls: a URL that has to be taken
 * apart goes through parse into a handle of its own, which part then reads piece by piece.
 * transportFor judges the URL a request starts from, and the Transport it returns is what
 * redirectAllowed needs to judge a later target. Failure shows in different ways: absoluteURL
 * hands back the reference, the bool checks return false, and the Result functions carry an error.
 */
#include "net/url.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

#include "common/ascii.h"
#include "common/percent.h"
#include "common/white_space.h"

namespace net {
namespace {

using tamrivo::Fail;

struct UrlFree {
  void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlFree>;

struct TextFree {
  void operator()(char* s) const { curl_free(s); }
};

// `text` parsed by libcurl, or nothing. Only schemes libcurl knows are taken.
UrlHandle parse(std::string_view text) {
  UrlHandle u(curl_url());
  // curl_url_set wants a NUL-terminated string, which a string_view does not promise, hence the
  // temporary copy; libcurl keeps its own.
  if (!u || curl_url_set(u.get(), CURLUPART_URL, std::string(text).c_str(), 0) != CURLUE_OK)
    return nullptr;
  return u;
}

// One part of a parsed URL; empty when it has none.
std::string part(CURLU* u, CURLUPart which) {
  char* raw = nullptr;
  if (curl_url_get(u, which, &raw, 0) != CURLUE_OK || !raw) return {};
  // libcurl allocated the text, so it must go back through curl_free; the returned string is
  // copied out before `owned` releases it.
  std::unique_ptr<char, TextFree> owned(raw);
  return owned.get();
}

// ASCII only, whatever locale GTK has set.
constexpr bool isAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool isAlnum(char c) { return isAlpha(c) || (c >= '0' && c <= '9'); }

// RFC 3986's scheme: a letter, then letters, digits, "+", "-" or ".", then ":".
bool hasScheme(std::string_view s) {
  auto colon = s.find(':');
  // Testing colon == 0 first also guarantees that s[0] exists. "a/b:c" passes here but fails
  // below, because "/" cannot be part of a scheme.
  if (colon == std::string_view::npos || colon == 0 || !isAlpha(s[0])) return false;
  return std::ranges::all_of(s.substr(0, colon),
                             [](char c) { return isAlnum(c) || c == '+' || c == '-' || c == '.'; });
}

bool isUnreserved(char c) { return isAlnum(c) || c == '-' || c == '.' || c == '_' || c == '~'; }

std::string percentEncode(std::string_view s) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char c : s) {
    if (isUnreserved(c)) {
      out += c;
    } else {
      // A plain char may be negative, and shifting it would give a negative index into kHex. Byte
      // 0xC3 becomes "%C3": 0xC3 >> 4 is 12, 0xC3 & 15 is 3.
      const auto byte = static_cast<unsigned char>(c);
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    }
  }
  return out;
}

// Only the first "=" of a pair splits it, and empty pairs are skipped: "a=1&&b&c=x=y" gives (a,
// 1), (b, empty) and (c, x=y). Repeated keys are kept in their order.
QueryParams splitQuery(std::string_view query) {
  QueryParams out;
  while (!query.empty()) {
    auto amp = query.find('&');
    auto pair = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
    if (pair.empty()) continue;
    auto eq = pair.find('=');
    if (eq == std::string_view::npos) {
      out.emplace_back(tamrivo::percentDecode(pair, true), "");
    } else {
      out.emplace_back(tamrivo::percentDecode(pair.substr(0, eq), true),
                       tamrivo::percentDecode(pair.substr(eq + 1), true));
    }
  }
  return out;
}

bool isLoopbackHost(std::string_view host) {
  const std::string h = tamrivo::asciiLower(host);
  return h == "127.0.0.1" || h == "[::1]" || h == "localhost";
}

}  // namespace

std::string absoluteURL(std::string_view base, std::string_view reference) {
  const std::string ref(tamrivo::trimSpace(reference));
  if (ref.empty()) return {};
  if (ref.starts_with("http://") || ref.starts_with("https://")) return ref;
  // A reference with a scheme of its own (mailto:, javascript:) is already
  // absolute; libcurl would refuse the schemes it does not fetch.
  if (hasScheme(ref)) return ref;
  auto u = parse(base);
  if (!u) return ref;
  CURLUcode set;
  if (ref.starts_with('#')) {
    // Same document: libcurl's resolver would drop the base's file name.
    set = curl_url_set(u.get(), CURLUPART_FRAGMENT, ref.c_str() + 1, 0);
  } else if (ref.starts_with('?')) {
    // For "?a=1#top" the "#" is at 4, so substr(1, 3) yields "a=1" and "top" becomes the fragment.
    // Without a "#", npos - 1 is still larger than any string, so substr takes the rest, and the
    // nullptr below clears the fragment inherited from the base.
    auto fragment = ref.find('#');
    set = curl_url_set(u.get(), CURLUPART_QUERY, ref.substr(1, fragment - 1).c_str(), 0);
    if (set == CURLUE_OK)
      set = curl_url_set(u.get(), CURLUPART_FRAGMENT,
                         fragment == std::string::npos ? nullptr : ref.c_str() + fragment + 1, 0);
  } else {
    // Setting a relative URL on a parsed one resolves it against that one.
    set = curl_url_set(u.get(), CURLUPART_URL, ref.c_str(), 0);
  }
  if (set != CURLUE_OK) return ref;
  auto resolved = part(u.get(), CURLUPART_URL);
  return resolved.empty() ? ref : resolved;
}

bool isWebURL(std::string_view url) {
  const std::string lower = tamrivo::asciiLower(url.substr(0, 8));
  if (!lower.starts_with("http://") && !lower.starts_with("https://")) return false;
  auto u = parse(url);
  return u && !part(u.get(), CURLUPART_HOST).empty();
}

tamrivo::Result<std::string> folderOf(std::string_view url) {
  auto u = parse(url);
  if (!u) return Fail("ads: invalid feed URL: " + std::string(url));
  std::string path = part(u.get(), CURLUPART_PATH);
  // "/a/b.xml" has its last "/" at 2, so the first 3 characters, "/a/", remain. With no "/" at
  // all, npos + 1 wraps to 0 and the path becomes empty, which the next line turns into "/".
  path = path.substr(0, path.rfind('/') + 1);
  if (path.empty()) path = "/";
  if (curl_url_set(u.get(), CURLUPART_PATH, path.c_str(), 0) != CURLUE_OK ||
      curl_url_set(u.get(), CURLUPART_QUERY, nullptr, 0) != CURLUE_OK ||
      curl_url_set(u.get(), CURLUPART_FRAGMENT, nullptr, 0) != CURLUE_OK)
    return Fail("ads: invalid feed URL: " + std::string(url));
  return part(u.get(), CURLUPART_URL);
}

tamrivo::Result<std::string> withQuery(std::string_view url, const QueryParams& params) {
  auto u = parse(url);
  if (!u) return Fail("ads: invalid feed URL: " + std::string(url));
  QueryParams query = splitQuery(part(u.get(), CURLUPART_QUERY));
  for (const auto& [key, value] : params) {
    // Erasing before appending makes a key in `params` replace all its earlier values, including
    // one from `params` itself, so the last one wins. Setting a=9 on "b=2&a=1&a=3" gives
    // "a=9&b=2".
    std::erase_if(query, [&](const auto& kv) { return kv.first == key; });
    query.emplace_back(key, value);
  }
  // Sorted by the decoded key; being stable, it leaves repeated keys in the order the URL had
  // them.
  std::ranges::stable_sort(query, {}, &QueryParams::value_type::first);
  std::string encoded;
  for (const auto& [key, value] : query) {
    if (!encoded.empty()) encoded += '&';
    encoded += percentEncode(key) + "=" + percentEncode(value);
  }
  // Joined here: libcurl would write the escapes in lower case. A fragment is
  // never sent, so it goes.
  if (curl_url_set(u.get(), CURLUPART_QUERY, nullptr, 0) != CURLUE_OK ||
      curl_url_set(u.get(), CURLUPART_FRAGMENT, nullptr, 0) != CURLUE_OK)
    return Fail("ads: invalid feed URL: " + std::string(url));
  std::string out = part(u.get(), CURLUPART_URL);
  if (!encoded.empty()) out += "?" + encoded;
  return out;
}

tamrivo::Result<Transport> transportFor(std::string_view url) {
  auto u = parse(url);
  if (!u) return Fail("ads: invalid feed URL: " + std::string(url));
  const std::string scheme = tamrivo::asciiLower(part(u.get(), CURLUPART_SCHEME));
  if (scheme == "https") return Transport{"https", "https"};
  // Scheme and host are taken from the parsed URL, not from a prefix of the text, so the decision
  // rests on what libcurl itself reads there.
  if (scheme == "http" && isLoopbackHost(part(u.get(), CURLUPART_HOST)))
    return Transport{.protocols = "http,https", .redirectProtocols = "https", .loopbackHTTP = true};
  return Fail("ads: the feed URL must be https (plain http only on this machine): " +
              std::string(url));
}

bool redirectAllowed(const Transport& transport, std::string_view target) {
  auto u = parse(target);
  if (!u || part(u.get(), CURLUPART_HOST).empty()) return false;
  const std::string scheme = tamrivo::asciiLower(part(u.get(), CURLUPART_SCHEME));
  if (scheme == "https") return true;
  // A request that began over HTTPS has loopbackHTTP false and so cannot drop to plain HTTP, not
  // even on this machine.
  return scheme == "http" && transport.loopbackHTTP &&
         isLoopbackHost(part(u.get(), CURLUPART_HOST));
}

}  // namespace net
