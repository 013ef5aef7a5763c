#pragma once

#include <string>
#include <string_view>

namespace tamrivo {

// The five standard HTML escapes: & ' < > " (as &amp; &#39; &lt; &gt; &#34;);
// everything else, line breaks included, passes unchanged. The PDF pages and
// the toast document escape with exactly these.
inline std::string escapeHTML(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '\'':
        out += "&#39;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&#34;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace tamrivo
