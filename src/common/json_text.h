#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace tamrivo::json {

// Compact JSON text for the page and the tools. Invalid UTF-8 in a text (from an
// old database, say) becomes U+FFFD instead of failing the whole answer.
inline std::string dumpText(const nlohmann::json& j) {
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace tamrivo::json
