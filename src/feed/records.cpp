#include "feed/records.h"

namespace feed {

void to_json(nlohmann::json& j, const Item& item) {
  j = {{"image", item.Image}, {"link", item.Link}, {"title", item.Title}};
}

void to_json(nlohmann::json& j, const Update& update) {
  j = {{"hasUpdate", update.HasUpdate},
       {"clientVersion", update.ClientVersion},
       {"latestVersion", update.LatestVersion},
       {"message", update.Message},
       {"url", update.URL}};
}

void to_json(nlohmann::json& j, const Config& config) {
  nlohmann::json items = nlohmann::json::array();
  for (const auto& item : config.Items) items.push_back(item);
  j = {{"intervalMinutes", config.IntervalMinutes}, {"items", std::move(items)}, {"update", config.Update}};
}

}  // namespace feed
