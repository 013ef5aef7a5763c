// Table formatting: a grid of rows and cells, column widths by the fixed or
// the automatic algorithm, collapsed or separated borders, rows kept whole
// across pages with the header group repeated.

#include <algorithm>
#include <numeric>

#include "pdf/layout/engine.h"
#include "pdf/layout/flow/state.h"

namespace pdf::layout::flow {

namespace {

struct CellRef {
  int box = -1;
  int col = 0;
  int span = 1;
};

struct RowRef {
  int box = -1;
  int group = -1;
  std::vector<CellRef> cells;
};

struct Grid {
  std::vector<RowRef> rows;
  std::vector<int> groups;  // in layout order: header first, footer last
  int columns = 0;
  int headerGroup = -1;
};

Grid buildGrid(Context& ctx, int table) {
  Grid g;
  std::vector<int> header, body, footer;
  for (int group : ctx.tree.boxes[table].children) {
    const auto d = ctx.style(group).display;
    if (ctx.tree.boxes[group].headerGroup && g.headerGroup < 0) {
      g.headerGroup = group;
      header.push_back(group);
    } else if (d == style::Display::TableFooterGroup) {
      footer.push_back(group);
    } else {
      body.push_back(group);
    }
  }
  for (auto* list : {&header, &body, &footer})
    g.groups.insert(g.groups.end(), list->begin(), list->end());
  for (int group : g.groups) {
    for (int row : ctx.tree.boxes[group].children) {
      RowRef r{row, group, {}};
      int col = 0;
      for (int cell : ctx.tree.boxes[row].children) {
        int span = ctx.tree.boxes[cell].colspan;
        r.cells.push_back({cell, col, span});
        col += span;
      }
      g.columns = std::max(g.columns, col);
      g.rows.push_back(std::move(r));
    }
  }
  return g;
}

double cellBorderBoxWidth(Context& ctx, int cell, double tableWidth) {
  const auto& s = ctx.style(cell);
  if (s.width.unit != style::Length::Unit::Pt && s.width.unit != style::Length::Unit::Percent)
    return -1;
  double w = resolve(s.width, tableWidth);
  // A percentage sizes the whole column, padding and borders included, as
  // browsers do; a length is the cell's content width unless border-box.
  if (!s.borderBox && s.width.unit == style::Length::Unit::Pt) {
    resolveEdges(ctx, cell, tableWidth);
    const Used& u = ctx.used(cell);
    w += u.border[1] + u.border[3] + u.padding[1] + u.padding[3];
  }
  return w;
}

// "table-layout: fixed": the first row's cell widths decide; columns left
// without a width share what remains equally.
std::vector<double> fixedColumns(Context& ctx, const Grid& g, double available) {
  std::vector<double> widths(g.columns, -1);
  if (!g.rows.empty()) {
    for (const CellRef& c : g.rows.front().cells) {
      double w = cellBorderBoxWidth(ctx, c.box, available);
      if (w < 0) continue;
      for (int k = 0; k < c.span && c.col + k < g.columns; ++k) widths[c.col + k] = w / c.span;
    }
  }
  double assigned = 0;
  int unset = 0;
  for (double w : widths) {
    if (w < 0)
      ++unset;
    else
      assigned += w;
  }
  const double remaining = std::max(0.0, available - assigned);
  for (double& w : widths) {
    if (w < 0) w = remaining / unset;
  }
  if (unset == 0 && assigned > 0 && assigned < available) {
    for (double& w : widths) w *= available / assigned;  // extra width spread over the columns
  }
  return widths;
}

// The automatic algorithm, simplified: each column between its widest word
// and its unbroken content, single-column cells only.
std::vector<double> autoColumns(Context& ctx, const Grid& g, double available, bool fill) {
  std::vector<double> minW(g.columns, 0), maxW(g.columns, 0);
  std::vector<bool> fixed(g.columns, false);
  for (const RowRef& r : g.rows) {
    for (const CellRef& c : r.cells) {
      if (c.span != 1) continue;
      double specified = cellBorderBoxWidth(ctx, c.box, available);
      resolveEdges(ctx, c.box, available);
      const Used& u = ctx.used(c.box);
      const double edges = u.border[1] + u.border[3] + u.padding[1] + u.padding[3];
      if (specified >= 0) {
        fixed[c.col] = true;
        minW[c.col] = std::max(minW[c.col], specified);
        maxW[c.col] = std::max(maxW[c.col], specified);
        continue;
      }
      minW[c.col] = std::max(minW[c.col], MinContentWidth(ctx, c.box) + edges);
      maxW[c.col] = std::max(maxW[c.col], MaxContentWidth(ctx, c.box) + edges);
    }
  }
  const double sumMin = std::accumulate(minW.begin(), minW.end(), 0.0);
  const double sumMax = std::accumulate(maxW.begin(), maxW.end(), 0.0);
  std::vector<double> widths(g.columns);
  if (sumMax <= available) {
    const double extra = fill ? available - sumMax : 0;
    double flexible = 0;
    for (int c = 0; c < g.columns; ++c) flexible += fixed[c] ? 0 : maxW[c];
    for (int c = 0; c < g.columns; ++c) {
      double share = flexible > 0 ? (fixed[c] ? 0 : maxW[c] / flexible) : 1.0 / g.columns;
      widths[c] = maxW[c] + extra * share;
    }
  } else if (sumMin <= available && sumMax > sumMin) {
    const double t = (available - sumMin) / (sumMax - sumMin);
    for (int c = 0; c < g.columns; ++c) widths[c] = minW[c] + (maxW[c] - minW[c]) * t;
  } else {
    widths = minW;
    // Widths asked for beyond the table's share it in proportion.
    if (sumMin > available && sumMin > 0) {
      for (double& w : widths) w *= available / sumMin;
    }
  }
  return widths;
}

int rank(style::BorderStyle s) {
  switch (s) {
    case style::BorderStyle::Double:
      return 4;
    case style::BorderStyle::Solid:
      return 3;
    case style::BorderStyle::Dashed:
      return 2;
    case style::BorderStyle::Dotted:
      return 1;
    default:
      return 0;
  }
}

// Border conflict resolution of the collapsing model; `a` wins ties.
style::Border winner(const style::Border& a, const style::Border& b) {
  if (a.style == style::BorderStyle::Hidden) return a;
  if (b.style == style::BorderStyle::Hidden) return b;
  if (!b.visible()) return a;
  if (!a.visible()) return b;
  if (a.width != b.width) return a.width > b.width ? a : b;
  if (rank(a.style) != rank(b.style)) return rank(a.style) > rank(b.style) ? a : b;
  return a;
}

struct Occupancy {
  std::vector<std::vector<int>> cellAt;  // [row][col] -> cell box or -1
  const style::Border* side(Context& ctx, int row, int col, int side) const {
    if (row < 0 || row >= static_cast<int>(cellAt.size()) || col < 0 ||
        col >= static_cast<int>(cellAt[row].size())) {
      return nullptr;
    }
    int cell = cellAt[row][col];
    return cell < 0 ? nullptr : &ctx.style(cell).border[side];
  }
};

// Each cell gets the winning border of every edge it shares; cells on the
// outside meet the table's own border. Ties go to the cell further up, and
// to the one further left (right in a right-to-left table).
void resolveCollapsedBorders(Context& ctx, int table, const Grid& g) {
  using style::Side;
  Occupancy occ;
  occ.cellAt.assign(g.rows.size(), std::vector<int>(g.columns, -1));
  for (size_t r = 0; r < g.rows.size(); ++r) {
    for (const CellRef& c : g.rows[r].cells) {
      for (int k = 0; k < c.span && c.col + k < g.columns; ++k) occ.cellAt[r][c.col + k] = c.box;
    }
  }
  const auto& ts = ctx.style(table);
  const bool rtl = ts.isRTL();
  for (size_t r = 0; r < g.rows.size(); ++r) {
    const int row = static_cast<int>(r);
    for (const CellRef& c : g.rows[r].cells) {
      const auto& own = ctx.style(c.box).border;
      Used& u = ctx.used(c.box);
      const auto* above = occ.side(ctx, row - 1, c.col, Side::Bottom);
      const auto* below = occ.side(ctx, row + 1, c.col, Side::Top);
      const int leftCol = rtl ? c.col + c.span : c.col - 1;
      const int rightCol = rtl ? c.col - 1 : c.col + c.span;
      const auto* left = occ.side(ctx, row, leftCol, Side::Right);
      const auto* right = occ.side(ctx, row, rightCol, Side::Left);
      u.paintBorder[Side::Top] =
          above ? winner(*above, own[Side::Top]) : winner(own[Side::Top], ts.border[Side::Top]);
      u.paintBorder[Side::Bottom] = below ? winner(own[Side::Bottom], *below)
                                          : winner(own[Side::Bottom], ts.border[Side::Bottom]);
      u.paintBorder[Side::Left] = !left ? winner(own[Side::Left], ts.border[Side::Left])
                                  : rtl ? winner(own[Side::Left], *left)
                                        : winner(*left, own[Side::Left]);
      u.paintBorder[Side::Right] = !right ? winner(own[Side::Right], ts.border[Side::Right])
                                   : rtl  ? winner(*right, own[Side::Right])
                                          : winner(own[Side::Right], *right);
      u.collapsedBorders = true;
    }
  }
}

class TableLayout {
 public:
  TableLayout(Context& ctx, const LayoutInput& in) : ctx_(ctx), in_(in), s_(ctx.style(in.box)) {}

