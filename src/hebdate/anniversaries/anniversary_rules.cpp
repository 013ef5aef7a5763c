/*
 * Finds the day or days in a Hebrew year on which an earlier date is observed. observedIn settles
 * an explicit Adar choice first; otherwise yahrzeitIn or birthdayIn gives a fixed day number,
 * which is converted back to a Hebrew date. The parsers produce the enums a rule holds, and
 * hebrewDateOfEvent turns a civil date into a Hebrew one.
 */
#include "hebdate/anniversaries/anniversary_rules.h"

#include <fmt/format.h>

#include "common/error_codes.h"

namespace hebdate {
namespace {

constexpr std::int64_t kCheshvan = 8, kKislev = 9, kTevet = 10, kShevat = 11, kAdar = 12,
                       kAdarII = 13;

std::int64_t lastMonthOf(std::int64_t year) { return isLeapYear(year) ? kAdarII : kAdar; }

// Counted from the month's first day, so a 30th the month lacks that year is
// the next month's first.
std::int64_t dayOfMonth(std::int64_t year, std::int64_t month, std::int64_t day) {
  // The result is dereferenced untested, so callers must pass a valid year and a month that year
  // has.
  return *fixedFromJewish(year, month, 1) + day - 1;
}

std::int64_t yahrzeitIn(const JewishDate& o, std::int64_t year) {
  // A 30th of Cheshvan or Kislev whose first anniversary lacked it is kept on
  // the month's last day ever after, whatever the month's length.
  if (o.month == kCheshvan && o.day == 30 && monthLength(o.year + 1, kCheshvan) == 29)
    return dayOfMonth(year, kKislev, 1) - 1;
  // The day before 1 Tevet is 29 or 30 Kislev, whichever ends the month that year.
  if (o.month == kKislev && o.day == 30 && monthLength(o.year + 1, kKislev) == 29)
    return dayOfMonth(year, kTevet, 1) - 1;
  if (o.month == kAdarII) return dayOfMonth(year, lastMonthOf(year), o.day);
  if (o.month == kAdar && o.day == 30 && !isLeapYear(year)) return dayOfMonth(year, kShevat, 30);
  return dayOfMonth(year, o.month, o.day);
}

std::int64_t birthdayIn(const JewishDate& o, std::int64_t year) {
  if (o.month == lastMonthOf(o.year)) return dayOfMonth(year, lastMonthOf(year), o.day);
  return dayOfMonth(year, o.month, o.day);
}

}  // namespace

Result<AnniversaryKind> parseAnniversaryKind(std::string_view text) {
  if (text == "yahrzeit") return AnniversaryKind::Yahrzeit;
  if (text == "birthday") return AnniversaryKind::Birthday;
  if (text == "other") return AnniversaryKind::Other;
  return tamrivo::Fail(
      fmt::format("invalid anniversary kind \"{}\" (yahrzeit, birthday or other)", text),
      tamrivo::codes::kInvalidAnniversary);
}

Result<AdarChoice> parseAdarChoice(std::string_view text) {
  // Empty is a valid answer that leaves the kind's own rule in force.
  if (text.empty()) return AdarChoice::KindRule;
  if (text == "first") return AdarChoice::First;
  if (text == "second") return AdarChoice::Second;
  if (text == "both") return AdarChoice::Both;
  return tamrivo::Fail(fmt::format("invalid Adar rule \"{}\" (empty, first, second or both)", text),
                       tamrivo::codes::kInvalidAnniversary);
}

bool adarChoiceApplies(const JewishDate& original) {
  return original.month == kAdar && !isLeapYear(original.year);
}

std::vector<JewishDate> observedIn(const AnniversaryRule& rule, std::int64_t year) {
  const JewishDate& o = rule.original;
  // All three conditions are needed, so even Both yields a single day when `year` is a common
  // year.
  if (rule.adar != AdarChoice::KindRule && adarChoiceApplies(o) && isLeapYear(year)) {
    // Adar of a common year has 29 days, so the day exists in both Adars and neither date can roll
    // over.
    const JewishDate first{year, kAdar, o.day}, second{year, kAdarII, o.day};
    switch (rule.adar) {
      case AdarChoice::First:
        return {first};
      case AdarChoice::Second:
        return {second};
      default:
        return {first, second};
    }
  }
  // Other has no rule of its own and follows the birthday's.
  const bool yahrzeit = rule.kind == AnniversaryKind::Yahrzeit;
  return {jewishFromFixed(yahrzeit ? yahrzeitIn(o, year) : birthdayIn(o, year))};
}

Result<JewishDate> hebrewDateOfEvent(std::int64_t gy, std::int64_t gm, std::int64_t gd,
                                     bool afterSunset) {
  auto fixed = fixedFromGregorian(gy, gm, gd);
  if (!fixed) return std::unexpected(fixed.error());
  // Validated as the day it names, so 31 April is refused rather than counted on.
  if (gregorianFromFixed(*fixed) != GregorianDate{gy, gm, gd})
    return tamrivo::Fail(fmt::format("invalid Gregorian date {}-{}-{}", gy, gm, gd));
  const JewishDate d = jewishFromFixed(*fixed + (afterSunset ? 1 : 0));
  // Checked after the sunset shift, which can cross into a new year: the evening of 29 Elul is
  // already 1 Tishri.
  if (auto y = checkHebrewYear(d.year); !y) return std::unexpected(y.error());
  return d;
}

}  // namespace hebdate
