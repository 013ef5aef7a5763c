#pragma once

// C libraries (GLib, GTK, WebKit, cairo) call back into our code. An exception
// that unwound through their frames would end the process or leave the
// library half way through its work, so every callback handed to C runs its
// body through GuardCallback: a failure is logged and the callback answers the
// value that means failure to its caller.

#include <cstdio>
#include <exception>
#include <type_traits>
#include <utility>

namespace tamrivo {

inline void logCallbackFailure(const char* where, const char* what) noexcept {
  std::fprintf(stderr, "%s: unexpected failure: %s\n", where, what);
  std::fflush(stderr);
}

// Runs `body`; when it throws, logs the failure under `where` and answers `failure`.
template <class R, class Body>
requires std::is_invocable_r_v<R, Body> R GuardCallback(const char* where, R failure, Body&& body)
noexcept {
  try {
    return std::forward<Body>(body)();
  } catch (const std::exception& e) {
    logCallbackFailure(where, e.what());
  } catch (...) {
    logCallbackFailure(where, "unknown exception");
  }
  return failure;
}

// For callbacks that answer nothing: true when `body` finished, false when it threw.
template <class Body>
requires std::is_invocable_v<Body>
bool GuardCallback(const char* where, Body&& body) noexcept {
  return GuardCallback(where, false, [&] {
    std::forward<Body>(body)();
    return true;
  });
}

}  // namespace tamrivo
