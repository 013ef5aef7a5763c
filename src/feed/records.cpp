#include "feed/records.h"

namespace feed {

void to_json(nlohmann::json& j, const Item& item) {
  j = {{"image", item.image}, {"link", item.link}, {"title", item.title}};
}

void to_json(nlohmann::json& j, const Update& update) {
  j = {{"hasUpdate", update.hasUpdate},
       {"clientVersion", update.clientVersion},
       {"latestVersion", update.latestVersion},
       {"message", update.message},
       {"url", update.url}};
}

void to_json(nlohmann::json& j, const Config& config) {
  nlohmann::json items = nlohmann::json::array();
  for (const auto& item : config.items) items.push_back(item);
  j = {{"intervalMinutes", config.intervalMinutes}, {"items", std::move(items)}, {"update", config.update}};
}

}  // namespace feed
