/*
 * Turns a stored anniversary into the engine's rule, and the rule into calendar days. The rule is
 * rebuilt from the record on every call and nothing is cached. Saving and listing hand a failed
 * rule back as an error, while marking a day skips that record, so one bad row cannot empty a
 * view.
 */
#include "app/anniversary_days.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/error_codes.h"
#include "common/record_json.h"
#include "common/white_space.h"

namespace app {
namespace {

// A listing of more years than anyone looks ahead is refused, so one request
// cannot build an answer of millions of entries.
constexpr std::int64_t kMaxYearsListed = 1000;

}  // namespace

void to_json(nlohmann::json& j, const AnniversaryDate& d) { tamrivo::json::writeFields(j, d); }

// Checks run in order: kind, Adar choice, date, following year. The first failure is returned with
// the engine's own error.
Result<hebdate::AnniversaryRule> ruleOf(const store::Anniversary& a) {
  auto kind = hebdate::parseAnniversaryKind(a.kind);
  if (!kind) return std::unexpected(kind.error());
  auto adar = hebdate::parseAdarChoice(a.adarRule);
  if (!adar) return std::unexpected(adar.error());
  auto date = hebdate::normalizeJewish(a.hy, a.hm, a.hd);
  if (!date) return std::unexpected(date.error());
  // The first anniversary is in the next year, which must be one the engine knows.
  if (auto y = hebdate::checkHebrewYear(a.hy + 1); !y) return std::unexpected(y.error());
  return hebdate::AnniversaryRule{*kind, *adar, *date};
}

Result<store::Anniversary> checkedAnniversary(store::Anniversary a) {
  a.name = std::string(tamrivo::trimSpace(a.name));
  if (a.name.empty())
    return tamrivo::Fail("an anniversary needs a name", tamrivo::codes::kTitleRequired);
  if (a.remindDaysBefore < -1 || a.remindDaysBefore > store::kMaxRemindDaysBefore)
    return tamrivo::Fail(fmt::format("remindDaysBefore must be -1 (none) or 0..{}, not {}",
                                     store::kMaxRemindDaysBefore, a.remindDaysBefore),
                         tamrivo::codes::kInvalidAnniversary);
  auto rule = ruleOf(a);
  if (!rule) return std::unexpected(rule.error());
  // Only the month is taken from the normalised date; year and day stay as given.
  a.hm = rule->original.month;
  return a;
}

Result<std::vector<AnniversaryDate>> datesKept(const store::Anniversary& a, std::int64_t fromHy,
                                               std::int64_t toHy) {
  auto rule = ruleOf(a);
  if (!rule) return std::unexpected(rule.error());
  // An original in 5780 asked for 5775..5783 lists 5781..5783. Clamping comes before the size
  // check, so years cut off here do not count towards the limit.
  fromHy = std::max(fromHy, a.hy + 1);
  // Both ends are included: 5781..6780 differs by 999 and passes as 1000 years, 5781..6781 is
  // refused.
  if (toHy - fromHy >= kMaxYearsListed)
    return tamrivo::Fail(fmt::format("at most {} years are listed at once", kMaxYearsListed),
                         tamrivo::codes::kInvalidAnniversary);
  // A range that ends before the first anniversary is no error: the year check is passed over and
  // the list comes back empty.
  if (auto y = hebdate::checkHebrewYear(toHy); toHy >= fromHy && !y)
    return std::unexpected(y.error());
  std::vector<AnniversaryDate> out;
  for (std::int64_t y = fromHy; y <= toHy; ++y) {
    for (const hebdate::JewishDate& d : hebdate::observedIn(*rule, y)) {
      auto g = hebdate::JewishToGregorian(d.year, d.month, d.day);
      if (!g) return std::unexpected(g.error());
      // The count follows the year asked for: 5783 for an original in 5780 gives 3.
      out.push_back({d.year, d.month, d.day, *g, y - a.hy});
    }
  }
  return out;
}

std::vector<hebdate::AnniversaryMark> marksOn(const std::vector<store::Anniversary>& all,
                                              const hebdate::JewishDate& day) {
  std::vector<hebdate::AnniversaryMark> out;
  for (const auto& a : all) {
    // Same lower bound as in datesKept: the original's own year has no mark.
    if (day.year <= a.hy) continue;
    auto rule = ruleOf(a);
    if (!rule) continue;
    const auto kept = hebdate::observedIn(*rule, day.year);
    if (std::find(kept.begin(), kept.end(), day) != kept.end())
      out.push_back({a.id, a.kind, a.name, day.year - a.hy});
  }
  return out;
}

}  // namespace app
