// Whether WebKit's bubblewrap sandbox can start here. Where bubblewrap cannot
// make its namespaces (a kernel or container without unprivileged user
// namespaces) the web process dies at once and WebKit aborts the whole
// program, so bubblewrap is tried first, as WebKit would start it.

#include <fmt/format.h>

#include "common/white_space.h"
#include "shell/gtk_parts.h"

namespace shell {

namespace {
// The bubblewrap WebKit runs, and the namespaces it asks for.
constexpr const char* kBwrap = "/usr/bin/bwrap";
}  // namespace

SandboxCheck SandboxCheck::Start() {
  SandboxCheck c;
  GError* err = nullptr;
  c.proc_ = g_subprocess_new(static_cast<GSubprocessFlags>(G_SUBPROCESS_FLAGS_STDOUT_SILENCE |
                                                           G_SUBPROCESS_FLAGS_STDERR_PIPE),
                             &err, kBwrap, "--unshare-pid", "--unshare-ipc", "--unshare-uts",
                             "--unshare-net", "--die-with-parent", "--ro-bind", "/", "/", "true",
                             nullptr);
  if (!c.proc_) {
    c.startError_ = err ? err->message : "cannot be started";
    g_clear_error(&err);
  }
  return c;
}

SandboxCheck::SandboxCheck(SandboxCheck&& other) noexcept
    : proc_(std::exchange(other.proc_, nullptr)), startError_(std::move(other.startError_)) {}

SandboxCheck::~SandboxCheck() {
  if (proc_) g_object_unref(proc_);
}

tamrivo::Status SandboxCheck::Finish() {
  if (!proc_) return tamrivo::Fail(fmt::format("{}: {}", kBwrap, startError_));
  g_autofree char* errText = nullptr;
  GError* err = nullptr;
  const bool waited =
      g_subprocess_communicate_utf8(proc_, nullptr, nullptr, nullptr, &errText, &err);
  if (!waited) {
    std::string why = err ? err->message : "failed";
    g_clear_error(&err);
    return tamrivo::Fail(fmt::format("{}: {}", kBwrap, why));
  }
  if (g_subprocess_get_if_exited(proc_) && g_subprocess_get_exit_status(proc_) == 0) return {};
  std::string why(tamrivo::trimSpace(errText ? errText : ""));
  return tamrivo::Fail(fmt::format("{}: {}", kBwrap, why.empty() ? "failed" : why));
}

}  // namespace shell
