/*
 * Defines the table of function pointers through which the tools call the net module, and the
 * names that locate it.
 */
#pragma once

// The net module's functions as tamrivo-net.so hands them to the tools.

#include <string>
#include <string_view>

#include "common/result.h"
#include "net/http_get.h"
#include "net/url.h"

namespace lazy {

// Module and tools must be built with the same member order and signatures.
struct NetApi {
  std::string (*absoluteURL)(std::string_view base, std::string_view reference);
  bool (*isWebURL)(std::string_view url);
  tamrivo::Result<std::string> (*folderOf)(std::string_view url);
  tamrivo::Result<std::string> (*withQuery)(std::string_view url, const net::QueryParams& params);
  tamrivo::Result<net::Transport> (*transportFor)(std::string_view url);
  bool (*redirectAllowed)(const net::Transport& transport, std::string_view target);
  tamrivo::Result<net::HttpResponse> (*httpGet)(const net::HttpRequest& request);
};

inline constexpr const char* kNetModule = "tamrivo-net.so";
// Looked up as text, so it must match the module's extern "C" function exactly.
inline constexpr const char* kNetEntry = "tamrivo_net_api";

}  // namespace lazy
