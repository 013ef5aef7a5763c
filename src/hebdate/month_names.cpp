// Month headers with niqqud, as every view prints them.

#include "hebdate/dates.h"

namespace hebdate {

namespace {

// Months 1 (Nisan) to 11 (Shvat); Adar depends on the year.
constexpr const char* kMonthNames[] = {
    "נִיסָן", "אִיָיר", "סִיוָן", "תַּמּוּז", "אָב", "אֱלוּל", "תִשְׁרֵי", "חֶשְׁוָן", "כִּסְלֵו", "טֵבֵת", "שְׁבָט",
};
constexpr const char* kAdar = "אַדָר";
constexpr const char* kAdarI = "אַדָר א׳";
constexpr const char* kAdarII = "אַדָר ב׳";

}  // namespace

std::string hebrewMonthName(std::int64_t year, std::int64_t month) {
  const bool leap = isLeapYear(year);
  if (month == 14) month = 1;
  if (month == 13 && !leap) month = 12;
  if (month < 1 || month > 13) return {};
  if (month == 13) return kAdarII;
  if (month == 12) return leap ? kAdarI : kAdar;
  return kMonthNames[month - 1];
}

}  // namespace hebdate
