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
  std::string image;
  std::string link;
  std::string title;
};

// Update information; all fields zero when the feed has none.
struct Update {
  bool hasUpdate = false;
  std::string clientVersion;
  std::string latestVersion;
  std::string message;
  std::string url;
};

struct Config {
  std::int64_t intervalMinutes = 0;
  // Sent as [] when empty, never null.
  std::vector<Item> items;
  feed::Update update;
};

void to_json(nlohmann::json& j, const Item& item);
void to_json(nlohmann::json& j, const Update& update);
void to_json(nlohmann::json& j, const Config& config);

}  // namespace feed
