/*
 * Places four font files in the program's read-only data and hands them out as views, so no font
 * file is read at run time. The macro sets a start and an end label around each file, and the
 * functions below turn each pair into a view.
 */
#include "pdf/fonts/embedded_fonts.h"

// The font files are linked in with .incbin at build time from the folder
// that CMake passes in TAMRIVO_NOTO_DIR; the repository holds none of them.
#define TAMRIVO_INCBIN(sym, file)            \
  __asm__(                                   \
      ".section .rodata\n"                   \
      ".balign 16\n"                         \
      ".global " #sym "_start\n" #sym        \
      "_start:\n"                            \
      ".incbin \"" TAMRIVO_NOTO_DIR "/" file \
      "\"\n"                                 \
      ".global " #sym "_end\n" #sym          \
      "_end:\n"                              \
      ".byte 0\n"                            \
      ".previous\n");                        \
  extern "C" const char sym##_start[];       \
  extern "C" const char sym##_end[];

// The file name must be a string literal, as it is pasted into the assembler text. The symbol must
// be unique across the program because its labels are global.
TAMRIVO_INCBIN(tamrivo_noto_hebrew_regular, "NotoSansHebrew-Regular.ttf")
TAMRIVO_INCBIN(tamrivo_noto_hebrew_bold, "NotoSansHebrew-Bold.ttf")
TAMRIVO_INCBIN(tamrivo_noto_latin_regular, "NotoSans-Regular.ttf")
TAMRIVO_INCBIN(tamrivo_noto_latin_bold, "NotoSans-Bold.ttf")

namespace pdf::fonts {

namespace {
// The length is the distance between the labels, so the zero byte placed after the end label is
// not counted. The bytes stay valid for the whole run.
std::string_view span(const char* start, const char* end) {
  return std::string_view(start, static_cast<size_t>(end - start));
}
}  // namespace

std::string_view HebrewRegular() {
  return span(tamrivo_noto_hebrew_regular_start, tamrivo_noto_hebrew_regular_end);
}
std::string_view HebrewBold() {
  return span(tamrivo_noto_hebrew_bold_start, tamrivo_noto_hebrew_bold_end);
}
std::string_view LatinRegular() {
  return span(tamrivo_noto_latin_regular_start, tamrivo_noto_latin_regular_end);
}
std::string_view LatinBold() {
  return span(tamrivo_noto_latin_bold_start, tamrivo_noto_latin_bold_end);
}

// Only the regular Hebrew font can be reached by path; any other path gives an empty view.
std::string_view EmbeddedFile(std::string_view path) {
  return path == kEmbeddedHebrewPath ? HebrewRegular() : std::string_view();
}

}  // namespace pdf::fonts
