#pragma once

// What the page receives from the feed: English keys, absolute URLs, and the
// rules for missing values already applied.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace feed {

// One advertisement: the image (absolute URL), the link (absolute URL or
// empty) and the title (tooltip and alternative text).
struct Item {
  std::string Image;
  std::string Link;
  std::string Title;
};

// Update information; all fields zero when the feed has none.
struct Update {
  bool HasUpdate = false;
  std::string ClientVersion;
  std::string LatestVersion;
  std::string Message;
  std::string URL;
};

struct Config {
  std::int64_t IntervalMinutes = 0;
  // Sent as [] when empty, never null.
  std::vector<Item> Items;
  feed::Update Update;
};

void to_json(nlohmann::json& j, const Item& item);
void to_json(nlohmann::json& j, const Update& update);
void to_json(nlohmann::json& j, const Config& config);

}  // namespace feed
