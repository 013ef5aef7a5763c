#pragma once

#include <string>
#include <vector>

#include "common/ascii.h"
#include "common/white_space.h"

namespace pdf {

// Rendering options. A field left empty, zero or false keeps its default;
// NormalizeOptions fills in the defaults and cleans the caller's values.
struct RenderOptions {
  std::string Title;      // default "report"
  std::string Language;   // default "he"
  std::string Direction;  // default "rtl"
  bool LanguageSet = false;
  bool DirectionSet = false;
  bool AutoDirection = false;  // becomes true unless the caller set LanguageSet/DirectionSet
  std::string PageSize;        // default "A4"
  std::string Orientation;     // "P" or "L"
  double MarginLeft = 0;       // millimetres, default 12
  double MarginRight = 0;
  double MarginTop = 0;
  double MarginBottom = 0;
  std::string FontFile;
  std::string ExtraCSS;
  std::string HeaderHTML;
  std::string FooterHTML;
  bool Outline = false;
  bool TOC = false;
  std::vector<int> TOCLevels;  // default 1, 2, 3
  std::string TOCTitle;
  // Set by NormalizeOptions. A normalised record is returned as it is, so
  // the defaults it filled in are never mistaken for the caller's choices
  // (LanguageSet/DirectionSet would otherwise turn on at the second pass).
  bool Normalized = false;
};

struct tocEntry {
  int Level = 0;
  std::string Text;
  std::string ID;
};

[[nodiscard]] RenderOptions NormalizeOptions(RenderOptions o);

// The option texts are ASCII keywords or Hebrew: ASCII letters are lower-cased
// only, and Unicode white space is trimmed.
using tamrivo::asciiLower;
using tamrivo::trimSpace;

}  // namespace pdf
