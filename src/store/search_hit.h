#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/record_fields.h"
#include "store/meeting.h"
#include "store/note.h"

namespace store {

// One line of the unified search: a note, a meeting or a holiday.
struct SearchHit {
  std::string kind;  // "note", "meeting", "holiday" or "anniversary"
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

inline constexpr std::string_view kSearchHitKinds[] = {"note", "meeting", "holiday", "anniversary"};
inline constexpr tamrivo::fields::Literals kSearchHitKind{"SearchHitKind", kSearchHitKinds};

constexpr auto fieldsOf(std::type_identity<SearchHit>) {
  using tamrivo::fields::key;
  using tamrivo::fields::omittedWhenEmpty;
  using H = SearchHit;
  return tamrivo::fields::record(
      "SearchHit", key("kind", &H::kind, kSearchHitKind), key("id", &H::id),
      key("title", &H::title), key("subtitle", &H::subtitle), key("hy", &H::hy), key("hm", &H::hm),
      key("hd", &H::hd), omittedWhenEmpty("body", &H::body),
      omittedWhenEmpty("startAt", &H::startAt), omittedWhenEmpty("endAt", &H::endAt),
      // A meeting's colour or a holiday's kind.
      omittedWhenEmpty("color", &H::color));
}

void to_json(nlohmann::json& j, const SearchHit& h);

SearchHit hitFromNote(const Note& n);
SearchHit hitFromMeeting(const Meeting& m);

}  // namespace store
