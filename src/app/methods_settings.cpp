// Bound methods over the settings and the city table. Each reads the settings
// afresh, so a city change applies to the very next call.

#include "app/app.h"
#include "app/binding.h"
#include "app/place.h"
#include "common/error_codes.h"

namespace app {

namespace cities = hebdate::cities;

namespace {

// The custom place in the table's own form, so the picker shows it as it
// shows any city.
cities::City customCity(const store::CustomPlace& p) {
  return {.id = std::string(store::kCustomCity),
          .nameHe = p.name,
          .nameEn = p.name,
          .region = cities::regionFor("", p.timezone),
          .lat = p.latitude,
          .lon = p.longitude,
          .timezone = p.timezone};
}

}  // namespace

Result<store::Settings> App::GetSettings() { return currentSettings(); }

Status App::SaveSettings(store::Settings settings) {
  if (auto place = checkPlace(settings); !place) return place;
  auto st = requireStore();
  if (!st) return std::unexpected(st.error());
  if (auto saved = (*st)->SaveSettings(settings); !saved) return saved;
  applyDesktopSettings(settings, true);
  return {};
}

std::vector<cities::City> App::ListCities() { return cities::All(); }

cities::City App::GetCity() {
  // A store that cannot be read answers Jerusalem, as an unknown city does.
  if (auto s = currentSettings()) {
    if (s->cityId == store::kCustomCity && s->location) return customCity(*s->location);
    if (auto c = cities::Get(s->cityId)) return *c;
  }
  return *cities::Get("jerusalem");
}

Status App::SetCity(std::string id) {
  if (!cities::Get(id)) {
    // The custom place is chosen by id only once one is stored.
    auto s = currentSettings();
    bool custom = id == store::kCustomCity && s && s->location;
    if (!custom) return tamrivo::Fail("unknown city", tamrivo::codes::kUnknownCity);
  }
  auto st = requireStore();
  if (!st) return std::unexpected(st.error());
  // One key, one statement: a settings save running at the same time keeps
  // every other value it wrote. The id is kept as typed; every lookup
  // normalises it again.
  return (*st)->SaveCity(id);
}

std::vector<cities::Place> App::SearchPlaces(std::string query) {
  return cities::SearchPlaces(query);
}

void registerSettingsMethods(MethodTable& t) {
  t.add("GetSettings", &App::GetSettings);
  t.add("SaveSettings", &App::SaveSettings, {"settings"});
  t.add("ListCities", &App::ListCities);
  t.add("GetCity", &App::GetCity);
  t.add("SearchPlaces", &App::SearchPlaces, {"query"});
  t.add("SetCity", &App::SetCity, {"id"});
}

}  // namespace app
