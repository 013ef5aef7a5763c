/*
 * Turns display lists into the bytes of one PDF through a cairo surface that appends its output to
 * a string. For each chunk the items are first sorted onto pages, then each page replays its items
 * under a translation from flow to page coordinates. Destination names and bookmarks are shared by
 * all chunks and gathered while painting, so the outline can only be written after the last chunk.
 * The output is complete once the surface is finished, and only then can qpdf rewrite it for a
 * document with an outline.
 */
#include "pdf/layout/paint/painter.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "common/callback_guard.h"
#include "common/free_with.h"

namespace pdf::layout::paint {

namespace {

using SurfaceFree = tamrivo::FreeWith<cairo_surface_destroy>;
using ContextFree = tamrivo::FreeWith<cairo_destroy>;

// cairo's C code calls this, and no exception may unwind through it, hence the guard. The closure
// is the string in PaintPDF, which has to live as long as the surface writes.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  return tamrivo::GuardCallback("pdf: write", CAIRO_STATUS_WRITE_ERROR, [&] {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  });
}

void setColor(cairo_t* cr, const style::Color& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// Only adds to the current path; the caller fills or clips. The radius is held to half the shorter
// side, so a 100 × 10 rect with radius 8 gets 5, and an empty rect takes the plain branch.
void roundedRect(cairo_t* cr, const Rect& r, double radius) {
  radius = std::min({radius, r.w / 2, r.h / 2});
  if (radius <= 0) {
    cairo_rectangle(cr, r.x, r.y, r.w, r.h);
    return;
  }
  constexpr double kPi = 3.14159265358979323846;
  // Without a new sub-path, cairo would draw a line from the previous shape's end to the first
  // arc. That matters where two shapes share one path, as in a border ring.
  cairo_new_sub_path(cr);
  cairo_arc(cr, r.x + r.w - radius, r.y + radius, radius, -kPi / 2, 0);
  cairo_arc(cr, r.x + r.w - radius, r.y + r.h - radius, radius, 0, kPi / 2);
  cairo_arc(cr, r.x + radius, r.y + r.h - radius, radius, kPi / 2, kPi);
  cairo_arc(cr, r.x + radius, r.y + radius, radius, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

struct BorderGeometry {
  Rect outer;
  std::array<double, 4> width{};  // painted widths, top, right, bottom, left
};

// Invisible sides count as zero width. A centred border moves the outer edge out by half of each
// width: for a cell 100 wide with 2 on the left and 4 on the right, it starts 1 further left and
// is 103 wide.
BorderGeometry borderGeometry(const Item& item) {
  using style::Top, style::Right, style::Bottom, style::Left;
  BorderGeometry g;
  for (int i = 0; i < 4; ++i) g.width[i] = item.borders[i].visible() ? item.borders[i].width : 0;
  const auto& w = g.width;
  g.outer = item.rect;
  if (item.centred) {
    g.outer = {g.outer.x - w[Left] / 2, g.outer.y - w[Top] / 2,
               g.outer.w + (w[Left] + w[Right]) / 2, g.outer.h + (w[Top] + w[Bottom]) / 2};
  }
  return g;
}

// All four sides painted alike: one ring, one colour.
bool uniformSides(const Item& item, const BorderGeometry& g) {
  for (int i = 1; i < 4; ++i) {
    if (g.width[i] != g.width[0] || item.borders[i].color != item.borders[0].color) return false;
  }
  return true;
}

// The region of one side: from its outer edge in along the lines that split
// each corner in proportion to the two sides' widths (as browsers split
// them), reaching `depth` into the box so that a rounded corner is covered.
void sideWedge(cairo_t* cr, const BorderGeometry& g, int side, double depth) {
  using style::Top, style::Right, style::Bottom, style::Left;
  const Rect& o = g.outer;
  const auto& w = g.width;
  struct Corner {
    double x, y;    // the outer corner
    double dx, dy;  // direction of the split line, into the box
  };
  // The longer component of the direction is scaled to 1, so the line passes through the inner
  // corner: left 2 and top 4 give (0.5, 1), which after 4 steps is (2, 4). Where both widths are
  // zero the plain diagonal stands in.
  auto corner = [&](double x, double y, double wx, double wy, double sx, double sy) {
    const double m = std::max(wx, wy);
    return m > 0 ? Corner{x, y, sx * wx / m, sy * wy / m} : Corner{x, y, sx, sy};
  };
  const Corner topLeft = corner(o.x, o.y, w[Left], w[Top], 1, 1);
  const Corner topRight = corner(o.x + o.w, o.y, w[Right], w[Top], -1, 1);
  const Corner bottomRight = corner(o.x + o.w, o.y + o.h, w[Right], w[Bottom], -1, -1);
  const Corner bottomLeft = corner(o.x, o.y + o.h, w[Left], w[Bottom], 1, -1);
  // In the order of the sides, clockwise from the top. Neighbours share a corner and its split
  // line, so their regions meet without overlapping.
  const std::array<std::pair<Corner, Corner>, 4> ends = {std::pair{topLeft, topRight},
                                                         {topRight, bottomRight},
                                                         {bottomRight, bottomLeft},
                                                         {bottomLeft, topLeft}};
  const auto& [a, b] = ends[side];
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  cairo_line_to(cr, b.x + b.dx * depth, b.y + b.dy * depth);
  cairo_line_to(cr, a.x + a.dx * depth, a.y + a.dy * depth);
  cairo_close_path(cr);
}

// Each side is painted in its own colour on the region between the outer
// and the inner edge; with a radius that region is a rounded ring.
void borders(cairo_t* cr, const Item& item) {
  using style::Top, style::Right, style::Bottom, style::Left;
  const BorderGeometry g = borderGeometry(item);
  const auto& w = g.width;
  const Rect& o = g.outer;
  // Borders wider than the box make this size zero or negative; the ring then gets no hole and
  // fills the whole outer rect.
  const Rect inner{o.x + w[Left], o.y + w[Top], o.w - w[Left] - w[Right], o.h - w[Top] - w[Bottom]};
  const double widest = *std::max_element(w.begin(), w.end());
  if (widest <= 0) return;
  // Both outlines run in the same direction, so the default winding rule would fill the hole too;
  // even-odd keeps it open. An outer radius of 6 with a widest side of 2 gives an inner radius of
  // 4.
  auto ring = [&] {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    roundedRect(cr, o, item.radius);
    if (inner.w > 0 && inner.h > 0) roundedRect(cr, inner, std::max(0.0, item.radius - widest));
  };
  if (uniformSides(item, g)) {
    ring();
    setColor(cr, item.borders[0].color);
    cairo_fill(cr);
    // There is no save and restore on this path, so the rule must be put back by hand for the
    // fills that follow.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    return;
  }
  for (int side = 0; side < 4; ++side) {
    if (w[side] <= 0) continue;
    if (item.radius <= 0) {
      // Square corners: a trapezoid from the outer to the inner edge, with
      // no clip (a month page has hundreds of them).
      const double x0 = o.x, y0 = o.y, x1 = o.x + o.w, y1 = o.y + o.h;
      const double ix0 = inner.x, iy0 = inner.y, ix1 = x1 - w[Right], iy1 = y1 - w[Bottom];
      const double quads[4][8] = {
          {x0, y0, x1, y0, ix1, iy0, ix0, iy0},  // top
          {x1, y0, x1, y1, ix1, iy1, ix1, iy0},  // right
          {x1, y1, x0, y1, ix0, iy1, ix1, iy1},  // bottom
          {x0, y1, x0, y0, ix0, iy0, ix0, iy1},  // left
      };
      const double* q = quads[side];
      cairo_move_to(cr, q[0], q[1]);
      cairo_line_to(cr, q[2], q[3]);
      cairo_line_to(cr, q[4], q[5]);
      cairo_line_to(cr, q[6], q[7]);
      cairo_close_path(cr);
      setColor(cr, item.borders[side].color);
      cairo_fill(cr);
      continue;
    }
    // A clip can only shrink, so each side needs its own save and restore to get back the full
    // area for the next one. cairo_clip also clears the path, so the ring starts afresh.
    cairo_save(cr);
    sideWedge(cr, g, side, item.radius + widest);
    cairo_clip(cr);
    ring();
    setColor(cr, item.borders[side].color);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// The offset can push the inner rect partly outside the box, where even-odd would paint it; the
// clip cuts that part off. Without a usable inner rect the whole box is filled. The restore brings
// back both the clip and the fill rule.
void insetShadow(cairo_t* cr, const Item& item) {
  cairo_save(cr);
  roundedRect(cr, item.rect, item.radius);
  cairo_clip(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  roundedRect(cr, item.rect, item.radius);
  if (item.inner.w > 0 && item.inner.h > 0) roundedRect(cr, item.inner, 0);
  setColor(cr, item.color);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Clusters that cover the text and the glyphs exactly, as cairo demands;
// anything else would put the whole document into an error state.
bool clustersFit(const Item& item) {
  // A cluster may have no glyphs but not lack bytes. An "ffi" ligature is the single cluster {3,
  // 1}: three bytes, one glyph. Where the sums do not match, glyphs() still draws the glyphs, just
  // without their text.
  if (item.text.empty() || item.clusters.empty()) return false;
  size_t bytes = 0, glyphs = 0;
  for (const auto& [b, g] : item.clusters) {
    if (b <= 0 || g < 0) return false;
    bytes += static_cast<size_t>(b);
    glyphs += static_cast<size_t>(g);
  }
  return bytes == item.text.size() && glyphs == item.glyphs.size();
}

void glyphs(cairo_t* cr, const Item& item, const text::FontSet& fonts) {
  std::vector<cairo_glyph_t> gs;
  gs.reserve(item.glyphs.size());
  for (const auto& g : item.glyphs) gs.push_back({g.id, g.x, g.y});
  cairo_set_font_face(cr, fonts.cairoFace(item.face));
  cairo_set_font_size(cr, item.fontSize);
  setColor(cr, item.color);
  if (!clustersFit(item)) {
    cairo_show_glyphs(cr, gs.data(), static_cast<int>(gs.size()));
    return;
  }
  // The text beside the glyphs: a ligature copies out as its letters, a
  // mirrored bracket as the bracket written.
  std::vector<cairo_text_cluster_t> clusters;
  clusters.reserve(item.clusters.size());
  for (const auto& [b, g] : item.clusters) clusters.push_back({b, g});
  // Flags of 0 mean that the clusters run forward through the glyph array, which is the order the
  // display list stores them in.
  cairo_show_text_glyphs(cr, item.text.data(), static_cast<int>(item.text.size()), gs.data(),
                         static_cast<int>(gs.size()), clusters.data(),
                         static_cast<int>(clusters.size()),
                         static_cast<cairo_text_cluster_flags_t>(0));
}

// Inside a quoted attribute value cairo reads a backslash as an escape, so it's becomes it\'s.
std::string quoted(std::string_view name) {
  std::string out;
  for (char c : name) {
    if (c == '\'' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

// Destination names are ours, so that any id text is safe in cairo's attributes.
struct Destinations {
  std::vector<std::string> ids;
  // An id's name is its place in the list: the first gets d0, the second d1, and asking again
  // gives the same name. So a link can be written before its destination is met, as long as
  // entries are never removed or reordered.
  std::string nameFor(std::string_view id) {
    auto it = std::find(ids.begin(), ids.end(), id);
    if (it == ids.end()) {
      ids.emplace_back(id);
      it = ids.end() - 1;
    }
    return fmt::format("d{}", it - ids.begin());
  }
};

struct Bookmark {
  int level;
  std::string text;
  std::string dest;
};

class Painter {
 public:
  Painter(const PdfSetup& setup, cairo_surface_t* surface, cairo_t* cr)
      : setup_(setup), surface_(surface), cr_(cr) {}

  void chunk(const Chunk& c) {
    const PageSetup& p = setup_.page;
    // Content that cannot fit between the margins is centred on the page.
    const double ox =
        p.marginLeft + c.contentWidth > p.width ? (p.width - c.contentWidth) / 2 : p.marginLeft;
    const double oy =
        p.marginTop + c.contentHeight > p.height ? (p.height - c.contentHeight) / 2 : p.marginTop;
    const auto onPage = itemsByPage(c);
    for (int page = 0; page < c.pages; ++page) {
      const double top = page * c.contentHeight;
      // The size has to be set before anything is drawn on the page.
      cairo_pdf_surface_set_size(surface_, p.width, p.height);
      cairo_save(cr_);
      // Brings the flow position top to oy on the paper. The clip that follows is in flow
      // coordinates and keeps an item that straddles two pages out of the margins.
      cairo_translate(cr_, ox, oy - top);
      cairo_rectangle(cr_, 0, top, c.contentWidth, c.contentHeight);
      cairo_clip(cr_);
      items(c, onPage[page], ox, oy - top);
      cairo_restore(cr_);
      cairo_show_page(cr_);
      ++pageNumber_;
    }
  }

  void outline() {
    // Holds the open ancestors of the next entry. For levels 1, 2, 2, 1 the second 2 replaces the
    // first under the same parent, and the last 1 empties the stack and goes to the root. A 3
    // straight after a 1 becomes its child.
    std::vector<std::pair<int, int>> stack;  // level, outline id
    for (const auto& b : bookmarks_) {
      while (!stack.empty() && stack.back().first >= b.level) stack.pop_back();
      const int parent = stack.empty() ? CAIRO_PDF_OUTLINE_ROOT : stack.back().second;
      const std::string text = setup_.outlineText ? setup_.outlineText(b.text) : b.text;
      const std::string attrs = fmt::format("dest='{}'", b.dest);
      int id = cairo_pdf_surface_add_outline(surface_, parent, text.c_str(), attrs.c_str(),
                                             static_cast<cairo_pdf_outline_flags_t>(0));
      stack.emplace_back(b.level, id);
    }
  }

 private:
  const PdfSetup& setup_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
  int pageNumber_ = 1;
  Destinations dests_;
  std::vector<Bookmark> bookmarks_;

  // The items each page draws, in list order: one pass over the list, so
  // that a long document does not cost pages × items. An item belongs to
  // the pages it overlaps (one that only touches a page's edge belongs to
  // the neighbour), an anchor to the page of its top; what a clip holds
  // goes no further than the clip's own pages.
  static std::vector<std::vector<uint32_t>> itemsByPage(const Chunk& c) {
    std::vector<std::vector<uint32_t>> pages(static_cast<size_t>(c.pages));
    const double h = c.contentHeight;
    const int last = c.pages - 1;
    constexpr double kEps = paginate::Pager::kEpsilon;
    // Clamping before the cast keeps huge values within int. Both limits lie just outside the real
    // pages, so an item wholly before or after them ends up with an empty range.
    auto page = [&](double v) {
      return static_cast<int>(std::clamp(v, -1.0, static_cast<double>(c.pages)));
    };
    // The first entry stands for no clip at all and is never popped, so back() is always valid.
    std::vector<std::pair<int, int>> clips{{0, last}};
    const auto& list = c.list->items;
    for (size_t i = 0; i < list.size(); ++i) {
      const Item& item = list[i];
      int first, end;
      if (item.kind == Item::Kind::PopClip) {
        if (clips.size() < 2) continue;
        // A pop takes the range of its push, so each page that saves the state also restores it.
        std::tie(first, end) = clips.back();
        clips.pop_back();
      } else if (item.kind == Item::Kind::Dest || item.kind == Item::Kind::Bookmark) {
        // An anchor has no height, and the rule below would lose one on a page boundary: at y 700
        // with pages of 700 it gives first 1 and end 0. The epsilon moves 699.995 to page 1.
        first = end = page(std::floor((item.rect.y + kEps) / h));
      } else {
        first = page(std::floor((item.rect.y + kEps) / h));
        // With pages of 700, an item from 650 to 700 ends on page 0, and one from 690 to 710 is
        // drawn on pages 0 and 1, each showing its part.
        end = page(std::ceil((item.rect.y + item.rect.h - kEps) / h) - 1);
      }
      first = std::max(first, clips.back().first);
      end = std::min(end, clips.back().second);
      // The range pushed is already cut to the outer clip's. If it is empty, nothing inside the
      // clip reaches a page.
      if (item.kind == Item::Kind::PushClip) clips.emplace_back(first, end);
      for (int k = first; k <= end; ++k)
        pages[static_cast<size_t>(k)].push_back(static_cast<uint32_t>(i));
    }
    return pages;
  }

  void items(const Chunk& c, const std::vector<uint32_t>& onPage, double ox, double oy) {
    // Counts the saves still open, so that the restores here never undo the one made by chunk().
    int clipDepth = 0;
    for (uint32_t index : onPage) {
      const Item& item = c.list->items[index];
      if (item.kind == Item::Kind::PushClip) {
        cairo_save(cr_);
        cairo_rectangle(cr_, item.rect.x, item.rect.y, item.rect.w, item.rect.h);
        cairo_clip(cr_);
        ++clipDepth;
        continue;
      }
      if (item.kind == Item::Kind::PopClip) {
        if (clipDepth > 0) {
          cairo_restore(cr_);
          --clipDepth;
        }
        continue;
      }
      if (item.kind == Item::Kind::Dest || item.kind == Item::Kind::Bookmark) {
        anchor(item, ox, oy);
        continue;
      }
      draw(item, *c.fonts, ox, oy);
    }
    while (clipDepth-- > 0) cairo_restore(cr_);
  }

  void anchor(const Item& item, double ox, double oy) {
    // Height and prefix go into a bookmark's key so that equal titles at different heights get
    // separate destinations.
    const std::string name = dests_.nameFor(
        item.kind == Item::Kind::Dest ? item.name
                                      : "bm:" + item.name + fmt::format("@{}", item.rect.y));
    if (item.kind == Item::Kind::Bookmark) bookmarks_.push_back({item.level, item.name, name});
    // The matrix is reset below, so the position is given on the page: with an offset of -1360,
    // flow y 1450 becomes 90. A result above the page's top is raised to 0.
    const std::string attrs = fmt::format("name='{}' x={:.2f} y={:.2f}", quoted(name),
                                          item.rect.x + ox, std::max(0.0, item.rect.y + oy));
    cairo_save(cr_);
    cairo_identity_matrix(cr_);
    cairo_tag_begin(cr_, CAIRO_TAG_DEST, attrs.c_str());
    cairo_tag_end(cr_, CAIRO_TAG_DEST);
    cairo_restore(cr_);
  }

  void link(const Item& item, double ox, double oy) {
    // Nothing is drawn between the tags from which cairo could work out the area, so the rect is
    // stated. nameFor() gives the same name as the destination with that id.
    const std::string attrs =
        fmt::format("rect=[{:.2f} {:.2f} {:.2f} {:.2f}] dest='{}'", item.rect.x + ox,
                    item.rect.y + oy, item.rect.w, item.rect.h, dests_.nameFor(item.name));
    cairo_save(cr_);
    cairo_identity_matrix(cr_);
    cairo_tag_begin(cr_, CAIRO_TAG_LINK, attrs.c_str());
    cairo_tag_end(cr_, CAIRO_TAG_LINK);
    cairo_restore(cr_);
  }

  // Each fill also clears the path, so no shape leaks into the next item. Clips and anchors are
  // dealt with in items() and do not get here.
  void draw(const Item& item, const text::FontSet& fonts, double ox, double oy) {
    switch (item.kind) {
      case Item::Kind::Fill:
        roundedRect(cr_, item.rect, item.radius);
        setColor(cr_, item.color);
        cairo_fill(cr_);
        break;
      case Item::Kind::Borders:
        borders(cr_, item);
        break;
      case Item::Kind::InsetShadow:
        insetShadow(cr_, item);
        break;
      case Item::Kind::Glyphs:
        glyphs(cr_, item, fonts);
        break;
      case Item::Kind::Underline:
        cairo_rectangle(cr_, item.rect.x, item.rect.y, item.rect.w, item.rect.h);
        setColor(cr_, item.color);
        cairo_fill(cr_);
        break;
      case Item::Kind::Link:
        link(item, ox, oy);
        break;
      default:
        break;
    }
  }
};

}  // namespace

tamrivo::Result<std::string> PaintPDF(const PdfSetup& setup, const std::vector<Chunk>& chunks) {
  // Declared before the surface so that it is destroyed after it: the surface may still write when
  // it is released.
  std::string out;
  std::unique_ptr<cairo_surface_t, SurfaceFree> surface(
      cairo_pdf_surface_create_for_stream(appendBytes, &out, setup.page.width, setup.page.height));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    return tamrivo::Fail(cairo_status_to_string(cairo_surface_status(surface.get())));
  }
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, setup.title.c_str());
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "Tamrivo");
  std::unique_ptr<cairo_t, ContextFree> cr(cairo_create(surface.get()));
  {
    // Glyph positions come from HarfBuzz: no hinting may move them.
    cairo_font_options_t* fo = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr.get(), fo);
    cairo_font_options_destroy(fo);
  }
  Painter painter(setup, surface.get(), cr.get());
  for (const Chunk& c : chunks) painter.chunk(c);
  if (setup.outline) painter.outline();
  // The context holds a reference to the surface, so it goes first. Finishing then writes out what
  // remains, and an error in those last writes shows only in the status read afterwards.
  cr.reset();
  cairo_surface_finish(surface.get());
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    return tamrivo::Fail(cairo_status_to_string(cairo_surface_status(surface.get())));
  }
  surface.reset();
  if (setup.outline) return SetPageModeUseOutlines(out);
  return out;
}

}  // namespace pdf::layout::paint
