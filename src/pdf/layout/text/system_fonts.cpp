/*
 * Describes the wanted face as a fontconfig pattern, lets fontconfig rank the installed faces
 * against it, and walks the ranking until a face passes the checks on character, file and
 * scalability. The unique_ptr deleters release the pattern, the character set and the sorted list
 * on every return.
 */
#include "pdf/layout/text/system_fonts.h"

#include <fontconfig/fontconfig.h>

#include <memory>

#include "common/free_with.h"

namespace pdf::layout::text {

namespace {

using PatternFree = tamrivo::FreeWith<FcPatternDestroy>;
using CharSetFree = tamrivo::FreeWith<FcCharSetDestroy>;
using FontSetFree = tamrivo::FreeWith<FcFontSetDestroy>;

}  // namespace

std::optional<SystemFace> FindSystemFace(char32_t c, bool bold) {
  std::unique_ptr<FcPattern, PatternFree> pattern(FcPatternCreate());
  std::unique_ptr<FcCharSet, CharSetFree> chars(FcCharSetCreate());
  if (!pattern || !chars || !FcCharSetAddChar(chars.get(), c)) return std::nullopt;
  FcPatternAddCharSet(pattern.get(), FC_CHARSET, chars.get());
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  // Both substitutions complete the pattern and must come before the sort, which expects a
  // finished one.
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  // The sorted list ranks families first; the first face that really holds
  // the character wins, as a browser's per-character fallback does.
  std::unique_ptr<FcFontSet, FontSetFree> sorted(
      FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result));
  if (!sorted) return std::nullopt;
  for (int i = 0; i < sorted->nfont; ++i) {
    // The pattern, and the set and file read from it, belong to `sorted` and must not be freed
    // here; the result copies the file name.
    FcPattern* font = sorted->fonts[i];
    FcCharSet* set = nullptr;
    FcChar8* file = nullptr;
    FcBool scalable = FcFalse;
    // The character set in the pattern merely influences the ranking, so a listed face may still
    // lack `c`.
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &set) != FcResultMatch ||
        !FcCharSetHasChar(set, c))
      continue;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) continue;
    if (FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) == FcResultMatch && !scalable) continue;
    int index = 0, weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
    // The weight found decides, not the one asked for: a bold request answered by a regular face
    // returns bold as false.
    return SystemFace{reinterpret_cast<const char*>(file), index, weight >= FC_WEIGHT_DEMIBOLD};
  }
  return std::nullopt;
}

}  // namespace pdf::layout::text
