// JSON form of the date records: {"year", "month", "day"}.

#include <nlohmann/json.hpp>

#include "common/json_fields.h"
#include "common/json_object.h"
#include "hebdate/dates.h"

namespace hebdate {

namespace {

// Works for any record with year, month and day fields, so the Hebrew and the Gregorian date share
// one JSON shape and differ only in their C++ type.
template <class Date>
void writeDate(nlohmann::json& j, const Date& d) {
  tamrivo::json::ObjectWriter(j).add("year", d.year).add("month", d.month).add("day", d.day);
}

template <class Date>
void readDate(const nlohmann::json& j, Date& d) {
  tamrivo::json::field(j, "year", d.year);
  tamrivo::json::field(j, "month", d.month);
  tamrivo::json::field(j, "day", d.day);
}

}  // namespace

void to_json(nlohmann::json& j, const JewishDate& d) { writeDate(j, d); }
void from_json(const nlohmann::json& j, JewishDate& d) { readDate(j, d); }
void to_json(nlohmann::json& j, const GregorianDate& d) { writeDate(j, d); }
void from_json(const nlohmann::json& j, GregorianDate& d) { readDate(j, d); }
// A month step has no day, so writeDate, which reads d.day, would not compile for it; the two-key
// object is built here instead.
void to_json(nlohmann::json& j, const YearMonth& d) {
  j = nlohmann::json{{"year", d.year}, {"month", d.month}};
}

}  // namespace hebdate
