#pragma once

// Headings prepared for PDF bookmarks, and the optional table of contents.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pdf/options.h"

namespace pdf {

// One "<hN ...>" opening tag found in HTML.
struct headingTag {
  size_t start = 0;  // position of "<"
  size_t end = 0;    // just after ">"
  int level = 0;
  std::string_view attrs;  // text between "<hN" and ">"
};

std::optional<headingTag> findHeadingTag(std::string_view html, size_t from);
// Plain text of inner HTML, whitespace collapsed and trimmed.
std::string headingPlainText(std::string_view innerHTML);

// First value of attribute `name` in an attribute text; empty counts as absent.
std::optional<std::string> attrValue(std::string_view attrs, std::string_view name);
std::string addIDAttr(std::string_view attrs, std::string_view id);
std::string addStyleDecl(std::string_view attrs, std::string_view decl);

std::string decorateHeadings(std::string_view body, const std::vector<int>& levels);
std::vector<tocEntry> collectTOCEntries(std::string_view body, const std::vector<int>& levels);
std::string prependTOCHTML(std::string_view body, const RenderOptions& o);
std::string bookmarkFilterCSS(const RenderOptions& o);

// Heading decoration and table of contents when Outline or TOC is set.
std::string PrepareBodyHTML(std::string_view body, const RenderOptions& o);

}  // namespace pdf
