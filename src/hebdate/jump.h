#pragma once

// Reads what the user typed into the go-to-date box.

#include <string_view>

#include "hebdate/dates.h"

namespace hebdate {

// A Gregorian date (ISO, or numeric with "/", "." or "-", day or year first)
// or a Hebrew date as day, month name or number, and year. The Hebrew day and
// month are returned as typed; later calendar calls check them.
[[nodiscard]] Result<JewishDate> ParseJump(std::string_view text);

// 12 or 13 by the Adar rule, or 0 when the name is not a month name.
int monthFromName(std::string_view name);

}  // namespace hebdate
