// JSON form of the date records: {"year", "month", "day"}.

#include "common/record_json.h"
#include "hebdate/dates.h"

namespace hebdate {

void to_json(nlohmann::json& j, const JewishDate& d) { tamrivo::json::writeFields(j, d); }
void from_json(const nlohmann::json& j, JewishDate& d) { tamrivo::json::readFields(j, d); }
void to_json(nlohmann::json& j, const GregorianDate& d) { tamrivo::json::writeFields(j, d); }
void from_json(const nlohmann::json& j, GregorianDate& d) { tamrivo::json::readFields(j, d); }
// YearMonth has no from_json beside it: it is the result of StepMonth and ShiftMonths, so it can
// be written to JSON but not read back through these overloads.
void to_json(nlohmann::json& j, const YearMonth& d) { tamrivo::json::writeFields(j, d); }

}  // namespace hebdate
