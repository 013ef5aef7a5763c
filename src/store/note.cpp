#include "store/note.h"

#include <nlohmann/json.hpp>

#include "common/json_fields.h"

namespace store {

void to_json(nlohmann::json& j, const Note& n) {
  j = nlohmann::json{{"id", n.id},       {"hy", n.hy},       {"hm", n.hm},
                     {"hd", n.hd},       {"gy", n.gy},       {"gm", n.gm},
                     {"gd", n.gd},       {"title", n.title}, {"body", n.body},
                     {"createdAt", n.createdAt}, {"updatedAt", n.updatedAt}};
}

void from_json(const nlohmann::json& j, Note& n) {
  using tamrivo::json::field;
  n = Note{};
  field(j, "id", n.id);
  field(j, "hy", n.hy);
  field(j, "hm", n.hm);
  field(j, "hd", n.hd);
  field(j, "gy", n.gy);
  field(j, "gm", n.gm);
  field(j, "gd", n.gd);
  field(j, "title", n.title);
  field(j, "body", n.body);
  field(j, "createdAt", n.createdAt);
  field(j, "updatedAt", n.updatedAt);
}

}  // namespace store
