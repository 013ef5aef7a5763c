#pragma once

// The stored anniversaries read by the engine's rules: the checks a record
// passes before it is stored, and the days each is kept.

#include <cstdint>
#include <string>
#include <vector>

#include "common/result.h"
#include "hebdate/anniversaries/anniversary_mark.h"
#include "hebdate/anniversaries/anniversary_rules.h"
#include "store/anniversary.h"

namespace app {

using tamrivo::Result;

// The record with its date normalised, or why it cannot be stored.
[[nodiscard]] Result<store::Anniversary> checkedAnniversary(store::Anniversary a);
[[nodiscard]] Result<hebdate::AnniversaryRule> ruleOf(const store::Anniversary& a);

// One day an anniversary is kept.
struct AnniversaryDate {
  std::int64_t hy = 0;
  std::int64_t hm = 0;
  std::int64_t hd = 0;
  hebdate::GregorianDate gregorian;
  std::int64_t count = 0;
};

constexpr auto fieldsOf(std::type_identity<AnniversaryDate>) {
  using tamrivo::fields::key;
  using D = AnniversaryDate;
  return tamrivo::fields::record("AnniversaryDate", key("hy", &D::hy), key("hm", &D::hm),
                                 key("hd", &D::hd), key("gregorian", &D::gregorian),
                                 key("count", &D::count));
}

void to_json(nlohmann::json& j, const AnniversaryDate& d);

// The days kept in the Hebrew years from..to after the original's year.
[[nodiscard]] Result<std::vector<AnniversaryDate>> datesKept(const store::Anniversary& a,
                                                             std::int64_t fromHy,
                                                             std::int64_t toHy);

// The anniversaries kept on `day`, in the order given; records the rules
// cannot read are passed over.
std::vector<hebdate::AnniversaryMark> marksOn(const std::vector<store::Anniversary>& all,
                                              const hebdate::JewishDate& day);

}  // namespace app
