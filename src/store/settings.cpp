#include "store/settings.h"

#include <nlohmann/json.hpp>

#include "common/json_fields.h"

namespace store {

Settings StoreDefaults() {
  return Settings{.language = "he",
                  .theme = "dark",
                  .inIsrael = true,
                  .cityId = "jerusalem",
                  .candleMin = 0,
                  .soundOn = true,
                  .shabbatAlert = false,
                  .defaultView = "month"};
}

Settings BuiltinDefaults() {
  Settings s = StoreDefaults();
  s.theme = "light";
  s.defaultView = "";
  return s;
}

void to_json(nlohmann::json& j, const Settings& s) {
  j = nlohmann::json{{"language", s.language},   {"theme", s.theme},
                     {"inIsrael", s.inIsrael},   {"cityId", s.cityId},
                     {"candleMin", s.candleMin}, {"soundOn", s.soundOn},
                     {"shabbatAlert", s.shabbatAlert}, {"defaultView", s.defaultView}};
}

void from_json(const nlohmann::json& j, Settings& s) {
  using tamrivo::json::field;
  s = Settings{};
  field(j, "language", s.language);
  field(j, "theme", s.theme);
  field(j, "inIsrael", s.inIsrael);
  field(j, "cityId", s.cityId);
  field(j, "candleMin", s.candleMin);
  field(j, "soundOn", s.soundOn);
  field(j, "shabbatAlert", s.shabbatAlert);
  field(j, "defaultView", s.defaultView);
}

}  // namespace store
