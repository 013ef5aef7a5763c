#pragma once

// A bound on how deeply a document's elements nest, applied to the markup
// before gumbo sees it: gumbo's scope checks walk the stack of open elements
// for every tag, so ten thousand nested lists take minutes to parse.

#include <optional>
#include <string>
#include <string_view>

namespace pdf::html5 {

// Elements nested deeper than this are dropped; their content stays in the
// ancestor at the limit.
constexpr int kMaxNesting = 256;

// The markup with the start and end tags of elements deeper than `maxDepth`
// removed, or nothing when no element is that deep. Elements whose end tag
// may be left out (p, li, td, ...) are not counted: they cannot nest without
// a counted element between them.
std::optional<std::string> FlattenDeepNesting(std::string_view html, int maxDepth = kMaxNesting);

}  // namespace pdf::html5
