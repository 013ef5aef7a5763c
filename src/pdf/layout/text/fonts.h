#pragma once

// The fonts of one rendering: the document's face (regular and bold), the
// Latin faces that fill in what it lacks, and, for characters none of them
// holds, faces installed on the machine found through fontconfig. Shaping by
// HarfBuzz in the direction of the text's bidi level; results cached per text.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "common/result.h"

typedef struct _cairo_font_face cairo_font_face_t;

namespace pdf::layout::text {

// The four faces every set holds; fallback faces follow from kFaceCount on.
enum FaceSlot {
  PrimaryRegular = 0,
  PrimaryBold = 1,
  LatinRegular = 2,
  LatinBold = 3,
  kFaceCount = 4
};

enum class Direction { Ltr, Rtl };

struct FontBytes {
  std::string_view regular;  // the document's face
  std::string_view bold;     // its bold face; empty: the regular face made bold
  std::string_view latinRegular;
  std::string_view latinBold;
  // Owner of bytes read from a file, kept for as long as any face uses them.
  std::shared_ptr<const std::string> keepAlive;
};

struct Glyph {
  unsigned id = 0;
  unsigned cluster = 0;  // byte offset in the shaped text of the character it comes from
  double advance = 0;    // in em
  double xOffset = 0;
  double yOffset = 0;
};

// Characters of the shaped text and the glyphs drawn for them.
struct Cluster {
  unsigned byteStart = 0, byteCount = 0;
  unsigned glyphCount = 0;
};

// Glyphs of one face, in visual order, and the text they stand for: what
// a PDF text operator draws and what copying the text gives back.
struct GlyphRun {
  int face = 0;
  size_t firstGlyph = 0, glyphCount = 0;
  // In the glyphs' (visual) order, as PDF viewers expect right-to-left
  // text; empty when the glyphs do not map to the text in clusters.
  std::vector<Cluster> clusters;
};

struct Shaped {
  std::string text;
  std::vector<Glyph> glyphs;   // visual order, left to right
  std::vector<GlyphRun> runs;  // visual order
  double width = 0;            // in em
};

class FontSet {
 public:
  [[nodiscard]] static tamrivo::Result<std::unique_ptr<FontSet>> create(const FontBytes& bytes);
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  // Glyphs of `text` (logical order, one bidi level) laid out in `dir`,
  // which mirrors brackets when right to left. Each character comes from the
  // first face that has it: the document's face, the Latin face, then the
  // machine's faces; combining marks stay with their base's face.
  const Shaped& shape(std::string_view text, bool bold, Direction dir = Direction::Ltr);
  double ascent() const { return ascent_; }    // em, of the document's face
  double descent() const { return descent_; }  // em, positive
  cairo_font_face_t* cairoFace(int slot) const;
  bool syntheticBold(int slot) const;
  // How many times the machine's fonts were searched: at most
  // kMaxSystemLookups, whatever the text.
  int systemLookups() const { return systemLookups_; }
  static constexpr int kMaxSystemLookups = 64;

  struct Face;

 private:
  FontSet() = default;
  std::vector<std::unique_ptr<Face>> faces_;
  std::unordered_map<std::string, Shaped> cache_[4];
  // Fallback faces by file, index and synthetic boldness (-1: unusable);
  // those loaded for each weight; the face each character found (or -1).
  std::map<std::tuple<std::string, int, bool>, int> fallbackSlots_;
  std::vector<int> fallbackLoaded_[2];
  std::unordered_map<char32_t, int> fallbackFor_[2];
  int systemLookups_ = 0;
  double ascent_ = 0.8;
  double descent_ = 0.2;
  std::shared_ptr<const std::string> keepAlive_;

  int faceFor(char32_t c, bool bold);
  bool hasGlyph(int slot, char32_t c) const;
  int fallbackFace(char32_t c, bool bold);
  void shapeRun(std::string_view text, unsigned start, unsigned end, int face, Direction dir,
                Shaped& out);
};

}  // namespace pdf::layout::text
