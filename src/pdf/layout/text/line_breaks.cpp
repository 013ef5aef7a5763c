/*
 * Marks the UTF-16 positions of a text where a line may end, with one ICU line iterator made at
 * the first non-empty text and kept for later calls. If it cannot be made, that call falls back to
 * breaks after spaces and the next call tries again.
 */
#include "pdf/layout/text/line_breaks.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace pdf::layout::text {

LineBreaks::LineBreaks() = default;
LineBreaks::~LineBreaks() = default;
LineBreaks::LineBreaks(LineBreaks&&) noexcept = default;
LineBreaks& LineBreaks::operator=(LineBreaks&&) noexcept = default;

std::vector<bool> LineBreaks::opportunities(std::u16string_view text) {
  std::vector<bool> out(text.size() + 1, false);
  if (text.empty()) return out;
  if (!iterator_) {
    UErrorCode status = U_ZERO_ERROR;
    iterator_.reset(icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) iterator_.reset();
  }
  if (!iterator_) {
    // Without ICU's data, lines still end after spaces.
    for (size_t i = 1; i <= text.size(); ++i) out[i] = text[i - 1] == u' ';
    return out;
  }
  // The alias borrows the caller's characters without copying them, so `text` must stay alive
  // until the loop ends.
  const icu::UnicodeString alias(false, reinterpret_cast<const UChar*>(text.data()),
                                 static_cast<int32_t>(text.size()));
  iterator_->setText(alias);
  for (int32_t p = iterator_->first(); p != icu::BreakIterator::DONE; p = iterator_->next()) {
    out[static_cast<size_t>(p)] = true;
  }
  // ICU reports the start as a boundary too, but a line ending there would be empty; "ab cd" keeps
  // 3 and 5.
  out[0] = false;
  return out;
}

}  // namespace pdf::layout::text
