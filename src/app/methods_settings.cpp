/*
 * Adds GetSettings and SaveSettings to the method table by name.
 */
#include "app/binding.h"

namespace app {

void registerSettingsMethods(MethodTable& t) {
  t.add("GetSettings", &App::GetSettings);
  t.add("SaveSettings", &App::SaveSettings, {"settings"});
}

}  // namespace app
