// The GL probes GDK and WebKit would run at start, skipped by the settings
// each library reads once; see SkipGLProbes in window.h.

#include <EGL/egl.h>
#include <gdk/gdk.h>

#include <cstdlib>

#include "shell/window.h"

namespace shell {

namespace {

// `name` is `value` while `read` runs, unless the user set it already; the
// environment is as it was afterwards. Only while no other thread runs:
// setenv and unsetenv race with every getenv.
template <class Read>
void readWith(const char* name, const char* value, Read read) {
  const bool ours = std::getenv(name) == nullptr;
  if (ours) ::setenv(name, value, 1);
  read();
  if (ours) ::unsetenv(name);
}

}  // namespace

void SkipGLProbes() {
  // Nothing in the window draws with GL (the web view does not composite on
  // the GPU), and GDK's probe loads Mesa into the process at start. GDK reads
  // GDK_GL when it first parses its settings and keeps the flag through
  // gtk_init, which parses them again.
  readWith("GDK_GL", "disable", [] {
    int argc = 0;
    char** argv = nullptr;
    gdk_parse_args(&argc, &argv);
  });
  // GLVND reads its list of EGL vendors at the first EGL call and keeps it.
  // With none, WebKit's probe for GPU drawing fails at once in this process
  // instead of loading Mesa and LLVM only for the view to draw on the CPU; the
  // web processes, started with the environment as it was, find their EGL
  // (they end at start without one).
  readWith("__EGL_VENDOR_LIBRARY_FILENAMES", "/dev/null",
           [] { (void)eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS); });
}

}  // namespace shell
