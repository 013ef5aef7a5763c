/*
 * Downloads the feed once and returns it as a page-ready Config. fetchOnce completes the options,
 * picks a transport, obtains the installation identifier, sends the request, and passes the body
 * through decodeFeed and buildConfig. A failing step returns its error at once, and Fetch shortens
 * the message on the way out.
 */
#include <fmt/format.h>

#include <string>

#include "common/utf8.h"
#include "common/white_space.h"
#include "feed/feed.h"
#include "feed/feed_config.h"
#include "feed/feed_document.h"
#include "net/http_get.h"
#include "net/url.h"
#include "publisher/build_settings.h"

namespace feed {
namespace {

constexpr std::string_view kDefaultUserAgent = "desktop-app/1.0";
constexpr std::chrono::seconds kDefaultTimeout{12};
constexpr std::size_t kMaxBody = 1'048'576;
constexpr long kMaxRedirects = 5;

void trim(std::string& s) { s = std::string(tamrivo::trimSpace(s)); }

// The defaults of every input but the identifier, which may touch the disk.
tamrivo::Status applyDefaults(FetchOptions& o) {
  // Trimming comes first, so a value of only spaces counts as empty and gets its default below.
  for (auto* s : {&o.userAgent, &o.appID, &o.version, &o.instanceID, &o.folder, &o.feedURL,
                  &o.baseURL, &o.downloadsURL})
    trim(*s);
  if (o.userAgent.empty()) o.userAgent = kDefaultUserAgent;
  if (o.timeout.count() <= 0) o.timeout = kDefaultTimeout;
  // Must follow the user agent's default: with neither given, "desktop-app/1.0" is cut at the
  // slash and loses "-app", giving "desktop".
  if (o.appID.empty()) o.appID = inferApp(o.userAgent);
  if (o.feedURL.empty()) {
    o.feedURL = publisher::kFeedURL;
    // The built-in base belongs to the built-in feed URL only. A caller's feed URL without a base
    // resolves against its own folder instead.
    if (o.baseURL.empty()) o.baseURL = publisher::kFeedBaseURL;
  }
  if (o.baseURL.empty()) {
    auto folder = net::folderOf(o.feedURL);
    if (!folder) return std::unexpected(folder.error());
    o.baseURL = std::move(*folder);
  }
  if (o.downloadsURL.empty()) o.downloadsURL = publisher::kDownloadsURL;
  return {};
}

tamrivo::Result<Config> fetchOnce(FetchOptions o) {
  if (auto ok = applyDefaults(o); !ok) return std::unexpected(ok.error());
  // Refused before the identifier file is touched or anything is sent.
  auto transport = net::transportFor(o.feedURL);
  if (!transport) return std::unexpected(transport.error());
  // An identifier given by the caller is used as it is, and then no file is read or created.
  if (o.instanceID.empty()) o.instanceID = loadOrCreateInstanceID(o.appID, o.folder);

  net::QueryParams params{{"app", o.appID}};
  // Empty values are left out of the query, while "app" is sent every time; inferApp answers
  // "unknown" rather than an empty name.
  if (!o.instanceID.empty()) params.emplace_back("iid", o.instanceID);
  if (!o.version.empty()) params.emplace_back("ver", o.version);
  auto url = net::withQuery(o.feedURL, params);
  if (!url) return std::unexpected(url.error());

  auto response = net::httpGet(net::HttpRequest{.url = std::move(*url),
                                                .userAgent = o.userAgent,
                                                .timeout = o.timeout,
                                                .transport = std::move(*transport),
                                                .maxBody = kMaxBody,
                                                .maxRedirects = kMaxRedirects});
  if (!response) return std::unexpected(response.error());
  // Checked before decoding, so an error page is reported as "ads http 404" and not as a JSON
  // error.
  if (response->status < 200 || response->status > 299)
    return tamrivo::Fail(fmt::format("ads http {}", response->status));
  auto doc = decodeFeed(response->body);
  if (!doc) return std::unexpected(doc.error());
  // Uses the completed options, so relative images and links resolve even when the caller gave no
  // base.
  return buildConfig(*doc, o.baseURL, o.downloadsURL);
}

// A parse error quotes the token it stopped at, which a hostile feed makes as
// long as its body; the page and the log get a readable line.
constexpr std::size_t kMaxErrorBytes = 300;

}  // namespace

tamrivo::Result<Config> Fetch(FetchOptions options) {
  auto config = fetchOnce(std::move(options));
  if (!config) return tamrivo::Fail(tamrivo::shortened(config.error().message, kMaxErrorBytes));
  return config;
}

}  // namespace feed
