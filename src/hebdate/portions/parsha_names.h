#pragma once

#include <string_view>

namespace hebdate::observance {

struct PortionName {
  std::string_view en;
  std::string_view he;
};

// Portion 1 (Bereshit) to 53 (Ha'azinu).
const PortionName& portionName(int portion);

}  // namespace hebdate::observance
