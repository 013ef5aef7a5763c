#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "store/meeting.h"
#include "store/note.h"

namespace store {

// One line of the unified search: a note, a meeting or a holiday.
struct SearchHit {
  std::string kind;  // "note", "meeting" or "holiday"
  std::int64_t id = 0;
  std::string title;
  std::string subtitle;
  std::string body;
  std::int64_t hy = 0;
  std::int64_t hm = 0;
  std::int64_t hd = 0;
  std::string startAt;
  std::string endAt;
  std::string color;  // a meeting's colour or a holiday's kind
  bool operator==(const SearchHit&) const = default;
};

// `body`, `startAt`, `endAt` and `color` are left out when empty.
void to_json(nlohmann::json& j, const SearchHit& h);

SearchHit hitFromNote(const Note& n);
SearchHit hitFromMeeting(const Meeting& m);

}  // namespace store
