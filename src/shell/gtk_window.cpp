#include <fmt/format.h>
#include <glib-unix.h>

#include <csignal>
#include <thread>

#include "common/callback_guard.h"
#include "shell/gtk_parts.h"
#include "shell/log.h"
#include "shell/page_files.h"

namespace shell {

namespace {

GdkRGBA toRGBA(Color c) {
  // Any alpha but 0 counts as opaque for the window and the web view.
  return GdkRGBA{c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a == 0 ? 0.0 : 1.0};
}

void paintBackground(GtkWidget* window, Color c) {
  GtkCssProvider* css = gtk_css_provider_new();
  std::string rule =
      fmt::format("window {{ background-color: #{:02x}{:02x}{:02x}; }}", c.r, c.g, c.b);
  gtk_css_provider_load_from_data(css, rule.c_str(), -1, nullptr);
  gtk_style_context_add_provider(gtk_widget_get_style_context(window), GTK_STYLE_PROVIDER(css),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  g_object_unref(css);
}

void setIcon(GtkWindow* window) {
  auto png = AppIconPNG();
  if (png.empty()) return;
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
  if (gdk_pixbuf_loader_write(loader, png.data(), png.size(), nullptr) &&
      gdk_pixbuf_loader_close(loader, nullptr)) {
    gtk_window_set_icon(window, gdk_pixbuf_loader_get_pixbuf(loader));
  }
  g_object_unref(loader);
}

gboolean onDelete(GtkWidget*, GdkEvent*, gpointer data) {
  tamrivo::GuardCallback("shell: close", [&] { static_cast<GtkContext*>(data)->RequestClose(); });
  return TRUE;  // the window is destroyed by Run, after the shutdown hook
}

struct SignalTarget {
  GtkContext* ctx;
  const Hooks* hooks;
};

gboolean onTermination(gpointer data) {
  auto* t = static_cast<SignalTarget*>(data);
  bool handled = tamrivo::GuardCallback("shell: termination", [t] {
    if (t->hooks->onTerminate) t->hooks->onTerminate(*t->ctx);
  });
  // Without a hook, or when it failed, the signal still ends the loop.
  if (!handled || !t->hooks->onTerminate) t->ctx->End();
  return G_SOURCE_CONTINUE;
}

// The print command (the keyboard's or the page's) becomes the page's PDF
// export: the page hears "print" and no print dialog opens.
gboolean onPrint(WebKitWebView*, WebKitPrintOperation*, gpointer data) {
  tamrivo::GuardCallback("shell: print",
                         [&] { static_cast<GtkContext*>(data)->EmitEvent("print", nullptr); });
  return TRUE;
}

WebKitWebView* makeView(WebKitUserContentManager* content, Color background) {
  auto* view =
      WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "user-content-manager", content, nullptr));
  WebKitSettings* settings = webkit_web_view_get_settings(view);
  webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
  webkit_settings_set_enable_developer_extras(settings, FALSE);
  webkit_settings_set_enable_write_console_messages_to_stdout(settings, TRUE);
  // The reminder beep is played by the page's Web Audio when a reminder fires,
  // which is rarely right after a click.
  webkit_settings_set_media_playback_requires_user_gesture(settings, FALSE);
  // A calendar page draws fast enough on the CPU; GPU compositing would load
  // the GL stack into the web process, slowing its start and doubling its memory.
  webkit_settings_set_hardware_acceleration_policy(settings,
                                                   WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  // The one page is never navigated away from, so nothing is kept to go back to.
  webkit_settings_set_enable_page_cache(settings, FALSE);
  webkit_settings_set_enable_webgl(settings, FALSE);
  GdkRGBA bg = toRGBA(background);
  webkit_web_view_set_background_color(view, &bg);
  return view;
}

// GLib's program name becomes the Wayland app id and, with the program class,
// the X11 WM_CLASS; the readable name stays the title (it would default to the
// program name).
void nameProgram(const WindowOptions& o) {
  if (o.appId.empty()) return;
  g_set_prgname(o.appId.c_str());
  g_set_application_name(o.title.c_str());
}

// Runs what is still posted, so every pending reply is answered or released.
void drainMainLoop() {
  while (g_main_context_pending(nullptr)) g_main_context_iteration(nullptr, FALSE);
}

}  // namespace

tamrivo::Status Run(const WindowOptions& o) {
  auto sandbox = SandboxCheck::Start();
  nameProgram(o);
  if (!gtk_init_check(nullptr, nullptr)) return tamrivo::Fail("shell: cannot open the display");
  // GDK capitalises the program name for the class; the launcher names the id as it is.
  if (!o.appId.empty()) gdk_set_program_class(o.appId.c_str());

  // The page's load starts first, so the web processes start while the window
  // is being dressed; the memory cache is of no use to pages served from memory.
  WebKitWebContext* web = webkit_web_context_get_default();
  // The page may show the publisher's remote images, so the web process runs
  // in WebKit's bubblewrap sandbox. It needs no folder of ours: the page's
  // files come from memory through app://. Where the sandbox cannot start,
  // the page still runs, unsandboxed, rather than WebKit aborting the program.
  if (auto sandboxed = sandbox.Finish(); sandboxed)
    webkit_web_context_set_sandbox_enabled(web, TRUE);
  else
    LogLine("shell: the web process runs without its sandbox: " + sandboxed.error().message);
  webkit_web_context_set_cache_model(web, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  RegisterAppScheme(web);
  WebKitUserContentManager* content = webkit_user_content_manager_new();
  WebKitWebView* view = makeView(content, o.background);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkContext ctx(GTK_WINDOW(window), view, o.hooks);
  KeepNavigationInside(view, &ctx);
  auto bridge = std::make_unique<Bridge>(content, o.call, &ctx);
  webkit_web_view_load_uri(view, kStartURL);
  // The saved theme is set before the page asks for it, so its first call finds
  // nothing to change and the window is not restyled once drawn; after the
  // load has started, since restyling the window takes a while.
  if (o.theme && *o.theme != Theme::System) ctx.SetTheme(*o.theme);

  gtk_window_set_title(GTK_WINDOW(window), o.title.c_str());
  gtk_window_set_default_size(GTK_WINDOW(window), o.width, o.height);
  GdkGeometry hints{};
  hints.min_width = o.minWidth;
  hints.min_height = o.minHeight;
  gtk_window_set_geometry_hints(GTK_WINDOW(window), nullptr, &hints, GDK_HINT_MIN_SIZE);
  paintBackground(window, o.background);
  setIcon(GTK_WINDOW(window));
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
  g_signal_connect(window, "delete-event", G_CALLBACK(onDelete), &ctx);
  g_signal_connect(view, "print", G_CALLBACK(onPrint), &ctx);
  SignalTarget target{&ctx, &o.hooks};
  // SIGHUP too: the session sends it at logout when the terminal or session ends.
  guint sigterm = g_unix_signal_add(SIGTERM, onTermination, &target);
  guint sigint = g_unix_signal_add(SIGINT, onTermination, &target);
  guint sighup = g_unix_signal_add(SIGHUP, onTermination, &target);
  if (o.startHidden)
    gtk_widget_show(GTK_WIDGET(view));
  else
    gtk_widget_show_all(window);

  std::thread startup([&] {
    if (o.hooks.onStartup) o.hooks.onStartup(ctx);
  });
  gtk_main();

  startup.join();
  // Waiting dialogs give up, then the calls already queued run to the end
  // while the store is still open (an edit made just before quitting lands);
  // only then does the shutdown hook close it.
  ctx.Detach();
  bridge->Stop();
  if (o.hooks.onShutdown) o.hooks.onShutdown(ctx);
  drainMainLoop();
  bridge.reset();
  g_source_remove(sigterm);
  g_source_remove(sigint);
  g_source_remove(sighup);
  gtk_widget_destroy(window);
  g_object_unref(content);
  drainMainLoop();
  return {};
}

}  // namespace shell
