#pragma once

// Pages as bands of the continuous flow: page k holds the flow positions
// from k × height up to (k + 1) × height.

#include <cmath>

namespace pdf::layout::paginate {

struct Pager {
  double pageHeight = 0;

  int pageOf(double y) const { return static_cast<int>(std::floor((y + kEpsilon) / pageHeight)); }
  double pageStart(double y) const { return pageOf(y) * pageHeight; }
  double nextPageStart(double y) const { return (pageOf(y) + 1) * pageHeight; }
  bool atPageStart(double y) const { return y - pageStart(y) < kEpsilon; }
  // A piece from top to bottom does not fit on top's page.
  bool crosses(double top, double bottom) const { return bottom > nextPageStart(top) + kEpsilon; }
  int pageCount(double contentBottom) const {
    int n = static_cast<int>(std::ceil((contentBottom - kEpsilon) / pageHeight));
    return n < 1 ? 1 : n;
  }

  static constexpr double kEpsilon = 0.01;
};

}  // namespace pdf::layout::paginate
