#pragma once

#include <expected>
#include <string>
#include <utility>

namespace tamrivo {

// A failure's message text, which the page receives exactly, and its code
// (common/error_codes.h), by which the page words it for the user.
struct Error {
  std::string message;
  std::string code = {};
};

template <class T>
using Result = std::expected<T, Error>;

using Status = std::expected<void, Error>;

inline std::unexpected<Error> Fail(std::string message, std::string code = {}) {
  return std::unexpected<Error>(Error{std::move(message), std::move(code)});
}

}  // namespace tamrivo