  LayoutResult run() {
    Used& u = ctx_.used(in_.box);
    u.laidOut = true;
    u.x = in_.x;
    u.y = in_.y;
    u.headerRepeats.clear();  // a table may be laid out again further down
    grid_ = buildGrid(ctx_, in_.box);
    collapsed_ = s_.borderCollapse;
    if (collapsed_) {
      u.border = {0, 0, 0, 0};
      u.padding = {0, 0, 0, 0};
      u.collapsedBorders = true;
    }
    hs_ = collapsed_ ? 0 : s_.borderSpacingH;
    vs_ = collapsed_ ? 0 : s_.borderSpacingV;
    const double edges = u.border[1] + u.border[3] + u.padding[1] + u.padding[3];
    const bool autoWidth = s_.width.isAuto() || s_.width.unit == style::Length::Unit::None;
    double width = in_.width   ? *in_.width
                   : autoWidth ? std::max(0.0, in_.containingWidth - u.margin[1] - u.margin[3])
                               : resolve(s_.width, in_.containingWidth);
    const double spacing = hs_ * (grid_.columns + 1);
    double columnsWidth = std::max(0.0, width - edges - spacing);
    if (s_.tableLayoutFixed && !autoWidth) {
      columns_ = fixedColumns(ctx_, grid_, columnsWidth);
    } else {
      columns_ = autoColumns(ctx_, grid_, columnsWidth, !autoWidth);
      if (autoWidth) {
        columnsWidth = std::accumulate(columns_.begin(), columns_.end(), 0.0);
        width = columnsWidth + edges + spacing;
      }
    }
    u.width = width;
    // After the column widths: measuring cells resets their borders.
    if (collapsed_) resolveCollapsedBorders(ctx_, in_.box, grid_);
    const double bottom = layoutRows();
    Used& after = ctx_.used(in_.box);
    after.headerGroup = grid_.headerGroup;
    after.height = bottom - after.y + after.border[2] + after.padding[2];
    return {after.height};
  }

