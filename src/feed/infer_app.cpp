#include <array>
#include <string>

#include "common/ascii.h"
#include "common/white_space.h"
#include "feed/feed.h"

namespace feed {
namespace {

// The publisher's products by a word their user agents carry, first match
// wins; the publisher's other products go before this program's own words.
struct Product {
  std::string_view word;
  std::string_view id;
};
constexpr std::array kProducts{Product{"tamrivo", "calendar"}, Product{"calendar", "calendar"}};

}  // namespace

std::string inferApp(std::string_view userAgent) {
  const std::string agent = tamrivo::asciiLower(userAgent);
  for (const auto& p : kProducts)
    if (agent.find(p.word) != std::string::npos) return std::string(p.id);
  std::string_view name = tamrivo::trimSpace(std::string_view(agent).substr(0, agent.find('/')));
  if (name.ends_with("-app")) name.remove_suffix(4);
  return name.empty() ? "unknown" : std::string(name);
}

}  // namespace feed
