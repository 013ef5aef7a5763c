// Bound methods over the anniversaries of the store.

#include "app/anniversary_days.h"
#include "app/app.h"
#include "app/binding.h"

namespace app {
namespace {

// Checked first, so a bad kind, rule or date stores nothing.
Result<store::Anniversary> upsertAnniversary(store::Store& st, store::Anniversary a) {
  auto checked = checkedAnniversary(std::move(a));
  if (!checked) return std::unexpected(checked.error());
  // Stores the value the check returned; `a` was moved into the check and must not be used here.
  return st.UpsertAnniversary(*checked);
}

Result<std::vector<AnniversaryDate>> anniversaryDates(store::Store& st, std::int64_t id,
                                                      std::int64_t fromHy, std::int64_t toHy) {
  // The lookup comes first, so an id that cannot be read returns the store's error before any date
  // is worked out.
  auto a = st.GetAnniversary(id);
  if (!a) return std::unexpected(a.error());
  return datesKept(*a, fromHy, toHy);
}

}  // namespace

Result<hebdate::JewishDate> App::HebrewDateOfEvent(std::int64_t gy, std::int64_t gm,
                                                   std::int64_t gd, bool afterSunset) {
  return hebdate::hebrewDateOfEvent(gy, gm, gd, afterSunset);
}

void registerAnniversaryMethods(MethodTable& t) {
  // Functions given to addStore here are Store members or take the Store first; the names cover
  // only the arguments after it, so anniversaryDates lists three for its four parameters.
  t.addStore("UpsertAnniversary", &upsertAnniversary, {"anniversary"});
  t.addStore("DeleteAnniversary", &store::Store::DeleteAnniversary, {"id"});
  t.addStore("ListAnniversaries", &store::Store::ListAnniversaries);
  t.addStore("AnniversaryDates", &anniversaryDates, {"id", "fromHy", "toHy"});
  // Bound with plain add: the conversion uses its arguments alone and needs no store.
  t.add("HebrewDateOfEvent", &App::HebrewDateOfEvent, {"gy", "gm", "gd", "afterSunset"});
}

}  // namespace app
