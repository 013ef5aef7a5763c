#pragma once

// --feed-url, checked while the options are read with the rule the feed client
// applies to every request, so a wrong address stops the tool at once.

#include <string>

#include "net/url.h"

namespace tools {

// Empty when `url` may be used (empty keeps the publisher's feed), else why not.
inline std::string FeedURLProblem(const std::string& url) {
  if (url.empty()) return {};
  auto transport = net::transportFor(url);
  if (transport) return {};
  std::string why = transport.error().message;
  if (why.starts_with("ads: ")) why.erase(0, 5);
  return "--feed-url: " + why;
}

}  // namespace tools
