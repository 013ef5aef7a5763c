#pragma once

#include <string>
#include <string_view>

namespace store {

// The LIKE pattern for "contains q". No escaping: "%" and "_" in q stay wildcards.
std::string containsPattern(std::string_view q);

}  // namespace store
