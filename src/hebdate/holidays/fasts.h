#pragma once

// Which public fast, if any, falls on a day, and from when it is kept: the
// minor fasts from dawn, Yom Kippur and Tish'a B'Av from the evening before.

#include <cstdint>

#include "hebdate/holidays/holiday_cache.h"

namespace hebdate::observance {

enum class FastKind { None, FromDawn, FromEve };

// The public fast kept on `fixed`, moved days included.
FastKind fastKindOn(const YearObservances& year, std::int64_t fixed);

}  // namespace hebdate::observance
