#include "net/http_get.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>

namespace net {
namespace {

struct EasyFree {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ListFree {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

struct BodySink {
  std::string body;
  std::size_t max = 0;
  bool cut = false;
};

// Keeps the body up to the limit; returning less than was offered makes
// libcurl stop reading.
size_t onBody(char* data, size_t size, size_t count, void* user) {
  auto* sink = static_cast<BodySink*>(user);
  const size_t len = size * count, room = sink->max - sink->body.size();
  if (len > room) {
    sink->body.append(data, room);
    sink->cut = true;
    return 0;
  }
  sink->body.append(data, len);
  return len;
}

// curl_global_init is not safe to race with itself, and calls overlap.
void initOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Sets options in turn; the first one libcurl refuses fails the request, so
// a request never goes out with less protection than asked for.
class Options {
 public:
  explicit Options(CURL* c) : c_(c) {}
  template <typename T>
  Options& set(const char* name, CURLoption option, T value) {
    if (code_ == CURLE_OK) {
      code_ = curl_easy_setopt(c_, option, value);
      if (code_ != CURLE_OK) name_ = name;
    }
    return *this;
  }
  tamrivo::Result<void> result() const {
    if (code_ == CURLE_OK) return {};
    return tamrivo::Fail(
        fmt::format("ads: libcurl refused the {} setting: {}", name_, curl_easy_strerror(code_)));
  }

 private:
  CURL* c_;
  CURLcode code_ = CURLE_OK;
  const char* name_ = "";
};

// Redirects are followed here, not by libcurl, so that each target is checked
// before anything is sent to it.
tamrivo::Result<void> configure(CURL* c, const HttpRequest& request, curl_slist* headers,
                                BodySink& sink, char* error) {
  return Options(c)
      .set("error buffer", CURLOPT_ERRORBUFFER, error)
      .set("GET", CURLOPT_HTTPGET, 1L)
      .set("headers", CURLOPT_HTTPHEADER, headers)
      .set("user agent", CURLOPT_USERAGENT, request.userAgent.c_str())
      .set("protocols", CURLOPT_PROTOCOLS_STR, request.transport.protocols.c_str())
      .set("redirect protocols", CURLOPT_REDIR_PROTOCOLS_STR,
           request.transport.redirectProtocols.c_str())
      .set("follow redirects", CURLOPT_FOLLOWLOCATION, 0L)
      .set("maximum redirects", CURLOPT_MAXREDIRS, request.maxRedirects)
      .set("maximum file size", CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBody))
      .set("peer verification", CURLOPT_SSL_VERIFYPEER, 1L)
      .set("host verification", CURLOPT_SSL_VERIFYHOST, 2L)
      .set("TLS version", CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2))
      // This machine's own feed (development, tests) never goes through a proxy.
      .set("no proxy", CURLOPT_NOPROXY, "localhost,127.0.0.1,::1")
      // Bound calls run on worker threads: no signals for name look-ups.
      .set("no signals", CURLOPT_NOSIGNAL, 1L)
      .set("body writer", CURLOPT_WRITEFUNCTION, onBody)
      .set("body sink", CURLOPT_WRITEDATA, &sink)
      .result();
}

// Milliseconds left before `deadline`, at least 1 (0 would mean no limit).
long msLeft(std::chrono::steady_clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline - std::chrono::steady_clock::now());
  return std::max(1L, static_cast<long>(left.count()));
}

}  // namespace

tamrivo::Result<HttpResponse> httpGet(const HttpRequest& request) {
  initOnce();
  std::unique_ptr<CURL, EasyFree> curl(curl_easy_init());
  if (!curl) return tamrivo::Fail("ads: cannot start an HTTP request");
  std::unique_ptr<curl_slist, ListFree> headers(
      curl_slist_append(nullptr, "Accept: application/json"));
  BodySink sink{.max = request.maxBody};
  char error[CURL_ERROR_SIZE] = {};
  CURL* c = curl.get();
  if (auto ok = configure(c, request, headers.get(), sink, error); !ok)
    return std::unexpected(ok.error());

  // One time limit for the whole chain of redirects.
  const auto deadline = std::chrono::steady_clock::now() + request.timeout;
  std::string url = request.url;
  for (long hop = 0;; ++hop) {
    sink.body.clear();
    sink.cut = false;
    error[0] = '\0';
    if (auto ok = Options(c)
                      .set("URL", CURLOPT_URL, url.c_str())
                      .set("time-out", CURLOPT_TIMEOUT_MS, msLeft(deadline))
                      .result();
        !ok)
      return std::unexpected(ok.error());
    const CURLcode code = curl_easy_perform(c);
    // Stopping at the limit is ours, not a transport failure: the cut body is
    // decoded. One announced as too large is not read at all.
    const bool cut = (code == CURLE_WRITE_ERROR && sink.cut) || code == CURLE_FILESIZE_EXCEEDED;
    if (code != CURLE_OK && !cut) return tamrivo::Fail(error[0] ? error : curl_easy_strerror(code));
    char* next = nullptr;
    if (cut || curl_easy_getinfo(c, CURLINFO_REDIRECT_URL, &next) != CURLE_OK || !next) {
      HttpResponse response;
      curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
      response.body = std::move(sink.body);
      return response;
    }
    if (hop == request.maxRedirects)
      return tamrivo::Fail(fmt::format("ads: more than {} redirects", request.maxRedirects));
    if (!redirectAllowed(request.transport, next))
      return tamrivo::Fail(
          fmt::format("ads: redirect refused (https only, or http on this machine): {}", next));
    url = next;
  }
}

}  // namespace net
