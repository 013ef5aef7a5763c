/*
 * Turns a Note into JSON and back through the shared field helpers.
 */
#include "store/note.h"

#include "common/record_json.h"

namespace store {

void to_json(nlohmann::json& j, const Note& n) { tamrivo::json::writeFields(j, n); }
void from_json(const nlohmann::json& j, Note& n) { tamrivo::json::readFields(j, n); }

}  // namespace store
