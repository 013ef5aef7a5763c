#pragma once

#include <string_view>

#include "common/result.h"

namespace shell {

// Whether a URL may be handed to the user's browser or mail program: only
// http/https with a host, and mailto: with an address and no attachment. Control characters,
// spaces (also percent-encoded) and shell metacharacters are refused, so the
// text can never turn into more than one argument or a command anywhere.
[[nodiscard]] tamrivo::Status ValidateExternalURL(std::string_view url);

}  // namespace shell
