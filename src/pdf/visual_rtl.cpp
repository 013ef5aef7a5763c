/*
 * Rewrites right-to-left text into visual order, working on code points between two UTF-8
 * conversions. ReverseRTLGlyphs chains the steps: marks are stripped, single spaces between
 * right-to-left letters are made non-breaking, the text is composed, and each unbroken
 * right-to-left run is reversed by cluster. The character tests decide where runs begin and end,
 * so changing one shifts the results of several functions.
 */
#include "pdf/visual_rtl.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace pdf {

std::u32string toUTF32(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (int32_t i = 0; i < static_cast<int32_t>(text.size());) {
    UChar32 c;
    // U8_NEXT moves `i` past what it read and yields a negative value for ill-formed bytes, so the
    // loop advances on bad input too.
    U8_NEXT(text.data(), i, static_cast<int32_t>(text.size()), c);
    out += c < 0 ? U'\uFFFD' : static_cast<char32_t>(c);
  }
  return out;
}

std::string toUTF8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char32_t c : text) {
    char buf[4];
    int32_t n = 0;
    UBool error = false;
    U8_APPEND(buf, n, 4, static_cast<UChar32>(c), error);
    // Surrogates and values above U+10FFFF cannot be encoded; the three bytes written instead are
    // U+FFFD.
    if (error) {
      out += "\xEF\xBF\xBD";
    } else {
      out.append(buf, n);
    }
  }
  return out;
}

bool isCombiningMark(char32_t c) {
  // The gaps in these ranges are Hebrew punctuation, such as the maqaf U+05BE, which must survive
  // stripping.
  if ((c >= 0x0591 && c <= 0x05BD) || c == 0x05BF || c == 0x05C1 || c == 0x05C2 || c == 0x05C4 ||
      c == 0x05C5 || c == 0x05C7) {
    return true;
  }
  const int8_t type = u_charType(static_cast<UChar32>(c));
  return type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK;
}

bool isRTLBase(char32_t c) {
  UErrorCode status = U_ZERO_ERROR;
  const UScriptCode script = uscript_getScript(static_cast<UChar32>(c), &status);
  if (U_SUCCESS(status) && (script == USCRIPT_HEBREW || script == USCRIPT_ARABIC)) return true;
  // Catches characters in these blocks that Unicode shares between scripts, such as the Arabic
  // comma U+060C.
  if (c >= 0x0590 && c <= 0x06FF && !isCombiningMark(c)) return true;
  return c >= 0xFB1D && c <= 0xFB4F;
}

bool isRTLRunChar(char32_t c) { return isRTLBase(c) || isCombiningMark(c); }

std::vector<std::u32string> splitGraphemeClusters(std::u32string_view run) {
  std::vector<std::u32string> clusters;
  for (char32_t c : run) {
    if (isCombiningMark(c) && !clusters.empty())
      clusters.back() += c;
    else
      clusters.emplace_back(1, c);
  }
  return clusters;
}

// Marks of any script go, not just Hebrew ones: "e" followed by U+0301 loses its accent, while the
// single character U+00E9 keeps it.
std::string StripNiqqud(std::string_view text) {
  if (text.empty()) return {};
  std::u32string cps = toUTF32(text);
  std::erase_if(cps, isCombiningMark);
  return toUTF8(cps);
}

std::string ProtectHebrewSpaces(std::string_view text) {
  std::u32string cps = toUTF32(text);
  if (cps.size() < 3) return std::string(text);
  const std::u32string in = cps;
  bool changed = false;
  // The first and last characters lack a neighbour on one side and are skipped. In a double space
  // each space has another beside it, so neither changes.
  for (size_t i = 1; i + 1 < in.size(); ++i) {
    if ((in[i] == U' ' || in[i] == U'\t') && isRTLBase(in[i - 1]) && isRTLBase(in[i + 1])) {
      cps[i] = U'\u00A0';
      changed = true;
    }
  }
  return changed ? toUTF8(cps) : std::string(text);
}

namespace {

// Returns the text unchanged if ICU reports a failure. The normalizer is ICU's shared instance and
// must not be deleted.
std::string toNFC(const std::string& text) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  if (U_FAILURE(status)) return text;
  icu::UnicodeString normalized = nfc->normalize(icu::UnicodeString::fromUTF8(text), status);
  if (U_FAILURE(status)) return text;
  std::string out;
  normalized.toUTF8String(out);
  return out;
}

// Reverses whole clusters so that a mark stays after its letter. Clearing `run` readies it for the
// next one; an empty run adds nothing.
void flushReversed(std::u32string& run, std::u32string& out) {
  auto clusters = splitGraphemeClusters(run);
  for (auto it = clusters.rbegin(); it != clusters.rend(); ++it) out += *it;
  run.clear();
}

}  // namespace

std::string ReverseRTLGlyphs(std::string_view text) {
  std::string prepared = ProtectHebrewSpaces(StripNiqqud(text));
  const std::u32string stripped = toUTF32(prepared);
  if (stripped.empty() || std::none_of(stripped.begin(), stripped.end(), isRTLBase))
    return prepared;
  // Composition can bring marks back after stripping: U+FB2A becomes shin plus U+05C1. Reversal
  // therefore still has to work by cluster.
  const std::u32string cps = toUTF32(toNFC(prepared));
  std::u32string out;
  out.reserve(cps.size());
  std::u32string run;
  for (char32_t c : cps) {
    if (isRTLRunChar(c)) {
      run += c;
      continue;
    }
    // Any other character, including a non-breaking space, ends the run and keeps its place: "אבג
    // 12" becomes "גבא 12", and words are not reordered.
    flushReversed(run, out);
    out += c;
  }
  // Text that ends in a right-to-left run has no later character to flush it.
  flushReversed(run, out);
  return toUTF8(out);
}

}  // namespace pdf
