// The print stylesheet of every exported page, kept in print.css and linked
// in with .incbin at build time.

#include "calendar_export/export_page.h"

__asm__(
    ".section .rodata\n"
    ".global tamrivo_print_css_start\ntamrivo_print_css_start:\n"
    ".incbin \"" TAMRIVO_PRINT_CSS
    "\"\n"
    ".global tamrivo_print_css_end\ntamrivo_print_css_end:\n"
    ".byte 0\n"
    ".previous\n");
extern "C" const char tamrivo_print_css_start[];
extern "C" const char tamrivo_print_css_end[];

namespace calendar_export {

const std::string& PrintStylesheet() {
  static const std::string css(tamrivo_print_css_start, tamrivo_print_css_end);
  return css;
}

}  // namespace calendar_export
