#pragma once

// The platform's delivery of one notification.

#include <string_view>

#include "common/result.h"

namespace notify {

void initPlatform(std::string_view identity, std::string_view iconPath);

[[nodiscard]] tamrivo::Status deliver(std::string_view identity, std::string_view title,
                                      std::string_view text, std::string_view iconPath);

}  // namespace notify
