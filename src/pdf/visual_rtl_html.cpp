#include <algorithm>
#include <optional>

#include "pdf/html5.h"
#include "pdf/visual_rtl.h"

namespace pdf {

namespace {

constexpr std::string_view kRootID = "__pdf_root__";

// Parses the fragment inside the root marker and serialises the marker's
// children with `filter` applied to every text node outside script and style.
std::optional<std::string> rewriteText(std::string_view fragment, const html5::TextFilter& filter) {
  std::string wrapped = "<div id='__pdf_root__'>";
  wrapped += fragment;
  wrapped += "</div>";
  auto parsed = html5::Parsed::parse(wrapped);
  if (!parsed) return std::nullopt;
  const html5::Node* root = html5::FindById(parsed->root(), kRootID);
  if (!root) return std::nullopt;
  return html5::SerializeChildren(root, filter);
}

}  // namespace

std::string ApplyVisualRTLToHTML(std::string_view fragment) {
  const std::u32string cps = toUTF32(fragment);
  if (std::none_of(cps.begin(), cps.end(), isRTLBase)) return std::string(fragment);
  auto out = rewriteText(fragment, [](std::string_view t) { return ReverseRTLGlyphs(t); });
  return out ? *out : std::string(fragment);
}

std::string ApplyStripNiqqudToHTML(std::string_view fragment) {
  if (fragment.empty()) return {};
  auto out = rewriteText(fragment, [](std::string_view t) { return StripNiqqud(t); });
  return out ? *out : StripNiqqud(fragment);
}

}  // namespace pdf