 private:
  Context& ctx_;
  LayoutInput in_;
  const style::ComputedStyle& s_;
  Grid grid_;
  std::vector<double> columns_;
  bool collapsed_ = false;
  double hs_ = 0, vs_ = 0;

  // Left edge of the cell's border box; columns run right to left in a
  // right-to-left table.
  double cellX(const CellRef& c) const {
    const Used& u = ctx_.used(in_.box);
    const double innerLeft = u.contentX() + hs_;
    const double innerRight = u.contentX() + u.contentWidth() - hs_;
    double before = 0;
    for (int k = 0; k < c.col && k < static_cast<int>(columns_.size()); ++k)
      before += columns_[k] + hs_;
    const double w = cellWidth(c);
    return s_.isRTL() ? innerRight - before - w : innerLeft + before;
  }

  double cellWidth(const CellRef& c) const {
    double w = 0;
    for (int k = 0; k < c.span && c.col + k < static_cast<int>(columns_.size()); ++k)
      w += columns_[c.col + k];
    return w + hs_ * (c.span - 1);
  }

  // Lays out the cells of one row at y; returns the row's height. Paginated,
  // their lines move past page breaks.
  double layoutRow(const RowRef& r, double y, bool paginate = false) {
    double height = 0;
    const auto& rs = ctx_.style(r.box);
    if (rs.height.unit == style::Length::Unit::Pt) height = rs.height.value;
    for (const CellRef& c : r.cells) {
      const double w = cellWidth(c);
      const auto resolvedBorders = ctx_.used(c.box).paintBorder;
      resolveEdges(ctx_, c.box, w);
      Used& cu = ctx_.used(c.box);
      if (collapsed_) {
        cu.paintBorder = resolvedBorders;
        for (int side = 0; side < 4; ++side)
          cu.border[side] = cu.paintBorder[side].visible() ? cu.paintBorder[side].width / 2 : 0;
      }
      const LayoutResult natural = LayoutBlock(ctx_, {c.box, cellX(c), y, w, w, paginate});
      double h = natural.height;
      const auto& cs = ctx_.style(c.box);
      if (cs.height.unit == style::Length::Unit::Pt) {
        const double edges = cu.border[0] + cu.border[2] + cu.padding[0] + cu.padding[2];
        h = std::max(h, cs.borderBox ? cs.height.value : cs.height.value + edges);
      }
      height = std::max(height, h);
    }
    return height;
  }

