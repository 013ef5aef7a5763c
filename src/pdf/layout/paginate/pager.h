#pragma once

// Pages as bands of the continuous flow: page k holds the flow positions
// from k × height up to (k + 1) × height.

#include <algorithm>
#include <cmath>

namespace pdf::layout::paginate {

struct Pager {
  double pageHeight = 0;
  // Kept free at the top of each page for what is repeated there (a
  // table's header while a row taller than a page is split).
  double reserve = 0;

  int pageOf(double y) const { return toPage(std::floor((y + kEpsilon) / pageHeight)); }
  double pageStart(double y) const { return pageOf(y) * pageHeight; }
  double nextPageStart(double y) const { return (pageOf(y) + 1) * pageHeight; }
  bool atPageStart(double y) const { return y - pageStart(y) < kEpsilon; }
  // Where content moved off the page of y continues.
  double nextContentStart(double y) const { return nextPageStart(y) + reserve; }
  // A piece from top to bottom does not fit on top's page.
  bool crosses(double top, double bottom) const { return bottom > nextPageStart(top) + kEpsilon; }
  int pageCount(double contentBottom) const {
    int n = toPage(std::ceil((contentBottom - kEpsilon) / pageHeight));
    return n < 1 ? 1 : n;
  }

  // Flow positions are bounded, but a page number is checked before it
  // becomes an int all the same.
  static int toPage(double pages) {
    if (!(pages > -kMaxPage)) return -kMaxPage;
    return static_cast<int>(std::min(pages, static_cast<double>(kMaxPage)));
  }
  static constexpr int kMaxPage = 1 << 30;

  static constexpr double kEpsilon = 0.01;
};

}  // namespace pdf::layout::paginate
