#include "store/reminder.h"

#include <nlohmann/json.hpp>

#include "common/json_fields.h"

namespace store {

void to_json(nlohmann::json& j, const Reminder& r) {
  j = nlohmann::json{{"id", r.id},         {"noteId", r.noteId},   {"title", r.title},
                     {"fireAt", r.fireAt}, {"hy", r.hy},           {"hm", r.hm},
                     {"hd", r.hd},         {"enabled", r.enabled}, {"fired", r.fired},
                     {"sound", r.sound},   {"createdAt", r.createdAt}};
}

void from_json(const nlohmann::json& j, Reminder& r) {
  using tamrivo::json::field;
  r = Reminder{};
  field(j, "id", r.id);
  field(j, "noteId", r.noteId);
  field(j, "title", r.title);
  field(j, "fireAt", r.fireAt);
  field(j, "hy", r.hy);
  field(j, "hm", r.hm);
  field(j, "hd", r.hd);
  field(j, "enabled", r.enabled);
  field(j, "fired", r.fired);
  field(j, "sound", r.sound);
  field(j, "createdAt", r.createdAt);
}

}  // namespace store
