#pragma once

// URLs through libcurl's URL parser: resolving references, a request's query,
// and which schemes a request may use.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/result.h"

namespace net {

// `reference` made absolute against `base`: empty stays empty, http(s):// and
// any other scheme stay as they are, a reference or base that cannot be parsed
// is returned as it is, the rest is resolved by RFC 3986.
std::string absoluteURL(std::string_view base, std::string_view reference);

// Whether `url` is an http or https URL with a host.
bool isWebURL(std::string_view url);

// The folder of `url`: its path up to the last "/", without query or fragment.
[[nodiscard]] tamrivo::Result<std::string> folderOf(std::string_view url);

// `url` with `params` set in its query (each replacing any value of its key),
// every key of the query in alphabetical order and the values percent-encoded.
using QueryParams = std::vector<std::pair<std::string, std::string>>;
[[nodiscard]] tamrivo::Result<std::string> withQuery(std::string_view url,
                                                     const QueryParams& params);

// The schemes a request may use, for the start and for redirects, as libcurl
// lists them; `loopbackHTTP` when it starts over plain HTTP on this machine.
struct Transport {
  std::string protocols;
  std::string redirectProtocols;
  bool loopbackHTTP = false;
};

// HTTPS anywhere; plain HTTP only to a loopback host (a feed on this machine
// for development and tests). Anything else is refused before any traffic.
[[nodiscard]] tamrivo::Result<Transport> transportFor(std::string_view url);

// Whether a request on `transport` may follow a redirect to `target`: to
// HTTPS, or to plain HTTP on this machine when it started there.
bool redirectAllowed(const Transport& transport, std::string_view target);

}  // namespace net
