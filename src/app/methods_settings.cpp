// Bound methods over the settings and the city table. Each reads the settings
// afresh, so a city change applies to the very next call.

#include "app/app.h"
#include "app/binding.h"
#include "common/error_codes.h"

namespace app {

namespace cities = hebdate::cities;

Result<store::Settings> App::GetSettings() { return currentSettings(); }

Status App::SaveSettings(store::Settings settings) {
  auto st = requireStore();
  if (!st) return std::unexpected(st.error());
  if (auto saved = (*st)->SaveSettings(settings); !saved) return saved;
  applyDesktopSettings(settings, true);
  return {};
}

std::vector<cities::City> App::ListCities() { return cities::All(); }

cities::City App::GetCity() {
  // A store that cannot be read answers Jerusalem, as an unknown city does.
  if (auto s = currentSettings())
    if (auto c = cities::Get(s->cityId)) return *c;
  return *cities::Get("jerusalem");
}

Status App::SetCity(std::string id) {
  if (!cities::Get(id)) return tamrivo::Fail("unknown city", tamrivo::codes::kUnknownCity);
  auto st = requireStore();
  if (!st) return std::unexpected(st.error());
  // One key, one statement: a settings save running at the same time keeps
  // every other value it wrote. The id is kept as typed; every lookup
  // normalises it again.
  return (*st)->SaveCity(id);
}

void registerSettingsMethods(MethodTable& t) {
  t.add("GetSettings", &App::GetSettings);
  t.add("SaveSettings", &App::SaveSettings, {"settings"});
  t.add("ListCities", &App::ListCities);
  t.add("GetCity", &App::GetCity);
  t.add("SetCity", &App::SetCity, {"id"});
}

}  // namespace app
