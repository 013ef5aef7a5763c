#pragma once

// The document tree the engine works on: elements and text, from gumbo.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/result.h"

namespace pdf::layout::dom {

struct Node {
  enum class Kind { Element, Text };
  Kind kind = Kind::Element;
  std::string tag;  // lower case; empty for text
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<std::string> classes;
  std::string id;
  std::string text;  // text nodes only
  int parent = -1;
  std::vector<int> children;
  int elementIndex = 0;  // 1-based position among element siblings (for :nth-child)
  int elementCount = 0;  // element siblings, itself included

  const std::string* attr(std::string_view name) const;
};

struct Tree {
  std::vector<Node> nodes;
  int html = -1;
  int body = -1;
  std::vector<std::string> styleSheets;  // text of the style elements, in order
};

[[nodiscard]] tamrivo::Result<Tree> Parse(std::string_view html);

}  // namespace pdf::layout::dom
