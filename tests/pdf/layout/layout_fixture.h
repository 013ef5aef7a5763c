#pragma once

// Lays out a small HTML document the way Render does, on a page of the
// given content size, and dumps its box geometry.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "pdf/fonts/embedded_fonts.h"
#include "pdf/layout/engine.h"

namespace pdf::layout::testing {

inline LaidOut layOut(std::string_view body, double width = 400, double height = 600,
                      std::string_view css = "") {
  std::string html =
      "<!doctype "
      "html><html><head><style>html,body{margin:0;padding:0}body{font-size:10pt;line-height:1.5}";
  html += css;
  html += "</style></head><body>";
  html += body;
  html += "</body></html>";
  HTMLSetup setup;
  setup.contentWidth = width;
  setup.contentHeight = height;
  setup.files = fonts::EmbeddedFile;
  setup.fallbackFontFile = std::string(fonts::kEmbeddedHebrewPath);
  auto out = LayOut(html, setup);
  EXPECT_TRUE(out.has_value()) << (out ? "" : out.error().message);
  return std::move(*out);
}

// The used box of the first element with this id.
inline const flow::Used& byId(const LaidOut& l, std::string_view id) {
  for (size_t i = 0; i < l.boxes.boxes.size(); ++i) {
    if (l.boxes.boxes[i].id == id) return l.layout.state.boxes[i];
  }
  ADD_FAILURE() << "no box with id " << id;
  static const flow::Used none;
  return none;
}

}  // namespace pdf::layout::testing
