#pragma once

// Shared modules beside the executable, opened by the first call that needs
// them. The developer tools answer most calls with the calendar and the store
// alone; libcurl (the feed) and the PDF stack (cairo, HarfBuzz, qpdf, ...)
// would otherwise be loaded and relocated at every start for the few calls
// that use them.

#include <string>

#include "common/result.h"

namespace lazy {

// The address `symbol` names in `file`, a module in the executable's folder,
// opened once and kept open for the rest of the process.
[[nodiscard]] tamrivo::Result<void*> openModule(const std::string& file, const char* symbol);

// A module's table of functions: its entry is an extern "C" function taking
// nothing and returning `const Api*`.
template <class Api>
[[nodiscard]] tamrivo::Result<const Api*> loadModule(const std::string& file, const char* entry) {
  auto found = openModule(file, entry);
  if (!found) return std::unexpected(found.error());
  auto* get = reinterpret_cast<const Api* (*)()>(*found);
  return get();
}

// `call(api)` on a loaded table, or the failure to load it.
template <class Api, class Call>
auto callLoaded(const tamrivo::Result<const Api*>& api, Call call) -> decltype(call(**api)) {
  if (!api) return std::unexpected(api.error());
  return call(**api);
}

// For the forwarded functions that have no failure to report: a missing module
// is a broken build, so the program ends saying which.
[[noreturn]] void missingModule(const tamrivo::Error& error);

}  // namespace lazy
