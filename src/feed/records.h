#pragma once

// What the page receives from the feed: English keys, absolute URLs, and the
// rules for missing values already applied.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "common/record_fields.h"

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

constexpr auto fieldsOf(std::type_identity<Item>) {
  using tamrivo::fields::key;
  return tamrivo::fields::record("Item", key("image", &Item::image), key("link", &Item::link),
                                 key("title", &Item::title));
}

constexpr auto fieldsOf(std::type_identity<Update>) {
  using tamrivo::fields::key;
  using U = Update;
  return tamrivo::fields::record(
      "Update", key("hasUpdate", &U::hasUpdate), key("clientVersion", &U::clientVersion),
      key("latestVersion", &U::latestVersion), key("message", &U::message), key("url", &U::url));
}

constexpr auto fieldsOf(std::type_identity<Config>) {
  using tamrivo::fields::key;
  using C = Config;
  return tamrivo::fields::record("Config", key("intervalMinutes", &C::intervalMinutes),
                                 key("items", &C::items), key("update", &C::update));
}

void to_json(nlohmann::json& j, const Item& item);
void to_json(nlohmann::json& j, const Update& update);
void to_json(nlohmann::json& j, const Config& config);

}  // namespace feed
