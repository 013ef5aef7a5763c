#include "pdf/layout/text/fonts.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <unicode/utf8.h>

namespace pdf::layout::text {

namespace {

struct HbFontFree {
  void operator()(hb_font_t* f) const { hb_font_destroy(f); }
};
struct HbBufferFree {
  void operator()(hb_buffer_t* b) const { hb_buffer_destroy(b); }
};

// Keeps a FreeType face, with a library of its own, alive for as long as
// cairo holds the font face made from it: cairo may keep it cached after we
// let go. FT_Done_FreeType is the only call that frees all of a library.
struct FtOwner {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  std::shared_ptr<const std::string> bytes;
  ~FtOwner() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

const cairo_user_data_key_t kFtOwnerKey{};

void destroyOwner(void* p) { delete static_cast<FtOwner*>(p); }

}  // namespace

struct FontSet::Face {
  std::unique_ptr<hb_font_t, HbFontFree> hb;
  cairo_font_face_t* cairo = nullptr;
  double unitsPerEm = 1000;
  bool synthetic = false;
  ~Face() {
    if (cairo) cairo_font_face_destroy(cairo);
  }
};

namespace {

tamrivo::Result<std::unique_ptr<hb_font_t, HbFontFree>> makeHbFont(std::string_view bytes, double& upem) {
  hb_blob_t* blob = hb_blob_create(bytes.data(), static_cast<unsigned>(bytes.size()), HB_MEMORY_MODE_READONLY,
                                   nullptr, nullptr);
  hb_face_t* face = hb_face_create(blob, 0);
  hb_blob_destroy(blob);
  unsigned units = hb_face_get_upem(face);
  if (hb_face_get_glyph_count(face) == 0) {
    hb_face_destroy(face);
    return tamrivo::Fail("font has no glyphs");
  }
  std::unique_ptr<hb_font_t, HbFontFree> font(hb_font_create(face));
  hb_face_destroy(face);
  hb_font_set_scale(font.get(), static_cast<int>(units), static_cast<int>(units));
  upem = units;
  return font;
}

tamrivo::Result<cairo_font_face_t*> makeCairoFace(std::string_view bytes, bool synthesizeBold,
                                                  const std::shared_ptr<const std::string>& keepAlive) {
  auto owner = std::make_unique<FtOwner>();
  owner->bytes = keepAlive;
  if (FT_Init_FreeType(&owner->library) != 0) return tamrivo::Fail("cannot start FreeType");
  if (FT_New_Memory_Face(owner->library, reinterpret_cast<const FT_Byte*>(bytes.data()),
                         static_cast<FT_Long>(bytes.size()), 0, &owner->face) != 0) {
    return tamrivo::Fail("cannot read font");
  }
  FT_Face face = owner->face;
  cairo_font_face_t* cf = cairo_ft_font_face_create_for_ft_face(face, 0);
  if (cairo_font_face_set_user_data(cf, &kFtOwnerKey, owner.get(), destroyOwner) != CAIRO_STATUS_SUCCESS) {
    cairo_font_face_destroy(cf);
    return tamrivo::Fail("cannot bind font");
  }
  owner.release();  // cairo destroys it with the font face
  if (synthesizeBold) cairo_ft_font_face_set_synthesize(cf, CAIRO_FT_SYNTHESIZE_BOLD);
  return cf;
}

}  // namespace

tamrivo::Result<std::unique_ptr<FontSet>> FontSet::create(const FontBytes& bytes) {
  std::unique_ptr<FontSet> set(new FontSet());
  set->keepAlive_ = bytes.keepAlive;
  const std::string_view sources[kFaceCount] = {bytes.regular, bytes.bold.empty() ? bytes.regular : bytes.bold,
                                                bytes.latinRegular, bytes.latinBold};
  for (int slot = 0; slot < kFaceCount; ++slot) {
    auto face = std::make_unique<Face>();
    auto hb = makeHbFont(sources[slot], face->unitsPerEm);
    if (!hb) return tamrivo::Fail(hb.error().message);
    face->hb = std::move(*hb);
    face->synthetic = slot == PrimaryBold && bytes.bold.empty();
    auto cairo = makeCairoFace(sources[slot], face->synthetic, bytes.keepAlive);
    if (!cairo) return tamrivo::Fail(cairo.error().message);
    face->cairo = *cairo;
    set->faces_.push_back(std::move(face));
  }
  hb_font_extents_t ext{};
  if (hb_font_get_h_extents(set->faces_[PrimaryRegular]->hb.get(), &ext)) {
    double upem = set->faces_[PrimaryRegular]->unitsPerEm;
    set->ascent_ = ext.ascender / upem;
    set->descent_ = -ext.descender / upem;
  }
  return set;
}

FontSet::~FontSet() = default;

cairo_font_face_t* FontSet::cairoFace(int slot) const { return faces_[slot]->cairo; }
bool FontSet::syntheticBold(int slot) const { return faces_[slot]->synthetic; }

int FontSet::faceFor(char32_t c, bool bold) const {
  const int primary = bold ? PrimaryBold : PrimaryRegular;
  const int latin = bold ? LatinBold : LatinRegular;
  hb_codepoint_t glyph = 0;
  if (hb_font_get_nominal_glyph(faces_[primary]->hb.get(), c, &glyph)) return primary;
  if (hb_font_get_nominal_glyph(faces_[latin]->hb.get(), c, &glyph)) return latin;
  return primary;
}

const Shaped& FontSet::shape(std::string_view text, bool bold) {
  auto& cache = cache_[bold ? 1 : 0];
  if (auto it = cache.find(std::string(text)); it != cache.end()) return it->second;

  Shaped out;
  std::unique_ptr<hb_buffer_t, HbBufferFree> buffer(hb_buffer_create());
  // Runs of characters that take the same face are shaped together.
  int32_t i = 0;
  const int32_t n = static_cast<int32_t>(text.size());
  while (i < n) {
    int32_t runStart = i;
    UChar32 c;
    U8_NEXT(text.data(), i, n, c);
    const int face = faceFor(c < 0 ? 0xFFFD : c, bold);
    int32_t runEnd = i;
    while (runEnd < n) {
      int32_t next = runEnd;
      U8_NEXT(text.data(), next, n, c);
      if (faceFor(c < 0 ? 0xFFFD : c, bold) != face) break;
      runEnd = next;
    }
    hb_buffer_clear_contents(buffer.get());
    hb_buffer_add_utf8(buffer.get(), text.data() + runStart, runEnd - runStart, 0, runEnd - runStart);
    // Stored order: the text arrives already in visual order inside each word.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(faces_[face]->hb.get(), buffer.get(), nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer.get(), &count);
    const double upem = faces_[face]->unitsPerEm;
    for (unsigned g = 0; g < count; ++g) {
      Glyph glyph{face, info[g].codepoint, pos[g].x_advance / upem, pos[g].x_offset / upem, pos[g].y_offset / upem};
      out.width += glyph.advance;
      out.glyphs.push_back(glyph);
    }
    i = runEnd;
  }
  return cache.emplace(std::string(text), std::move(out)).first->second;
}

}  // namespace pdf::layout::text
