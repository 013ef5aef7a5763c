// The net module's functions in the tools: each call goes to tamrivo-net.so,
// loaded by the first one.

#include "lazy/module.h"
#include "lazy/net_api.h"

namespace net {

namespace {

// The static is initialised once, even when threads race for it. A failure is kept as well: later
// calls return the same error without trying again.
tamrivo::Result<const lazy::NetApi*> loaded() {
  static const auto api = lazy::loadModule<lazy::NetApi>(lazy::kNetModule, lazy::kNetEntry);
  return api;
}

// For functions whose return type cannot carry an error: a failed load ends the process. The
// reference outlives the local Result because the table is static in a module that stays open.
const lazy::NetApi& required() {
  auto api = loaded();
  if (!api) lazy::missingModule(api.error());
  return **api;
}

}  // namespace

std::string absoluteURL(std::string_view base, std::string_view reference) {
  return required().absoluteURL(base, reference);
}

bool isWebURL(std::string_view url) { return required().isWebURL(url); }

// A failed load comes back as this function's own error, so the caller handles it like any other.
tamrivo::Result<std::string> folderOf(std::string_view url) {
  return lazy::callLoaded(loaded(), [&](const lazy::NetApi& api) { return api.folderOf(url); });
}

tamrivo::Result<std::string> withQuery(std::string_view url, const QueryParams& params) {
  return lazy::callLoaded(loaded(),
                          [&](const lazy::NetApi& api) { return api.withQuery(url, params); });
}

tamrivo::Result<Transport> transportFor(std::string_view url) {
  return lazy::callLoaded(loaded(), [&](const lazy::NetApi& api) { return api.transportFor(url); });
}

// Without the module this aborts instead of answering false.
bool redirectAllowed(const Transport& transport, std::string_view target) {
  return required().redirectAllowed(transport, target);
}

tamrivo::Result<HttpResponse> httpGet(const HttpRequest& request) {
  return lazy::callLoaded(loaded(), [&](const lazy::NetApi& api) { return api.httpGet(request); });
}

}  // namespace net
