#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "store/meeting.h"
#include "store/note.h"

namespace store {

// One line of the unified search: a note, a meeting or a holiday.
struct SearchHit {
  std::string Kind;  // "note", "meeting" or "holiday"
  std::int64_t ID = 0;
  std::string Title;
  std::string Subtitle;
  std::string Body;
  std::int64_t Hy = 0;
  std::int64_t Hm = 0;
  std::int64_t Hd = 0;
  std::string StartAt;
  std::string EndAt;
  std::string Color;  // a meeting's colour or a holiday's kind
  bool operator==(const SearchHit&) const = default;
};

// `body`, `startAt`, `endAt` and `color` are left out when empty.
void to_json(nlohmann::json& j, const SearchHit& h);

SearchHit hitFromNote(const Note& n);
SearchHit hitFromMeeting(const Meeting& m);

}  // namespace store
