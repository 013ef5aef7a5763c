/*
 * Turns the feed records into JSON by handing each one to the shared field writer.
 */
#include "feed/records.h"

#include "common/record_json.h"

namespace feed {

void to_json(nlohmann::json& j, const Item& item) { tamrivo::json::writeFields(j, item); }
void to_json(nlohmann::json& j, const Update& update) { tamrivo::json::writeFields(j, update); }
void to_json(nlohmann::json& j, const Config& config) { tamrivo::json::writeFields(j, config); }

}  // namespace feed
