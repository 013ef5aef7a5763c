#pragma once

// The yearly return of a Hebrew date: the days a birthday or a yahrzeit is
// kept in a given year, by the rules people keep for months of changing
// length and for Adar in leap years.

#include <cstdint>
#include <string_view>
#include <vector>

#include "hebdate/dates.h"

namespace hebdate {

enum class AnniversaryKind { Yahrzeit, Birthday, Other };

// The one choice customs differ on: an original in Adar of a common year,
// observed in a leap year. KindRule keeps the kind's own rule (a yahrzeit in
// Adar I, a birthday in Adar II); Both lists both days.
enum class AdarChoice { KindRule, First, Second, Both };

struct AnniversaryRule {
  AnniversaryKind kind = AnniversaryKind::Other;
  AdarChoice adar = AdarChoice::KindRule;
  JewishDate original;  // normalised
};

// "yahrzeit", "birthday", "other"; anything else fails with the text given.
[[nodiscard]] Result<AnniversaryKind> parseAnniversaryKind(std::string_view text);
// "", "first", "second", "both".
[[nodiscard]] Result<AdarChoice> parseAdarChoice(std::string_view text);

// Whether the Adar choice changes anything for this original: an Adar of a
// common year, which has a leap year to be observed in.
bool adarChoiceApplies(const JewishDate& original);

// The days kept in Hebrew year `year` (one, or two for Both), earliest first.
// `year` and the original's year must be valid Hebrew years.
std::vector<JewishDate> observedIn(const AnniversaryRule& rule, std::int64_t year);

// The Hebrew date of an event on a civil day; after sunset it is the next
// Hebrew day.
[[nodiscard]] Result<JewishDate> hebrewDateOfEvent(std::int64_t gy, std::int64_t gm,
                                                   std::int64_t gd, bool afterSunset);

}  // namespace hebdate
