/*
 * Parses the built-in default sheet on first use and hands out that same sheet from then on, in
 * the form the author's sheets also have.
 */
#include "pdf/layout/style/cascade.h"

namespace pdf::layout::style {

// The engine's defaults, as browsers give them for the elements our documents use.
const css::StyleSheet& UserAgentSheet() {
  // Em margins count from the element's own font size: an h1 in a 12 pt parent is 24 pt, so 0.67em
  // gives 16.08 pt. The value -internal-center is no CSS keyword; the text-align handler knows it.
  // Cells need the explicit "inherit" because vertical-align is not passed down by itself.
  static const css::StyleSheet sheet = css::ParseStyleSheet(R"css(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, section, article, header, footer, nav, main,
address, blockquote, figure, pre, hr, center, form, fieldset, dl, dd, dt { display: block; }
head, style, script, title, meta, link, template, noscript { display: none; }
li { display: list-item; }
table { display: table; border-spacing: 2px; }
thead { display: table-header-group; vertical-align: middle; }
tbody { display: table-row-group; vertical-align: middle; }
tfoot { display: table-footer-group; }
tr { display: table-row; }
td, th { display: table-cell; padding: 1px; vertical-align: inherit; }
th { font-weight: bold; text-align: -internal-center; }
caption { display: table-caption; }
body { margin: 8px; }
p, ul, ol, dl, blockquote, pre { margin: 1em 0; }
ul, ol { padding-left: 40px; }
ol { list-style-type: decimal; }
h1 { font-size: 2em; margin: 0.67em 0; font-weight: bold; }
h2 { font-size: 1.5em; margin: 0.83em 0; font-weight: bold; }
h3 { font-size: 1.17em; margin: 1em 0; font-weight: bold; }
h4 { margin: 1.33em 0; font-weight: bold; }
h5 { font-size: 0.83em; margin: 1.67em 0; font-weight: bold; }
h6 { font-size: 0.67em; margin: 2.33em 0; font-weight: bold; }
b, strong { font-weight: bold; }
a { color: #0000ee; text-decoration: underline; }
hr { border: 1px solid #888888; margin: 0.5em 0; }
pre { white-space: pre; }
bdi { unicode-bidi: isolate; }
bdo { unicode-bidi: bidi-override; }
)css");
  // The reference stays valid until the program ends.
  return sheet;
}

}  // namespace pdf::layout::style
