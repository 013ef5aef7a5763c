#pragma once

// When the reminder of an anniversary falls due: a yahrzeit's on the evening
// before the day, at the place's sunset, when the memorial candle is lit;
// any other at 09:00 of the day; each `remindDaysBefore` days ahead.

#include <chrono>
#include <string>
#include <vector>

#include "hebdate/hebdate.h"
#include "store/anniversary.h"

namespace app {

// The reminder of the day kept on fixed day `kept`.
std::chrono::sys_seconds reminderInstant(const store::Anniversary& a, std::int64_t kept,
                                         const hebdate::ViewSettings& view);

struct DueAnniversary {
  store::Anniversary anniversary;
  hebdate::JewishDate kept;
  std::string keptKey;  // "hy-hm-hd", as the store marks it reminded
};

// The reminders due at `now` and not yet given, for days kept that have not
// passed: one started late still reminds of a day still to come.
std::vector<DueAnniversary> dueAnniversaries(const std::vector<store::Anniversary>& all,
                                             const hebdate::ViewSettings& view,
                                             std::chrono::sys_seconds now);

}  // namespace app
