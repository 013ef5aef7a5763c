/*
 * Supplies the two sets of default settings and hands JSON conversion to the field lists in the
 * header, so a new field is listed there.
 */
#include "store/settings.h"

#include "common/record_json.h"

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

// Built on StoreDefaults, so a default changed there changes here too, except theme and
// defaultView.
Settings BuiltinDefaults() {
  Settings s = StoreDefaults();
  s.theme = "light";
  s.defaultView = "";
  return s;
}

void to_json(nlohmann::json& j, const CustomPlace& p) { tamrivo::json::writeFields(j, p); }
void from_json(const nlohmann::json& j, CustomPlace& p) { tamrivo::json::readFields(j, p); }

void to_json(nlohmann::json& j, const Settings& s) { tamrivo::json::writeFields(j, s); }
void from_json(const nlohmann::json& j, Settings& s) { tamrivo::json::readFields(j, s); }

}  // namespace store
