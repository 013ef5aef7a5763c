// Today's Hebrew date: the civil date in a zone, changing at local midnight.

#include <date/tz.h>

#include "hebdate/dates.h"

namespace hebdate {

namespace {

const date::time_zone* localZone() {
  try {
    return date::current_zone();
  } catch (const std::exception&) {
    // No local zone configured (e.g. a bare container): UTC is the local time.
  }
  try {
    return date::locate_zone("Etc/UTC");
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace

const date::time_zone* loadTZ(std::string_view name) {
  if (name.empty()) return localZone();
  try {
    return date::locate_zone(name);
  } catch (const std::exception&) {
    return localZone();
  }
}

bool knownZone(std::string_view name) {
  if (name.empty()) return false;
  try {
    return date::locate_zone(name) != nullptr;
  } catch (const std::exception&) {
    return false;
  }
}

Result<JewishDate> JewishDateAt(std::string_view zoneName,
                                std::chrono::system_clock::time_point instant) {
  const auto seconds = std::chrono::floor<std::chrono::seconds>(instant);
  date::local_seconds local{seconds.time_since_epoch()};
  if (const date::time_zone* zone = loadTZ(zoneName)) local = zone->to_local(seconds);
  const date::year_month_day ymd{std::chrono::floor<date::days>(local)};
  return GregorianToJewish(static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                           static_cast<unsigned>(ymd.day()));
}

Result<JewishDate> TodayJewish(std::string_view zoneName) {
  return JewishDateAt(zoneName, std::chrono::system_clock::now());
}

}  // namespace hebdate
