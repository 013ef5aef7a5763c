/*
 * Turns the decoded feed document into the Config the page receives, supplying defaults for what
 * the feed left out. buildConfig copies the usable ads in feed order and passes the optional
 * update to updateOf; both resolve links against the same base URL.
 */
#include "feed/feed_config.h"

#include <string>

#include "common/white_space.h"
#include "feed/feed.h"
#include "net/url.h"

namespace feed {
namespace {

constexpr std::int64_t kDefaultIntervalMinutes = 5;

std::string trimmed(std::string_view s) { return std::string(tamrivo::trimSpace(s)); }

Update updateOf(const FeedUpdate& u, std::string_view baseURL, std::string_view downloadsURL) {
  // Resolved like the images and links, so a relative download link works
  // too; a link the browser cannot open becomes the downloads page.
  std::string url = net::absoluteURL(baseURL, u.link);
  if (!net::isWebURL(url)) url = std::string(downloadsURL);
  return Update{.hasUpdate = u.hasNew,
                .clientVersion = trimmed(u.currentVersion),
                .latestVersion = trimmed(u.latestVersion),
                .message = trimmed(u.message),
                .url = std::move(url)};
}

}  // namespace

Config buildConfig(const FeedDocument& doc, std::string_view baseURL,
                   std::string_view downloadsURL) {
  Config config;
  // A missing interval decodes as 0, so zero and negative values alike become 5, while 30 stays
  // 30.
  config.intervalMinutes = doc.intervalMinutes > 0 ? doc.intervalMinutes : kDefaultIntervalMinutes;
  for (const auto& ad : doc.ads) {
    const auto image = tamrivo::trimSpace(ad.image);
    // An ad whose image is empty or only white space is dropped, even if it has a link and a
    // title.
    if (image.empty()) continue;
    config.items.push_back(Item{.image = net::absoluteURL(baseURL, image),
                                .link = net::absoluteURL(baseURL, ad.link),
                                .title = trimmed(ad.title)});
  }
  // Without an update the default record stays: hasUpdate is false and url is empty, not the
  // downloads page.
  if (doc.update) config.update = updateOf(*doc.update, baseURL, downloadsURL);
  return config;
}

}  // namespace feed
