#pragma once

#include <expected>
#include <string>
#include <utility>

namespace tamrivo {

// A failure carries its message text, which callers may read, and where the
// page translates it, a stable code naming the kind of failure ("" if none).
struct Error {
  std::string message;
  std::string code;
};

template <class T>
using Result = std::expected<T, Error>;

using Status = std::expected<void, Error>;

inline std::unexpected<Error> Fail(std::string message) {
  return std::unexpected<Error>(Error{std::move(message)});
}

inline std::unexpected<Error> Fail(std::string message, std::string code) {
  return std::unexpected<Error>(Error{std::move(message), std::move(code)});
}

}  // namespace tamrivo
