#pragma once

#include <expected>
#include <string>
#include <utility>

namespace tamrivo {

// A failure carries only its message text; the page sees exactly that text.
struct Error {
  std::string message;
};

template <class T>
using Result = std::expected<T, Error>;

using Status = std::expected<void, Error>;

inline std::unexpected<Error> Fail(std::string message) {
  return std::unexpected<Error>(Error{std::move(message)});
}

}  // namespace tamrivo
