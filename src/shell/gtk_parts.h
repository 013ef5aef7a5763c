#pragma once

// The pieces of the GTK window, each in its own file.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <memory>
#include <string>

#include "common/result.h"
#include "shell/gtk_context.h"
#include "shell/window.h"
#include "shell/worker_pool.h"

namespace shell {

inline constexpr const char* kScheme = "app";
inline constexpr const char* kStartURL = "app://tamrivo/";

// Tries WebKit's bubblewrap sandbox before the web process needs it: started
// before the window is made, so it runs while GTK starts.
class SandboxCheck {
 public:
  static SandboxCheck Start();
  SandboxCheck(SandboxCheck&& other) noexcept;
  SandboxCheck& operator=(SandboxCheck&&) = delete;
  ~SandboxCheck();
  // Waits for it: nothing when the sandbox started, else bubblewrap's reason.
  [[nodiscard]] tamrivo::Status Finish();

 private:
  SandboxCheck() = default;
  GSubprocess* proc_ = nullptr;
  std::string startError_;
};

// Serves the embedded page files under app://.
void RegisterAppScheme(WebKitWebContext* context);

// Keeps the view inside app://; other links go to the user's browser.
void KeepNavigationInside(WebKitWebView* view, GtkContext* ctx);

// The page's calls: "tamrivo" script messages run on the pool, replies return
// on the main loop.
class Bridge {
 public:
  Bridge(WebKitUserContentManager* manager, CallHandler handler, GtkContext* ctx);
  ~Bridge();
  // Lets queued calls finish; their replies are delivered while the loop drains.
  void Stop();

 private:
  static gboolean onMessage(WebKitUserContentManager*, JSCValue* value,
                            WebKitScriptMessageReply* reply, gpointer self);
  gboolean receive(JSCValue* value, WebKitScriptMessageReply* reply);
  WebKitUserContentManager* manager_;
  CallHandler handler_;
  GtkContext* ctx_;
  gulong signal_ = 0;
  WorkerPool pool_;
};

}  // namespace shell
