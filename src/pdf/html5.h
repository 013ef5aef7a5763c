#pragma once

// HTML5 parsing through gumbo, and our own serialiser for the parsed tree.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "common/result.h"

struct GumboInternalNode;
struct GumboInternalOutput;

namespace pdf::html5 {

using Node = GumboInternalNode;

// Owns one gumbo parse result.
class Parsed {
 public:
  // Parses a whole document, or a fragment whose parent is a div.
  enum class Mode { Document, FragmentInDiv };
  [[nodiscard]] static tamrivo::Result<Parsed> parse(std::string_view html,
                                                     Mode mode = Mode::Document);
  const Node* root() const;

 private:
  struct Free {
    void operator()(GumboInternalOutput* out) const;
  };
  // gumbo's tree points into the text it parsed: a flattened copy lives here.
  std::unique_ptr<std::string> source_;
  std::unique_ptr<GumboInternalOutput, Free> out_;
};

// Rewrites the text of text nodes outside script and style while serialising.
using TextFilter = std::function<std::string(std::string_view)>;

// HTML5 serialisation of one node: lower-case names, double-quoted attribute
// values, & ' < > " escaped in text and attributes, raw-text elements as they are.
std::string Serialize(const Node* node, const TextFilter& filter = {});
std::string SerializeChildren(const Node* node, const TextFilter& filter = {});

// Concatenated text of all text nodes below `node`.
std::string TextContent(const Node* node);

// First element in document order whose id attribute is `id`.
const Node* FindById(const Node* node, std::string_view id);

// Decodes the character references of plain text (no markup in it).
std::string DecodeEntities(std::string_view text);

}  // namespace pdf::html5
