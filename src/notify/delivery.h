#pragma once

// The platform's delivery of one notification.

#include <string>
#include <string_view>

#include "common/result.h"

namespace notify {

void initPlatform(std::string_view identity, std::string_view iconPath);

// The notification body as the service reads it: markup, so the text's own
// "<", ">" and "&" are escaped and show as typed.
std::string bodyMarkup(std::string_view text);

[[nodiscard]] tamrivo::Status deliver(std::string_view identity, std::string_view title,
                                      std::string_view text, std::string_view iconPath);

}  // namespace notify
