#pragma once

// Parsed style sheets: rules with selectors, @page and @font-face.

#include <string>
#include <string_view>
#include <vector>

namespace pdf::layout::css {

struct Declaration {
  std::string name;   // lower case
  std::string value;  // trimmed, without "!important"
  bool important = false;
};

// One compound selector: tag, classes, id and the pseudo-classes we support.
struct Compound {
  std::string tag;  // empty or "*" for any
  std::string id;
  std::vector<std::string> classes;
  enum class Position { Any, Even, Odd, First, Last };
  Position position = Position::Any;
  bool unsupported = false;  // never matches
};

struct Selector {
  enum class Combinator { Descendant, Child };
  std::vector<Compound> compounds;      // left to right
  std::vector<Combinator> combinators;  // between compounds[i] and compounds[i+1]
  int specificity = 0;                  // ids*10000 + classes*100 + tags
};

struct Rule {
  std::vector<Selector> selectors;
  std::vector<Declaration> declarations;
};

struct FontFace {
  std::string family;
  std::string src;  // the url() source
  int weight = 400;
};

struct StyleSheet {
  std::vector<Rule> rules;
  std::vector<Declaration> page;  // declarations of @page rules
  std::vector<FontFace> fontFaces;
};

StyleSheet ParseStyleSheet(std::string_view text);
std::vector<Declaration> ParseDeclarations(std::string_view text);
Selector ParseSelector(std::string_view text);

}  // namespace pdf::layout::css
