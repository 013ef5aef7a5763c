/*
 * Provides the text overload of Esc through the shared HTML escaper.
 */
#include "pdf/esc.h"

#include "common/html_escape.h"

namespace pdf {

std::string Esc(std::string_view text) { return tamrivo::escapeHTML(text); }

}  // namespace pdf
