#include "store/note.h"

#include <nlohmann/json.hpp>

#include "common/json_fields.h"

namespace store {

void to_json(nlohmann::json& j, const Note& n) {
  j = nlohmann::json{{"id", n.ID},       {"hy", n.Hy},       {"hm", n.Hm},
                     {"hd", n.Hd},       {"gy", n.Gy},       {"gm", n.Gm},
                     {"gd", n.Gd},       {"title", n.Title}, {"body", n.Body},
                     {"createdAt", n.CreatedAt}, {"updatedAt", n.UpdatedAt}};
}

void from_json(const nlohmann::json& j, Note& n) {
  using tamrivo::json::field;
  n = Note{};
  field(j, "id", n.ID);
  field(j, "hy", n.Hy);
  field(j, "hm", n.Hm);
  field(j, "hd", n.Hd);
  field(j, "gy", n.Gy);
  field(j, "gm", n.Gm);
  field(j, "gd", n.Gd);
  field(j, "title", n.Title);
  field(j, "body", n.Body);
  field(j, "createdAt", n.CreatedAt);
  field(j, "updatedAt", n.UpdatedAt);
}

}  // namespace store
