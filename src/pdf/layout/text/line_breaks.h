#pragma once

// Line-break opportunities by the Unicode line-breaking rules (ICU's line
// BreakIterator). One iterator serves a whole layout: making one is costly.

#include <unicode/uversion.h>

#include <memory>
#include <string_view>
#include <vector>

U_NAMESPACE_BEGIN
class BreakIterator;
U_NAMESPACE_END

namespace pdf::layout::text {

class LineBreaks {
 public:
  LineBreaks();
  ~LineBreaks();
  LineBreaks(LineBreaks&&) noexcept;
  LineBreaks& operator=(LineBreaks&&) noexcept;

  // For each position 0..size of `text` (UTF-16), whether a line may end there.
  std::vector<bool> opportunities(std::u16string_view text);

 private:
  std::unique_ptr<icu::BreakIterator> iterator_;
};

}  // namespace pdf::layout::text
