// Spellings and names in use for the holidays: transliterations in the
// Ashkenazi and Sephardi readings, English names, and Hebrew terms that span
// several holidays. A query found in a spelling finds what the row names.

#include "hebdate/holidays/holiday_aliases.h"

#include "hebdate/hebrew_points.h"

namespace hebdate::observance {

namespace {

using enum AliasTarget;

// One spelling may stand in several rows, and each row is tested by itself. "Simchat Torah" has a
// row for Shmini Atzeret because the event on 23 Tishrei is classed Diaspora-only. "Chol HaMoed"
// needs two rows because the name of 21 Tishrei holds the words for Hoshana Raba and not the
// abbreviation that the other intermediate days carry. An Id value has to be a base name without
// numeral or suffix, such as "Pesach" for "Pesach III (CH''M)".
constexpr HolidayAlias kAliases[] = {
    {"Hanukkah", Id, "Chanukah"},
    {"Hanukah", Id, "Chanukah"},
    {"Chanuka", Id, "Chanukah"},
    {"Chanukkah", Id, "Chanukah"},
    {"Passover", Id, "Pesach"},
    {"Pesah", Id, "Pesach"},
    {"Shavuos", Id, "Shavuot"},
    {"Shavuoth", Id, "Shavuot"},
    {"Pentecost", Id, "Shavuot"},
    {"Sukkos", Id, "Sukkot"},
    {"Succot", Id, "Sukkot"},
    {"Succoth", Id, "Sukkot"},
    {"Tabernacles", Id, "Sukkot"},
    {"Simchas Torah", Id, "Simchat Torah"},
    {"Simhat Torah", Id, "Simchat Torah"},
    {"Simchat Torah", Id, "Shmini Atzeret", AliasPlace::InIsrael},
    {"Simchas Torah", Id, "Shmini Atzeret", AliasPlace::InIsrael},
    {"שמחת תורה", Id, "Shmini Atzeret", AliasPlace::InIsrael},
    {"Shemini Atzeret", Id, "Shmini Atzeret"},
    {"Shemini Atzeres", Id, "Shmini Atzeret"},
    {"Shmini Atzeres", Id, "Shmini Atzeret"},
    {"Yom HaAtzmaut", Id, "Yom HaAtzma'ut"},
    {"Independence Day", Id, "Yom HaAtzma'ut"},
    {"Memorial Day", Id, "Yom HaZikaron"},
    {"Holocaust Remembrance Day", Id, "Yom HaShoah"},
    {"Holocaust Day", Id, "Yom HaShoah"},
    {"Jerusalem Day", Id, "Yom Yerushalayim"},
    {"Tisha B'Av", Id, "Tish'a B'Av"},
    {"Tisha BeAv", Id, "Tish'a B'Av"},
    {"Tishah B'Av", Id, "Tish'a B'Av"},
    {"9 Av", Id, "Tish'a B'Av"},
    {"Ninth of Av", Id, "Tish'a B'Av"},
    {"ט׳ באב", Id, "Tish'a B'Av"},
    {"Rosh Hashanah", Id, "Rosh Hashana"},
    {"Rosh HaShana", Id, "Rosh Hashana"},
    {"New Year", Id, "Rosh Hashana"},
    {"Jewish New Year", Id, "Rosh Hashana"},
    {"Lag B'Omer", Id, "Lag BaOmer"},
    {"Lag LaOmer", Id, "Lag BaOmer"},
    {"Tu B'Shevat", Id, "Tu BiShvat"},
    {"Tu BiShevat", Id, "Tu BiShvat"},
    {"Tu B'Shvat", Id, "Tu BiShvat"},
    {"Fast of Esther", Id, "Ta'anit Esther"},
    {"Taanis Esther", Id, "Ta'anit Esther"},
    {"Fast of Gedaliah", Id, "Tzom Gedaliah"},
    {"Fast of Gedalia", Id, "Tzom Gedaliah"},
    {"Tzom Gedalia", Id, "Tzom Gedaliah"},
    {"Tzom Gedalyah", Id, "Tzom Gedaliah"},
    {"Fast of Tammuz", Id, "Tzom Tammuz"},
    {"Shiva Asar B'Tammuz", Id, "Tzom Tammuz"},
    {"Tenth of Tevet", Id, "Asara B'Tevet"},
    {"Yom Kipur", Id, "Yom Kippur"},
    {"Day of Atonement", Id, "Yom Kippur"},
    {"ערב", Kind, "erev"},
    {"Erev", Kind, "erev"},
    {"Eve", Kind, "erev"},
    {"חול המועד", HebrewName, "חוה״מ"},
    {"חול המועד", HebrewName, "הושענא רבה"},
    {"Chol HaMoed", HebrewName, "חוה״מ"},
    {"Chol HaMoed", HebrewName, "הושענא רבה"},
    {"Chol Hamoed", HebrewName, "חוה״מ"},
};

}  // namespace

// The table has static storage, so the span and the views in its rows stay valid for the whole
// run.
std::span<const HolidayAlias> holidayAliases() { return kAliases; }

// Tests one row against one holiday; matching the user's query with the spelling is left to the
// caller. The place is checked first, so an Israel-only row finds nothing in a Diaspora list.
bool aliasFinds(const HolidayAlias& alias, const Holiday& holiday, bool inIsrael) {
  if (alias.place == AliasPlace::InIsrael && !inIsrael) return false;
  switch (alias.target) {
    case Id:
      // Ids and kinds must be equal in full and in letter case, so "Pesach" does not also find
      // "Pesach Sheni".
      return holiday.id == alias.value;
    case Kind:
      return holiday.kind == alias.value;
    case HebrewName:
      // The points are stripped from the holiday's name because the table's values are written
      // without them; a pointed value here would not match.
      return withoutHebrewPoints(holiday.name).find(alias.value) != std::string::npos;
  }
  // Each enumerator returns above, so this is reached only by a target value outside the enum.
  return false;
}

}  // namespace hebdate::observance
