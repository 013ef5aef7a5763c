/*
 * Writes an anniversary mark as JSON through the shared field writer.
 */
#include "hebdate/anniversaries/anniversary_mark.h"

#include "common/record_json.h"

namespace hebdate {

void to_json(nlohmann::json& j, const AnniversaryMark& m) { tamrivo::json::writeFields(j, m); }

}  // namespace hebdate
