#include "pdf/layout/text/fonts.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "common/free_with.h"
#include "pdf/layout/text/system_fonts.h"

namespace pdf::layout::text {

namespace {

using HbFontFree = tamrivo::FreeWith<hb_font_destroy>;
using HbBufferFree = tamrivo::FreeWith<hb_buffer_destroy>;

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
  std::shared_ptr<const std::string> keepAlive;  // owner of the bytes, when read from a file
  std::unique_ptr<hb_font_t, HbFontFree> hb;
  cairo_font_face_t* cairo = nullptr;
  double unitsPerEm = 1000;
  bool synthetic = false;
  ~Face() {
    if (cairo) cairo_font_face_destroy(cairo);
  }
};

namespace {

tamrivo::Result<std::unique_ptr<hb_font_t, HbFontFree>> makeHbFont(std::string_view bytes,
                                                                   int index, double& upem) {
  hb_blob_t* blob = hb_blob_create(bytes.data(), static_cast<unsigned>(bytes.size()),
                                   HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(index));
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

tamrivo::Result<cairo_font_face_t*> makeCairoFace(
    std::string_view bytes, int index, bool synthesizeBold,
    const std::shared_ptr<const std::string>& keepAlive) {
  auto owner = std::make_unique<FtOwner>();
  owner->bytes = keepAlive;
  if (FT_Init_FreeType(&owner->library) != 0) return tamrivo::Fail("cannot start FreeType");
  if (FT_New_Memory_Face(owner->library, reinterpret_cast<const FT_Byte*>(bytes.data()),
                         static_cast<FT_Long>(bytes.size()), index, &owner->face) != 0) {
    return tamrivo::Fail("cannot read font");
  }
  FT_Face face = owner->face;
  cairo_font_face_t* cf = cairo_ft_font_face_create_for_ft_face(face, 0);
  if (cairo_font_face_set_user_data(cf, &kFtOwnerKey, owner.get(), destroyOwner) !=
      CAIRO_STATUS_SUCCESS) {
    cairo_font_face_destroy(cf);
    return tamrivo::Fail("cannot bind font");
  }
  owner.release();  // cairo destroys it with the font face
  if (synthesizeBold) cairo_ft_font_face_set_synthesize(cf, CAIRO_FT_SYNTHESIZE_BOLD);
  return cf;
}

tamrivo::Result<std::unique_ptr<FontSet::Face>> makeFace(
    std::string_view bytes, int index, bool synthetic,
    const std::shared_ptr<const std::string>& keepAlive) {
  auto face = std::make_unique<FontSet::Face>();
  auto hb = makeHbFont(bytes, index, face->unitsPerEm);
  if (!hb) return tamrivo::Fail(hb.error().message);
  face->hb = std::move(*hb);
  face->synthetic = synthetic;
  auto cairo = makeCairoFace(bytes, index, synthetic, keepAlive);
  if (!cairo) return tamrivo::Fail(cairo.error().message);
  face->cairo = *cairo;
  face->keepAlive = keepAlive;
  return face;
}

std::shared_ptr<const std::string> readFontFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (!in && !in.eof()) return nullptr;
  return std::make_shared<const std::string>(std::move(bytes).str());
}

// Characters drawn with the face of the character before them: marks,
// joiners and variation selectors belong to their base.
bool followsBase(char32_t c) {
  if (c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF))
    return true;
  const int8_t type = u_charType(static_cast<UChar32>(c));
  return type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK || type == U_COMBINING_SPACING_MARK;
}

}  // namespace

tamrivo::Result<std::unique_ptr<FontSet>> FontSet::create(const FontBytes& bytes) {
  std::unique_ptr<FontSet> set(new FontSet());
  set->keepAlive_ = bytes.keepAlive;
  const std::string_view sources[kFaceCount] = {bytes.regular,
                                                bytes.bold.empty() ? bytes.regular : bytes.bold,
                                                bytes.latinRegular, bytes.latinBold};
  for (int slot = 0; slot < kFaceCount; ++slot) {
    auto face =
        makeFace(sources[slot], 0, slot == PrimaryBold && bytes.bold.empty(), bytes.keepAlive);
    if (!face) return tamrivo::Fail(face.error().message);
    set->faces_.push_back(std::move(*face));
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

bool FontSet::hasGlyph(int slot, char32_t c) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(faces_[slot]->hb.get(), c, &glyph);
}

namespace {

// Controls and spaces that no face draws, and characters no font can mean
// the same as another: private use, unassigned, surrogates, noncharacters.
bool worthASystemFace(char32_t c) {
  const auto u = static_cast<UChar32>(c);
  switch (u_charType(u)) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_UNASSIGNED:
    case U_PRIVATE_USE_CHAR:
    case U_SURROGATE:
      return false;
    default:
      return !U_IS_UNICODE_NONCHAR(u);
  }
}

}  // namespace

