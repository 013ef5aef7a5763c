#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "app/app.h"

namespace app {

// Runs one bound call: `args` is the JSON array of arguments (null counts as
// none). A call with an unknown name, a wrong number of arguments or an
// argument of the wrong JSON type is rejected before any method runs. The
// result comes back as its compact JSON text, written straight from the record.
[[nodiscard]] Result<std::string> DispatchText(App& app, std::string_view method,
                                               const nlohmann::json& args);

// The same call with its result read back into a JSON value, for callers that
// look inside it.
[[nodiscard]] Result<nlohmann::json> Dispatch(App& app, std::string_view method,
                                              const nlohmann::json& args);

// Every bound method with its argument names and types and its result type,
// the records and closed sets of texts they reach, the events, and the
// constants the page shares with the backend:
// {"methods", "records", "unions", "events", "constants"}.
nlohmann::json DescribeMethods();

// Runs one request {"method": ..., "args": [...]} and answers the text the
// transports send: {"result": ...} or {"error": "..."}.
std::string HandleRequest(App& app, const nlohmann::json& request);

}  // namespace app
