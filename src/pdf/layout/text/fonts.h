#pragma once

// The fonts of one rendering: the document's face (regular and bold) and
// the Latin faces that fill in what it lacks. Shaping by HarfBuzz, in
// stored order; results cached per text.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/result.h"

typedef struct _cairo_font_face cairo_font_face_t;

namespace pdf::layout::text {

enum FaceSlot { PrimaryRegular = 0, PrimaryBold = 1, LatinRegular = 2, LatinBold = 3, kFaceCount = 4 };

struct FontBytes {
  std::string_view regular;  // the document's face
  std::string_view bold;     // its bold face; empty: the regular face made bold
  std::string_view latinRegular;
  std::string_view latinBold;
  // Owner of bytes read from a file, kept for as long as any face uses them.
  std::shared_ptr<const std::string> keepAlive;
};

struct Glyph {
  int face = 0;
  unsigned id = 0;
  double advance = 0;  // in em
  double xOffset = 0;
  double yOffset = 0;
};

struct Shaped {
  std::vector<Glyph> glyphs;
  double width = 0;  // in em
};

class FontSet {
 public:
  [[nodiscard]] static tamrivo::Result<std::unique_ptr<FontSet>> create(const FontBytes& bytes);
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  // Glyphs of `text` in stored order, each character from the first face
  // that has it: the document's face, then the Latin face.
  const Shaped& shape(std::string_view text, bool bold);
  double ascent() const { return ascent_; }    // em, of the document's face
  double descent() const { return descent_; }  // em, positive
  cairo_font_face_t* cairoFace(int slot) const;
  bool syntheticBold(int slot) const;

 private:
  FontSet() = default;
  struct Face;
  std::vector<std::unique_ptr<Face>> faces_;
  std::unordered_map<std::string, Shaped> cache_[2];
  double ascent_ = 0.8;
  double descent_ = 0.2;
  std::shared_ptr<const std::string> keepAlive_;

  int faceFor(char32_t c, bool bold) const;
};

}  // namespace pdf::layout::text
