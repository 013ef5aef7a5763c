#pragma once

// The month a typed month name means.

#include <string_view>

namespace hebdate {

// The month (1..13) a month name means, read from its first two letters
// without Hebrew points and without a leading "ב"; Adar is 12 or 13 by the
// word that follows it. 0 when the name is not a month name.
int monthFromName(std::string_view name);

}  // namespace hebdate
