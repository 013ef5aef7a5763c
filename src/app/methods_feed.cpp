// The advertisement and update feed, and links opened in the user's browser.

#include <string>
#include <utility>

#include "app/app.h"
#include "app/binding.h"

namespace app {

Result<feed::Config> App::FetchAds() {
  if (!options_.feedEnabled) return tamrivo::Fail("the feed is turned off in this build");
  const std::string version(publisher::kVersion);
  feed::FetchOptions options{.userAgent = "tamrivo/" + version,
                             .appID = "calendar",
                             .version = version,
                             .feedURL = options_.feedURL};
  // A folder standing for the configuration folder holds the identifier too.
  if (!options_.configRoot.empty())
    options.folder =
        (options_.configRoot / (std::string(publisher::kInstanceFolderPrefix) + "calendar"))
            .string();
  return feed::Fetch(std::move(options));
}

void App::OpenExternalURL(std::string url) {
  if (auto* c = ctx_.load()) c->OpenURL(url);
}

void registerFeedMethods(MethodTable& t) {
  t.add("FetchAds", &App::FetchAds);
  t.add("OpenExternalURL", &App::OpenExternalURL, {"url"});
}

}  // namespace app
