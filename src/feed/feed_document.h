#pragma once

// The document the publisher's endpoint answers, keys in Hebrew. Every key is
// optional and null counts as missing; a value of the wrong type anywhere
// fails the whole document.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"

namespace feed {

struct FeedAd {
  std::string image;  // "תמונה"
  std::string link;   // "קישור"
  std::string title;  // "כותרת"
};

struct FeedUpdate {
  bool hasNew = false;         // "יש_חדש"
  std::string currentVersion;  // "גרסה_נוכחית"
  std::string latestVersion;   // "גרסה_אחרונה"
  std::string message;         // "הודעה"
  std::string link;            // "קישור"
};

struct FeedDocument {
  std::int64_t intervalMinutes = 0;  // "מרווח_דקות"
  std::vector<FeedAd> ads;           // "פרסומות"
  std::optional<FeedUpdate> update;  // "עדכון"
};

// The body as a feed document, or "ads json: " and the decoder's reason.
[[nodiscard]] tamrivo::Result<FeedDocument> decodeFeed(std::string_view body);

}  // namespace feed
