#include "store/search_hit.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace store {

void to_json(nlohmann::json& j, const SearchHit& h) {
  j = nlohmann::json{{"kind", h.Kind}, {"id", h.ID}, {"title", h.Title},
                     {"subtitle", h.Subtitle}, {"hy", h.Hy}, {"hm", h.Hm}, {"hd", h.Hd}};
  auto optional = [&](const char* key, const std::string& v) {
    if (!v.empty()) j[key] = v;
  };
  optional("body", h.Body);
  optional("startAt", h.StartAt);
  optional("endAt", h.EndAt);
  optional("color", h.Color);
}

SearchHit hitFromNote(const Note& n) {
  // A note without title shows its body first; one without either, the word "note".
  std::string title = !n.Title.empty() ? n.Title : !n.Body.empty() ? n.Body : "פתק";
  return SearchHit{.Kind = "note",
                   .ID = n.ID,
                   .Title = std::move(title),
                   .Subtitle = fmt::format("{}/{}/{}", n.Hd, n.Hm, n.Hy),
                   .Body = n.Body,
                   .Hy = n.Hy,
                   .Hm = n.Hm,
                   .Hd = n.Hd};
}

SearchHit hitFromMeeting(const Meeting& m) {
  return SearchHit{.Kind = "meeting",
                   .ID = m.ID,
                   .Title = m.Title,
                   .Subtitle = m.StartAt,
                   .Body = m.Body,
                   .StartAt = m.StartAt,
                   .EndAt = m.EndAt,
                   .Color = m.Color};
}

}  // namespace store
