// The built-in cities, in English alphabetical order as they were collected.
// Identifiers and regions are derived from these rows, and the table is
// sorted for display when it is built.

#include "hebdate/cities/city_rows.h"

namespace hebdate::cities {

// Each row holds the Hebrew name, English name, latitude, longitude, time zone and country code.
// North and east are positive, so Buenos Aires has two negative coordinates. The English name also
// decides the identifier: respelling "Tel Aviv" would change "tel-aviv", and Get would no longer
// find the city under the old one. If two names give the same identifier, buildTable keeps only
// the upper row.
std::span<const CityRow> builtInRows() {
  // The last two columns decide the region. IL gives israel whatever the zone; otherwise the
  // zone's prefix counts, so Istanbul, with "Europe/Istanbul", is listed under europe and Dubai
  // under asia. A prefix regionFor does not test, such as "Atlantic/", would also land in asia. A
  // zone need not carry the city's own name: Miami uses "America/New_York" and Antwerp
  // "Europe/Brussels". The Hebrew name sets the place within a region.
  static constexpr CityRow kRows[] = {
      {"עפולה", "Afula", 32.6091, 35.2892, "Asia/Jerusalem", "IL"},
      {"אמסטרדם", "Amsterdam", 52.37403, 4.88969, "Europe/Amsterdam", "NL"},
      {"אנטוורפן", "Antwerp", 51.2211, 4.4051, "Europe/Brussels", "BE"},
      {"אשדוד", "Ashdod", 31.79213, 34.64966, "Asia/Jerusalem", "IL"},
      {"אשקלון", "Ashkelon", 31.66926, 34.57149, "Asia/Jerusalem", "IL"},
      {"בנגקוק", "Bangkok", 13.75398, 100.50144, "Asia/Bangkok", "TH"},
      {"באר שבע", "Beer Sheva", 31.25181, 34.7913, "Asia/Jerusalem", "IL"},
      {"ברלין", "Berlin", 52.52437, 13.41053, "Europe/Berlin", "DE"},
      {"בית שמש", "Bet Shemesh", 31.73072, 34.99293, "Asia/Jerusalem", "IL"},
      {"בני ברק", "Bnei Brak", 32.08074, 34.8338, "Asia/Jerusalem", "IL"},
      {"בודפשט", "Budapest", 47.49801, 19.03991, "Europe/Budapest", "HU"},
      {"בואנוס איירס", "Buenos Aires", -34.61315, -58.37723, "America/Argentina/Buenos_Aires",
       "AR"},
      {"שיקגו", "Chicago", 41.85003, -87.65005, "America/Chicago", "US"},
      {"דימונה", "Dimona", 31.07079, 35.03269, "Asia/Jerusalem", "IL"},
      {"דובאי", "Dubai", 25.2048, 55.2708, "Asia/Dubai", "AE"},
      {"אילת", "Eilat", 29.55805, 34.94821, "Asia/Jerusalem", "IL"},
      {"חדרה", "Hadera", 32.44192, 34.9039, "Asia/Jerusalem", "IL"},
      {"חיפה", "Haifa", 32.81841, 34.9885, "Asia/Jerusalem", "IL"},
      {"הרצליה", "Herzliya", 32.16627, 34.82536, "Asia/Jerusalem", "IL"},
      {"חולון", "Holon", 32.01034, 34.77918, "Asia/Jerusalem", "IL"},
      {"הונג קונג", "Hong Kong", 22.27832, 114.17469, "Asia/Hong_Kong", "HK"},
      {"איסטנבול", "Istanbul", 41.01384, 28.94966, "Europe/Istanbul", "TR"},
      {"ירושלים", "Jerusalem", 31.76904, 35.21633, "Asia/Jerusalem", "IL"},
      {"יוהנסבורג", "Johannesburg", -26.20227, 28.04363, "Africa/Johannesburg", "ZA"},
      {"כפר סבא", "Kfar Saba", 32.175, 34.90694, "Asia/Jerusalem", "IL"},
      {"קריית שמונה", "Kiryat Shmona", 33.2079, 35.5702, "Asia/Jerusalem", "IL"},
      {"לונדון", "London", 51.50853, -0.12574, "Europe/London", "GB"},
      {"לוס אנג׳לס", "Los Angeles", 34.05223, -118.24368, "America/Los_Angeles", "US"},
      {"מלבורן", "Melbourne", -37.814, 144.96332, "Australia/Melbourne", "AU"},
      {"מקסיקו סיטי", "Mexico City", 19.42847, -99.12766, "America/Mexico_City", "MX"},
      {"מיאמי", "Miami", 25.77427, -80.19366, "America/New_York", "US"},
      {"מודיעין", "Modiin", 31.89825, 35.01051, "Asia/Jerusalem", "IL"},
      {"מונטריאול", "Montreal", 45.50884, -73.58781, "America/Toronto", "CA"},
      {"מוסקבה", "Moscow", 55.75222, 37.61556, "Europe/Moscow", "RU"},
      {"נצרת", "Nazareth", 32.69925, 35.30483, "Asia/Jerusalem", "IL"},
      {"נתניה", "Netanya", 32.33291, 34.85992, "Asia/Jerusalem", "IL"},
      {"ניו יורק", "New York", 40.71427, -74.00597, "America/New_York", "US"},
      {"פריז", "Paris", 48.85341, 2.3488, "Europe/Paris", "FR"},
      {"פתח תקווה", "Petah Tikva", 32.087, 34.888, "Asia/Jerusalem", "IL"},
      {"רעננה", "Ra'anana", 32.1836, 34.87386, "Asia/Jerusalem", "IL"},
      {"ראשון לציון", "Rishon LeZion", 31.973, 34.7925, "Asia/Jerusalem", "IL"},
      {"צפת", "Safed", 32.96465, 35.496, "Asia/Jerusalem", "IL"},
      {"סאו פאולו", "Sao Paulo", -23.5475, -46.63611, "America/Sao_Paulo", "BR"},
      {"סידני", "Sydney", -33.86785, 151.20732, "Australia/Sydney", "AU"},
      {"תל אביב", "Tel Aviv", 32.08088, 34.78057, "Asia/Jerusalem", "IL"},
      {"טבריה", "Tiberias", 32.79221, 35.53124, "Asia/Jerusalem", "IL"},
      {"טורונטו", "Toronto", 43.70011, -79.4163, "America/Toronto", "CA"},
      {"וינה", "Vienna", 48.20849, 16.37208, "Europe/Vienna", "AT"},
  };
  // The span refers to the array without copying it, so the array has to be static; a plain local
  // would be gone once the function returned. The length comes from the array type, so a new row
  // needs no count changed here.
  return kRows;
}

}  // namespace hebdate::cities