// A face of the machine, loaded once per file; a file that cannot be used
// is remembered as missing.
int FontSet::fallbackFace(char32_t c, bool bold) {
  auto& known = fallbackFor_[bold ? 1 : 0];
  if (auto it = known.find(c); it != known.end()) return it->second;
  auto& loaded = fallbackLoaded_[bold ? 1 : 0];
  for (int slot : loaded) {
    if (hasGlyph(slot, c)) return known[c] = slot;
  }
  // Each search costs milliseconds: a document of many rare characters
  // gets its first few from the machine and the rest from its own face.
  if (systemLookups_ >= kMaxSystemLookups) return known[c] = -1;
  ++systemLookups_;
  int slot = -1;
  if (auto found = FindSystemFace(c, bold)) {
    const bool synthetic = bold && !found->bold;
    const auto key = std::make_tuple(found->file, found->index, synthetic);
    if (auto it = fallbackSlots_.find(key); it != fallbackSlots_.end()) {
      slot = it->second;
    } else {
      if (auto bytes = readFontFile(found->file)) {
        if (auto face = makeFace(*bytes, found->index, synthetic, bytes)) {
          slot = static_cast<int>(faces_.size());
          faces_.push_back(std::move(*face));
        }
      }
      fallbackSlots_[key] = slot;
    }
    if (slot >= 0 && std::find(loaded.begin(), loaded.end(), slot) == loaded.end())
      loaded.push_back(slot);
    if (slot >= 0 && !hasGlyph(slot, c)) slot = -1;
  }
  return known[c] = slot;
}

int FontSet::faceFor(char32_t c, bool bold) {
  const int primary = bold ? PrimaryBold : PrimaryRegular;
  const int latin = bold ? LatinBold : LatinRegular;
  if (hasGlyph(primary, c)) return primary;
  if (hasGlyph(latin, c)) return latin;
  if (!worthASystemFace(c)) return primary;
  const int fallback = fallbackFace(c, bold);
  return fallback >= 0 ? fallback : primary;
}

void FontSet::shapeRun(std::string_view text, unsigned start, unsigned end, int face, Direction dir,
                       Shaped& out) {
  std::unique_ptr<hb_buffer_t, HbBufferFree> buffer(hb_buffer_create());
  hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), start,
                     static_cast<int>(end - start));
  hb_buffer_set_direction(buffer.get(),
                          dir == Direction::Rtl ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(faces_[face]->hb.get(), buffer.get(), nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer.get(), &count);
  const double upem = faces_[face]->unitsPerEm;
  GlyphRun run;
  run.face = face;
  run.firstGlyph = out.glyphs.size();
  run.glyphCount = count;
  for (unsigned g = 0; g < count; ++g) {
    Glyph glyph{info[g].codepoint, info[g].cluster, pos[g].x_advance / upem, pos[g].x_offset / upem,
                pos[g].y_offset / upem};
    out.width += glyph.advance;
    out.glyphs.push_back(glyph);
  }
  // Glyphs with the same cluster value stand for the characters from that
  // value up to the next higher one (logical order), or the run's end.
  std::vector<unsigned> values;
  for (unsigned g = 0; g < count; ++g) values.push_back(info[g].cluster);
  std::vector<unsigned> sorted = values;
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  for (unsigned g = 0; g < count; ++g) {
    if (g > 0 && values[g] == values[g - 1]) {
      ++run.clusters.back().glyphCount;
      continue;
    }
    auto it = std::upper_bound(sorted.begin(), sorted.end(), values[g]);
    const unsigned next = it == sorted.end() ? end : *it;
    run.clusters.push_back({values[g], next - values[g], 1});
  }
  // One group per distinct value, or some value came back after another:
  // the glyphs are not in cluster order and cannot be split between them.
  const bool contiguous = run.clusters.size() == sorted.size();
  if (!contiguous || sorted.empty() || sorted.front() != start) run.clusters.clear();
  out.runs.push_back(std::move(run));
}

const Shaped& FontSet::shape(std::string_view text, bool bold, Direction dir) {
  auto& cache = cache_[(bold ? 1 : 0) + (dir == Direction::Rtl ? 2 : 0)];
  if (auto it = cache.find(std::string(text)); it != cache.end()) return it->second;

  // Runs of characters that take the same face, in logical order.
  struct Span {
    unsigned start, end;
    int face;
  };
  std::vector<Span> spans;
  int32_t i = 0;
  const int32_t n = static_cast<int32_t>(text.size());
  while (i < n) {
    const int32_t start = i;
    UChar32 c;
    U8_NEXT(text.data(), i, n, c);
    const char32_t cp = c < 0 ? 0xFFFD : static_cast<char32_t>(c);
    int face = -1;
    if (!spans.empty() && followsBase(cp) && hasGlyph(spans.back().face, cp))
      face = spans.back().face;
    if (face < 0) face = faceFor(cp, bold);
    if (!spans.empty() && spans.back().face == face) {
      spans.back().end = static_cast<unsigned>(i);
    } else {
      spans.push_back({static_cast<unsigned>(start), static_cast<unsigned>(i), face});
    }
  }
  Shaped out;
  out.text = std::string(text);
  // Right to left, the last logical run is the leftmost.
  if (dir == Direction::Rtl) std::reverse(spans.begin(), spans.end());
  for (const Span& s : spans) shapeRun(out.text, s.start, s.end, s.face, dir, out);
  return cache.emplace(std::string(text), std::move(out)).first->second;
}

}  // namespace pdf::layout::text
