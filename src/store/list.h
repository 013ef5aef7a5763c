#pragma once

#include <optional>
#include <vector>

#include "common/result.h"

namespace store {

// A listing: absent when no row matches, so the page is told "nothing" rather
// than handed an empty list; a failure fails the whole list.
template <class T>
using List = tamrivo::Result<std::optional<std::vector<T>>>;

}  // namespace store
