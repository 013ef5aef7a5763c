/*
 * Maps a built page to the PDF renderer's options: the title and orientation come from the page,
 * and everything else is the same for every export.
 */
#include "calendar_export/render_options.h"

namespace calendar_export {

pdf::RenderOptions ExportRenderOptions(const ExportPage& page) {
  pdf::RenderOptions o;
  o.Title = page.title;
  o.Language = "he";
  o.Direction = "rtl";
  o.LanguageSet = o.DirectionSet = true;
  o.AutoDirection = false;
  o.PageSize = "A4";
  o.Orientation = page.orientation == Orientation::Portrait ? "P" : "L";
  o.MarginLeft = o.MarginRight = 12;
  o.MarginTop = o.MarginBottom = 10;
  o.ExtraCSS = PrintStylesheet();
  return o;
}

}  // namespace calendar_export
