// tamrivo-net.so: the net module (over libcurl) for the tools, which load it
// on their first URL or request.

#include "lazy/net_api.h"

extern "C" __attribute__((visibility("default"))) const lazy::NetApi* tamrivo_net_api() {
  static constexpr lazy::NetApi api{
      .absoluteURL = &net::absoluteURL,
      .isWebURL = &net::isWebURL,
      .folderOf = &net::folderOf,
      .withQuery = &net::withQuery,
      .transportFor = &net::transportFor,
      .redirectAllowed = &net::redirectAllowed,
      .httpGet = &net::httpGet,
  };
  return &api;
}
