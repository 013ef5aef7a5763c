#include "ads/http_get.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace ads {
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

}  // namespace

tamrivo::Result<HttpResponse> httpGet(const HttpRequest& request) {
  initOnce();
  std::unique_ptr<CURL, EasyFree> curl(curl_easy_init());
  if (!curl) return tamrivo::Fail("ads: cannot start an HTTP request");
  std::unique_ptr<curl_slist, ListFree> headers(curl_slist_append(nullptr, "Accept: application/json"));
  BodySink sink{.max = request.maxBody};
  char error[CURL_ERROR_SIZE] = {};
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
  curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(c, CURLOPT_USERAGENT, request.userAgent.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, request.transport.protocols.c_str());
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, request.transport.redirectProtocols.c_str());
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, request.maxRedirects);
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(c, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
  // This machine's own feed (development, tests) never goes through a proxy.
  curl_easy_setopt(c, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  // Bound calls run on worker threads: no signals for name look-ups.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, onBody);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);

  const CURLcode code = curl_easy_perform(c);
  // Stopping at the limit is ours, not a transport failure: the cut body is decoded.
  if (code != CURLE_OK && !(code == CURLE_WRITE_ERROR && sink.cut))
    return tamrivo::Fail(error[0] ? error : curl_easy_strerror(code));
  HttpResponse response;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
  response.body = std::move(sink.body);
  return response;
}

}  // namespace ads
