#pragma once

#include <string_view>

namespace shell {

// One line on standard error, with the local date and time in front.
void LogLine(std::string_view message);

}  // namespace shell
