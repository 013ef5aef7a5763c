#include "store/reminder.h"

#include <nlohmann/json.hpp>

#include "common/json_fields.h"

namespace store {

void to_json(nlohmann::json& j, const Reminder& r) {
  j = nlohmann::json{{"id", r.ID},         {"noteId", r.NoteID},   {"title", r.Title},
                     {"fireAt", r.FireAt}, {"hy", r.Hy},           {"hm", r.Hm},
                     {"hd", r.Hd},         {"enabled", r.Enabled}, {"fired", r.Fired},
                     {"sound", r.Sound},   {"createdAt", r.CreatedAt}};
}

void from_json(const nlohmann::json& j, Reminder& r) {
  using tamrivo::json::field;
  r = Reminder{};
  field(j, "id", r.ID);
  field(j, "noteId", r.NoteID);
  field(j, "title", r.Title);
  field(j, "fireAt", r.FireAt);
  field(j, "hy", r.Hy);
  field(j, "hm", r.Hm);
  field(j, "hd", r.Hd);
  field(j, "enabled", r.Enabled);
  field(j, "fired", r.Fired);
  field(j, "sound", r.Sound);
  field(j, "createdAt", r.CreatedAt);
}

}  // namespace store
