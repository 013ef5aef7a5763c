#pragma once

// The feed document as the page receives it.

#include <string_view>

#include "feed/feed_document.h"
#include "feed/records.h"

namespace feed {

// Relative URLs resolve against `baseURL`; an update whose link is still not
// an http(s) URL with a host points at `downloadsURL`.
Config buildConfig(const FeedDocument& doc, std::string_view baseURL,
                   std::string_view downloadsURL);

}  // namespace feed
