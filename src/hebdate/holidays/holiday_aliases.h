#pragma once

// The names people search holidays by, beside the calendar's own names.

#include <span>
#include <string_view>

#include "hebdate/holidays/holidays.h"

namespace hebdate::observance {

// What an alias finds: the holidays of one base name, of one kind, or whose
// unpointed Hebrew name contains a text.
enum class AliasTarget { Id, Kind, HebrewName };

// Where an alias holds: Simchat Torah is Shmini Atzeret's day only in Israel.
enum class AliasPlace { Everywhere, InIsrael };

struct HolidayAlias {
  std::string_view spelling;
  AliasTarget target;
  std::string_view value;
  AliasPlace place = AliasPlace::Everywhere;
};

std::span<const HolidayAlias> holidayAliases();

// The holiday is what the alias names, in the given list.
bool aliasFinds(const HolidayAlias& alias, const Holiday& holiday, bool inIsrael);

}  // namespace hebdate::observance
