#pragma once

// The feed client: fetches the publisher's advertisement and update feed and
// turns it into the record the page receives.

#include <chrono>
#include <string>
#include <string_view>

#include "common/result.h"
#include "feed/records.h"

namespace feed {

// The inputs of one feed request. Texts are trimmed first; an empty text (or a
// time-out that is not positive) takes the default beside it.
struct FetchOptions {
  std::string userAgent;                 // "desktop-app/1.0"
  std::chrono::milliseconds timeout{0};  // 12 seconds
  std::string appID;                     // inferApp(userAgent)
  std::string version;                   // none: the "ver" key is left out
  std::string instanceID;                // loadOrCreateInstanceID(appID, folder)
  std::string folder;  // the identifier's folder in the user's configuration folder
  // Where the feed is: the build's endpoint, or another one (a feed on this
  // machine, for development and tests). Relative URLs of the feed resolve
  // against `baseURL`, by default the build's base folder, or the folder of a
  // `feedURL` given here.
  std::string feedURL;
  std::string baseURL;
  // Where an update without a usable link points: the build's downloads page.
  std::string downloadsURL;
};

// One request to the feed endpoint. Fails with libcurl's text on a transport
// failure, "ads http %d" on a status outside 2xx, "ads json: ..." when the
// body (read up to 1 MiB) is not a feed document.
[[nodiscard]] tamrivo::Result<Config> Fetch(FetchOptions options);

// The application id named by a user agent: "calendar" for this program,
// else the product before the first "/" without "-app", or "unknown".
std::string inferApp(std::string_view userAgent);

// The installation's identifier from "instance.id" in `folder` (by default the
// "pelvaro-<appID>" folder in the user's configuration folder), made and
// stored (owner-only) when missing or blank. Never fails: when nothing can be
// stored, a fresh identifier serves this request.
std::string loadOrCreateInstanceID(std::string_view appID, std::string_view folder);

// Four random capital letters, "-", and the Unix time in seconds.
std::string newSerialID();

}  // namespace feed
