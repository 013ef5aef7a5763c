#pragma once

// What the backend sends the page besides call replies: the data of each event.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "app/describe.h"

namespace app {

// "reminder": one fired reminder; `sound` is true when it asked for sound and
// sound alerts are on.
struct ReminderEvent {
  std::int64_t id = 0;
  std::string title;
  bool sound = false;
};

// Written by hand, with its description below: tests/app/describe_test.cpp
// checks the one against the other.
inline void to_json(nlohmann::json& j, const ReminderEvent& e) {
  j = nlohmann::json{{"id", e.id}, {"title", e.title}, {"sound", e.sound}};
}

template <>
struct describe::Record<ReminderEvent> {
  static constexpr std::string_view name = "ReminderEvent";
  static void fields(Fields<ReminderEvent>& f) {
    f.add("id", &ReminderEvent::id)
        .add("title", &ReminderEvent::title)
        .add("sound", &ReminderEvent::sound);
  }
};

// "openDay": the page opens this day in the day view (a reminder's
// notification was clicked); the data is a JewishDate.
inline constexpr const char* kOpenDayEvent = "openDay";

// "colorScheme": the desktop's colour preference changed while the theme
// follows it. The window sends it.
struct ColorSchemeEvent {
  bool dark = false;
};

inline void to_json(nlohmann::json& j, const ColorSchemeEvent& e) {
  j = nlohmann::json{{"dark", e.dark}};
}

template <>
struct describe::Record<ColorSchemeEvent> {
  static constexpr std::string_view name = "ColorSchemeEvent";
  static void fields(Fields<ColorSchemeEvent>& f) { f.add("dark", &ColorSchemeEvent::dark); }
};

// "print": the window's print command, which the page answers with its PDF
// export; it carries no data.
inline constexpr const char* kPrintEvent = "print";

}  // namespace app
