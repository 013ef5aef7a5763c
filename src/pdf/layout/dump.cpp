/*
 * Turns a finished layout into indented text by walking the box tree from its root and pairing
 * each box with the used geometry at the same index. Lines and their runs are nested under the box
 * that holds them. The layout is only read, so flow must have filled its state first.
 */
#include <fmt/format.h>

#include "pdf/layout/engine.h"

namespace pdf::layout {

namespace {

std::string name(const LaidOut& l, int box) {
  const box::Box& b = l.boxes.boxes[box];
  std::string n = b.node >= 0 ? l.dom.nodes[b.node].tag : "anon";
  const auto& classes = b.node >= 0 ? l.dom.nodes[b.node].classes : std::vector<std::string>{};
  for (const auto& c : classes) n += "." + c;
  return n;
}

std::string runText(const flow::TextRun& run, const LaidOut& l) {
  (void)l;
  std::string out;
  if (!run.shaped) return out;
  return fmt::format("{:.1f}", run.width);
}

void dump(const LaidOut& l, int box, int depth, std::string& out) {
  const box::Box& b = l.boxes.boxes[box];
  const flow::Used& u = l.layout.state.boxes[box];
  if (b.kind == box::Kind::Text) return;
  if (u.laidOut) {
    out += fmt::format("{:{}}{} {:.1f},{:.1f} {:.1f}x{:.1f}\n", "", depth * 2, name(l, box), u.x,
                       u.y, u.width, u.height);
    for (const auto& line : u.lines) {
      out += fmt::format("{:{}}line {:.1f} h{:.1f}", "", depth * 2 + 2, line.y, line.height);
      for (const auto& run : line.runs) out += fmt::format(" [{:.1f}+{}]", run.x, runText(run, l));
      out += "\n";
    }
  }
  // A box that was not laid out prints nothing and adds no indent, so its laid-out descendants
  // take its depth.
  for (int c : b.children) dump(l, c, u.laidOut ? depth + 1 : depth, out);
}

}  // namespace

std::string DumpGeometry(const LaidOut& laidOut) {
  std::string out;
  dump(laidOut, laidOut.boxes.root, 0, out);
  return out;
}

}  // namespace pdf::layout
