#pragma once

// Reads what the user typed into the go-to-date box.

#include <string_view>

#include "hebdate/dates.h"

namespace hebdate {

// A Gregorian date (ISO, or numeric with "/", "." or "-", day or year first)
// or a Hebrew date as day, month name or number, and year. The Hebrew day and
// month are returned as typed; later calendar calls check them.
[[nodiscard]] Result<JewishDate> ParseJump(std::string_view text);

// The month (1..13) a month name means, read from its first two letters
// without Hebrew points and without a leading "ב"; Adar is 12 or 13 by the
// word that follows it. 0 when the name is not a month name.
int monthFromName(std::string_view name);

}  // namespace hebdate
