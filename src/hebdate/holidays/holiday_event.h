#pragma once

// One event of the holiday source: a fixed day, its English description, the
// classes that decide its kind and where it is kept, and its Chanukah day.

#include <cstdint>
#include <string>
#include <string_view>

namespace hebdate {

// Classes of an event; an event carries any combination of them.
enum HolidayClass : unsigned {
  kFestivalDay = 1u << 0,
  kMinorFast = 1u << 1,
  kMajorFast = 1u << 2,
  kNewMoon = 1u << 3,
  kEve = 1u << 4,
  kModernIsraeli = 1u << 5,
  kMinorHoliday = 1u << 6,
  kIsraelOnly = 1u << 7,
  kDiasporaOnly = 1u << 8,
  kIntermediateDay = 1u << 9,
  kSpecialShabbat = 1u << 10,
  kShabbatMevarchim = 1u << 11,
  kYomKippurKatan = 1u << 12,
};

// How the Hebrew name is formed: from the name catalogue, or from a phrase and
// the Hebrew word of the month the event announces.
enum class NameForm { Catalogue, NewMoon, Mevarchim, YomKippurKatan };

struct HolidayEvent {
  std::int64_t fixed = 0;
  std::string description;
  unsigned classes = 0;
  std::int64_t chanukahDay = 0;  // 0 when not a Chanukah event
  NameForm nameForm = NameForm::Catalogue;
  std::int64_t namedMonth = 0;  // the month of a monthly family's name
  std::string_view hebrew;      // catalogue name, static storage

  bool has(unsigned cls) const { return (classes & cls) != 0; }
};

}  // namespace hebdate
