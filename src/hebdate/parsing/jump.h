#pragma once

// Reads what the user typed into the go-to-date box.

#include <string_view>

#include "hebdate/dates.h"
#include "hebdate/parsing/month_name.h"

namespace hebdate {

// The codes of the jump's failures, which the page translates.
inline constexpr std::string_view kJumpEmpty = "jump.empty";
inline constexpr std::string_view kJumpUnrecognized = "jump.unrecognized";
inline constexpr std::string_view kJumpNoSuchMonth = "jump.noSuchMonth";
inline constexpr std::string_view kJumpNoSuchDay = "jump.noSuchDay";

// A Gregorian date (ISO, or numeric with "/", "." or "-", day or year first)
// or a Hebrew date as day, month name or number, and year, the day and year
// in digits or Hebrew letters. A day or month the calendar does not have is
// refused, naming it, never counted on into the next month.
[[nodiscard]] Result<JewishDate> ParseJump(std::string_view text);

}  // namespace hebdate
