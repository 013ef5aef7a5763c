/*
 * Turns a Reminder into JSON and back through the shared field helpers.
 */
#include "store/reminder.h"

#include "common/record_json.h"

namespace store {

void to_json(nlohmann::json& j, const Reminder& r) { tamrivo::json::writeFields(j, r); }
void from_json(const nlohmann::json& j, Reminder& r) { tamrivo::json::readFields(j, r); }

}  // namespace store
