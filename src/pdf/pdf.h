#pragma once

// The PDF rendering module: options, document assembly, visual right-to-left
// text and rendering through the layout engine in pdf/layout.

#include "pdf/bookmarks.h"
#include "pdf/color.h"
#include "pdf/dir.h"
#include "pdf/document.h"
#include "pdf/esc.h"
#include "pdf/options.h"
#include "pdf/render.h"
#include "pdf/visual_rtl.h"
