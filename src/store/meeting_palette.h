#pragma once

// The seven colours of a meeting saved without one. The backend picks one by
// the title, the printed pages and the window by the meeting's id; the page's
// copy is generated from this table (the `constants` of `tamrivo-rpc
// --describe`), so there is no other list to keep in step.

#include <array>
#include <string_view>

namespace store {

inline constexpr std::array<std::string_view, 7> kMeetingPalette = {
    "#3b82f6", "#6366f1", "#0ea5e9", "#14b8a6", "#f59e0b", "#f43f5e", "#a855f7"};

}  // namespace store
