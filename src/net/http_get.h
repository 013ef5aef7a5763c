#pragma once

// One GET through libcurl: TLS verified against the system's certificates,
// the whole exchange limited in time, a bounded number of redirects, and the
// body read only up to a limit.

#include <chrono>
#include <cstddef>
#include <string>

#include "common/result.h"
#include "net/url.h"

namespace net {

struct HttpRequest {
  std::string url;
  std::string userAgent;
  std::chrono::milliseconds timeout{12000};
  Transport transport;
  // Bytes of the body read at most; the rest is not read.
  std::size_t maxBody = 1 << 20;
  long maxRedirects = 5;
};

struct HttpResponse {
  long status = 0;
  std::string body;
};

// The status and the body (cut at `maxBody`), or libcurl's error text.
[[nodiscard]] tamrivo::Result<HttpResponse> httpGet(const HttpRequest& request);

}  // namespace net
