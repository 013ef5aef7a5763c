/*
 * Turns an Anniversary into JSON and back through the shared field helpers.
 */
#include "store/anniversary.h"

#include "common/record_json.h"

namespace store {

void to_json(nlohmann::json& j, const Anniversary& a) { tamrivo::json::writeFields(j, a); }
void from_json(const nlohmann::json& j, Anniversary& a) { tamrivo::json::readFields(j, a); }

}  // namespace store
