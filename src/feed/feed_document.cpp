/*
 * Decodes the feed's JSON text into a FeedDocument. The helpers report a wrong shape by throwing,
 * and decodeFeed, the one entry point, turns those exceptions and the parser's own into a failed
 * Result.
 */
#include "feed/feed_document.h"

#include <nlohmann/json.hpp>

#include "common/json_fields.h"

namespace feed {

using nlohmann::json;
using tamrivo::json::field;

void from_json(const json& j, FeedAd& ad) {
  field(j, "תמונה", ad.image);
  field(j, "קישור", ad.link);
  field(j, "כותרת", ad.title);
}

void from_json(const json& j, FeedUpdate& update) {
  field(j, "יש_חדש", update.hasNew);
  field(j, "גרסה_נוכחית", update.currentVersion);
  field(j, "גרסה_אחרונה", update.latestVersion);
  field(j, "הודעה", update.message);
  field(j, "קישור", update.link);
}

namespace {

using tamrivo::json::DecodeError;

std::vector<FeedAd> decodeAds(const json& list) {
  if (!list.is_array()) throw DecodeError("expected list, got " + std::string(list.type_name()));
  std::vector<FeedAd> ads;
  for (const auto& entry : list) {
    if (!entry.is_object())
      throw DecodeError("expected object, got " + std::string(entry.type_name()));
    // The entry is appended first and filled in place; if it throws, the whole list is abandoned
    // with it.
    from_json(entry, ads.emplace_back());
  }
  return ads;
}

FeedDocument decodeDocument(const json& j) {
  FeedDocument doc;
  // A body of null is an empty feed, not an error: interval 0, no ads, no update.
  if (j.is_null()) return doc;
  if (!j.is_object()) throw DecodeError("expected object, got " + std::string(j.type_name()));
  field(j, "מרווח_דקות", doc.intervalMinutes);
  if (auto it = j.find("פרסומות"); it != j.end() && !it->is_null()) {
    try {
      doc.ads = decodeAds(*it);
    } catch (const DecodeError& e) {
      // Adds the key to the reason, so a number in place of the list ends up as "ads json:
      // פרסומות: expected list, got number".
      throw DecodeError(std::string("פרסומות: ") + e.what());
    }
  }
  FeedUpdate update;
  // Tested here so that a missing or null key leaves doc.update disengaged, whereas an empty
  // object gives an update holding defaults.
  if (auto it = j.find("עדכון"); it != j.end() && !it->is_null()) {
    field(j, "עדכון", update);
    doc.update = std::move(update);
  }
  return doc;
}

}  // namespace

tamrivo::Result<FeedDocument> decodeFeed(std::string_view body) {
  try {
    return decodeDocument(json::parse(body));
  } catch (const std::exception& e) {
    // nlohmann's parse errors and our own type errors alike.
    return tamrivo::Fail(std::string("ads json: ") + e.what());
  }
}

}  // namespace feed
