#pragma once

// Writing a file so that it is either the new content whole or left as it was.

#include <string>
#include <string_view>

#include "common/result.h"

namespace app {

// Writes `bytes` to a temporary file beside `path` and renames it over `path`
// once the content is on disk. On any failure the temporary file is removed
// and whatever `path` held is untouched. The new file takes the old one's
// permissions, or the usual ones for a new file. Temporary files that an
// earlier, killed write left in the folder are removed first.
[[nodiscard]] tamrivo::Status replaceFile(const std::string& path, std::string_view bytes);

}  // namespace app
