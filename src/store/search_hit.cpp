/*
 * Turns stored notes and meetings into the one record the search answers with, and writes that
 * record as JSON from its field list. Fields that a kind does not fill keep their zero or empty
 * defaults.
 */
#include "store/search_hit.h"

#include <fmt/format.h>

#include "common/record_json.h"

namespace store {

void to_json(nlohmann::json& j, const SearchHit& h) { tamrivo::json::writeFields(j, h); }

SearchHit hitFromNote(const Note& n) {
  // A note without title shows its body first; one without either, the word "note".
  std::string title = !n.title.empty() ? n.title : !n.body.empty() ? n.body : "פתק";
  // The subtitle is day/month/year without padding: hd 5, hm 7, hy 5784 gives "5/7/5784".
  return SearchHit{.kind = "note",
                   .id = n.id,
                   .title = std::move(title),
                   .subtitle = fmt::format("{}/{}/{}", n.hd, n.hm, n.hy),
                   .body = n.body,
                   .hy = n.hy,
                   .hm = n.hm,
                   .hd = n.hd};
}

SearchHit hitFromMeeting(const Meeting& m) {
  // An empty title stays empty here, unlike a note's.
  return SearchHit{.kind = "meeting",
                   .id = m.id,
                   .title = m.title,
                   .subtitle = m.startAt,
                   .body = m.body,
                   .startAt = m.startAt,
                   .endAt = m.endAt,
                   .color = m.color};
}

}  // namespace store