  void finishRow(const RowRef& r, double y, double height) {
    for (const CellRef& c : r.cells) {
      Used& cu = ctx_.used(c.box);
      const double natural = cu.height;
      cu.height = height;
      double offset = 0;
      switch (ctx_.style(c.box).verticalAlign) {
        case style::VerticalAlign::Middle:
          offset = (height - natural) / 2;
          break;
        case style::VerticalAlign::Bottom:
          offset = height - natural;
          break;
        default:
          break;
      }
      if (offset > 0) {
        for (auto& line : cu.lines) line.y += offset;
        for (int child : ctx_.tree.boxes[c.box].children) shiftSubtree(ctx_, child, 0, offset);
      }
    }
    Used& ru = ctx_.used(r.box);
    const Used& tu = ctx_.used(in_.box);
    ru.laidOut = true;
    ru.x = tu.contentX();
    ru.y = y;
    ru.width = tu.contentWidth();
    ru.height = height;
  }

  double headerHeight() const {
    if (grid_.headerGroup < 0) return 0;
    const Used& hu = ctx_.state.boxes[grid_.headerGroup];
    return hu.height + vs_;
  }

  double layoutRows() {
    Used& u = ctx_.used(in_.box);
    double cursor = u.contentY() + vs_;
    int currentGroup = -1;
    double groupTop = cursor;
    for (const RowRef& r : grid_.rows) {
      if (r.group != currentGroup) {
        if (currentGroup >= 0) closeGroup(currentGroup, groupTop, cursor - vs_);
        currentGroup = r.group;
        groupTop = cursor;
      }
      double height = layoutRow(r, cursor);
      double y = cursor;
      const bool inHeader = r.group == grid_.headerGroup;
      const bool crosses = in_.paginate && !inHeader && ctx_.pager.crosses(y, y + height);
      const bool fitsOnAPage =
          height <= ctx_.pager.pageHeight - headerHeight() + paginate::Pager::kEpsilon;
      if (crosses && fitsOnAPage && !ctx_.pager.atPageStart(y)) {
        // A row that fits on a page is not broken: it moves to the next
        // page, under a repeat of the header.
        double top = ctx_.pager.nextPageStart(y);
        if (grid_.headerGroup >= 0) {
          ctx_.used(in_.box).headerRepeats.push_back(top);
          top += headerHeight();
        }
        for (const CellRef& c : r.cells) shiftSubtree(ctx_, c.box, 0, top - y);
        y = top;
      } else if (crosses && !fitsOnAPage) {
        height = splitRow(r, y);
      }
      finishRow(r, y, height);
      cursor = y + height + vs_;
    }
    if (currentGroup >= 0) closeGroup(currentGroup, groupTop, cursor - vs_);
    return cursor;
  }

  // A row taller than a page breaks between the lines of its cells; every
  // page it continues on starts with a repeat of the header.
  double splitRow(const RowRef& r, double y) {
    const double reserve = grid_.headerGroup >= 0 ? headerHeight() : 0;
    const double saved = ctx_.pager.reserve;
    ctx_.pager.reserve = reserve;
    const double height = layoutRow(r, y, true);
    ctx_.pager.reserve = saved;
    if (grid_.headerGroup >= 0) {
      const int last = ctx_.pager.pageOf(y + height - 2 * paginate::Pager::kEpsilon);
      // Past the page limit the document is refused anyway; a hostile height
      // must not make us note a repeat for each of millions of pages.
      const int stop = std::min(last, kMaxPages + 1);
      for (int page = ctx_.pager.pageOf(y) + 1; page <= stop; ++page) {
        ctx_.used(in_.box).headerRepeats.push_back(page * ctx_.pager.pageHeight);
      }
    }
    return height;
  }

  void closeGroup(int group, double top, double bottom) {
    Used& gu = ctx_.used(group);
    const Used& tu = ctx_.used(in_.box);
    gu.laidOut = true;
    gu.x = tu.contentX();
    gu.y = top;
    gu.width = tu.contentWidth();
    gu.height = std::max(0.0, bottom - top);
  }
};

}  // namespace

LayoutResult LayoutTable(Context& ctx, const LayoutInput& in) { return TableLayout(ctx, in).run(); }

}  // namespace pdf::layout::flow
