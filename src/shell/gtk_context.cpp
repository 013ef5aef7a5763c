#include "shell/gtk_context.h"

#include <fmt/format.h>

#include "common/callback_guard.h"
#include "common/json_text.h"
#include "shell/log.h"
#include "shell/url_policy.h"

namespace shell {

struct GtkContext::PendingDialog {
  std::mutex mu;
  std::condition_variable cv;
  bool done = false;
  std::optional<std::string> answer;
  void settle(std::optional<std::string> a) {
    {
      std::lock_guard lock(mu);
      if (done) return;
      done = true;
      answer = std::move(a);
    }
    cv.notify_all();
  }
};

namespace {

gboolean runPosted(gpointer data) {
  std::unique_ptr<std::function<void()>> fn(static_cast<std::function<void()>*>(data));
  tamrivo::GuardCallback("shell: posted call", *fn);
  return G_SOURCE_REMOVE;
}

void onLaunched(GObject*, GAsyncResult* result, gpointer data) {
  std::unique_ptr<std::string> what(static_cast<std::string*>(data));
  GError* err = nullptr;
  if (!g_app_info_launch_default_for_uri_finish(result, &err)) {
    LogLine(fmt::format("{}: {}", *what, err ? err->message : "failed"));
    g_clear_error(&err);
  }
}

// On the main loop, without waiting there: the handler may take its time to start,
// or ask over D-Bus.
void launchDefault(const std::string& uri, std::string what) {
  g_app_info_launch_default_for_uri_async(uri.c_str(), nullptr, nullptr, onLaunched,
                                          new std::string(std::move(what)));
}

}  // namespace

GtkContext::GtkContext(GtkWindow* window, WebKitWebView* view, const Hooks& hooks)
    : window_(window),
      view_(view),
      hooks_(hooks),
      mainThread_(std::this_thread::get_id()),
      desktopScheme_([this](DesktopScheme::Preference p) { followDesktop(p); }) {
  g_object_get(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", &systemPrefersDark_,
               nullptr);
  appliedDark_ = systemPrefersDark_;
}

void GtkContext::Post(std::function<void()> fn) {
  if (std::this_thread::get_id() == mainThread_) return fn();
  // At the loop's default priority, not idle: replies to the page would
  // otherwise wait behind every redraw while the page starts.
  g_idle_add_full(G_PRIORITY_DEFAULT, runPosted, new std::function<void()>(std::move(fn)), nullptr);
}

void GtkContext::Show() {
  Post([this] {
    if (ending_) return;
    gtk_widget_show(GTK_WIDGET(window_));
    gtk_window_present(window_);
  });
}

// GTK hands the token to the desktop (X11's startup notification id, or
// Wayland's activation token) as it presents the window.
void GtkContext::ShowActivated(std::string_view activationToken) {
  Post([this, token = std::string(activationToken)] {
    if (ending_) return;
    // Realized first: GTK hands the token on only for a window that exists,
    // and one started hidden at login never has been.
    gtk_widget_realize(GTK_WIDGET(window_));
    if (!token.empty()) gtk_window_set_startup_id(window_, token.c_str());
    gtk_widget_show(GTK_WIDGET(window_));
    gtk_window_present(window_);
  });
}

void GtkContext::Hide() {
  Post([this] {
    if (!ending_) gtk_widget_hide(GTK_WIDGET(window_));
  });
}

void GtkContext::Unminimise() {
  Post([this] {
    if (!ending_) gtk_window_deiconify(window_);
  });
}

void GtkContext::Quit() {
  Post([this] { RequestClose(); });
}

void GtkContext::RequestClose() {
  if (ending_) return;
  if (hooks_.onBeforeClose && hooks_.onBeforeClose(*this)) return;
  End();
}

void GtkContext::End() {
  if (ending_.exchange(true)) return;
  gtk_main_quit();
  // A modal dialog runs a loop of its own inside the main one, which cannot
  // end before it does: it is answered as cancelled, as at logout.
  dismissModals();
}

void GtkContext::dismissModals() {
  auto closers = modals_;
  for (auto it = closers.rbegin(); it != closers.rend(); ++it) (*it)();
}

void GtkContext::EmitEvent(std::string_view name, const nlohmann::json& data) {
  // JSON texts are valid script literals, so neither value can break out.
  std::string script =
      fmt::format("window.__tamrivoEmit && window.__tamrivoEmit({}, {});",
                  tamrivo::json::dumpText(nlohmann::json(name)), tamrivo::json::dumpText(data));
  Post([this, script = std::move(script)] {
    if (ending_) return;
    webkit_web_view_evaluate_javascript(view_, script.c_str(), -1, nullptr, nullptr, nullptr,
                                        nullptr, nullptr);
  });
}

void GtkContext::OpenURL(std::string_view url) {
  if (auto ok = ValidateExternalURL(url); !ok) {
    LogError(fmt::format("{}: {:?}", ok.error().message, url));
    return;
  }
  Post([u = std::string(url)] { launchDefault(u, "open url " + u); });
}

void GtkContext::OpenFile(std::string_view path) {
  std::string p(path);
  if (p.empty() || !g_path_is_absolute(p.c_str())) {
    LogError(fmt::format("open file: not an absolute path: {:?}", path));
    return;
  }
  GError* err = nullptr;
  g_autofree char* uri = g_filename_to_uri(p.c_str(), nullptr, &err);
  if (!uri) {
    LogError(fmt::format("open file {}: {}", p, err ? err->message : "failed"));
    g_clear_error(&err);
    return;
  }
  Post([u = std::string(uri), p] { launchDefault(u, "open file " + p); });
}

// Asked on the main loop: a dark GTK theme, or a dark preference the
// desktop's settings gave at start.
bool GtkContext::desktopThemeIsDark() const {
  g_autofree char* name = nullptr;
  g_object_get(gtk_settings_get_default(), "gtk-theme-name", &name, nullptr);
  return (name && g_str_has_suffix(name, "-dark")) || systemPrefersDark_;
}

std::optional<bool> GtkContext::DesktopPrefersDark() { return desktopScheme_.prefersDark(); }

// On the main loop, when the desktop's preference changes: a window that
// follows the desktop changes with it, and the page is told.
void GtkContext::followDesktop(std::optional<bool> prefersDark) {
  if (ending_ || wantedTheme_.load() != Theme::System) return;
  const bool dark = prefersDark.value_or(desktopThemeIsDark());
  applyDark(dark);
  EmitEvent("colorScheme", nlohmann::json{{"dark", dark}});
}

// The web view's prefers-color-scheme follows this setting. Setting it
// restyles the window and the page even when unchanged, so only on a change.
void GtkContext::applyDark(bool dark) {
  GtkSettings* settings = gtk_settings_get_default();
  gboolean current = FALSE;
  g_object_get(settings, "gtk-application-prefer-dark-theme", &current, nullptr);
  if (bool(current) != dark)
    g_object_set(settings, "gtk-application-prefer-dark-theme", dark ? TRUE : FALSE, nullptr);
  std::lock_guard lock(themeMu_);
  appliedDark_ = dark;
}

void GtkContext::SetTheme(Theme theme) {
  wantedTheme_.store(theme);
  // The portal is asked on the calling thread, so the window never waits for it.
  std::optional<bool> desktopDark;
  if (theme == Theme::System) desktopDark = DesktopPrefersDark();
  std::optional<bool> wanted = theme == Theme::Dark    ? std::optional<bool>(true)
                               : theme == Theme::Light ? std::optional<bool>(false)
                                                       : desktopDark;
  {
    // Already so, and no other change on its way: answered without a trip to
    // the main loop, which is busy while the page starts.
    std::lock_guard lock(themeMu_);
    if (wanted && themeChanges_ == 0 && *wanted == appliedDark_) return;
    ++themeChanges_;
  }
  // The page asks its colour-scheme media query as soon as the call answers,
  // so the call answers only once the setting is made.
  waitForMain([this, wanted]() -> std::optional<std::string> {
    if (ending_) return std::nullopt;
    applyDark(wanted.value_or(desktopThemeIsDark()));
    return std::nullopt;
  });
  std::lock_guard lock(themeMu_);
  --themeChanges_;
}

std::optional<std::string> GtkContext::runDialogOnMain(const SaveDialogOptions& opts) {
  GtkFileChooserNative* dialog = gtk_file_chooser_native_new(
      opts.title.c_str(), window_, GTK_FILE_CHOOSER_ACTION_SAVE, nullptr, nullptr);
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
  gtk_file_chooser_set_current_folder(chooser, saveDialogFolder().c_str());
  if (!opts.defaultFilename.empty())
    gtk_file_chooser_set_current_name(chooser, opts.defaultFilename.c_str());
  if (!opts.filterPattern.empty()) {
    GtkFileFilter* filter = gtk_file_filter_new();
    gtk_file_filter_set_name(
        filter, opts.filterName.empty() ? opts.filterPattern.c_str() : opts.filterName.c_str());
    gtk_file_filter_add_pattern(filter, opts.filterPattern.c_str());
    gtk_file_chooser_add_filter(chooser, filter);
  }
  std::optional<std::string> answer;
  // Hiding a running dialog ends its run with no answer.
  ModalScope running(*this, [dialog] { gtk_native_dialog_hide(GTK_NATIVE_DIALOG(dialog)); });
  if (gtk_native_dialog_run(GTK_NATIVE_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT) {
    g_autofree char* name = gtk_file_chooser_get_filename(chooser);
    if (name) answer = name;
  }
  g_object_unref(dialog);
  return answer;
}

std::optional<std::string> GtkContext::SaveFileDialog(const SaveDialogOptions& opts) {
  return waitForMain([this, opts] { return ending_ ? std::nullopt : runDialogOnMain(opts); });
}

std::optional<std::string> GtkContext::waitForMain(std::function<std::optional<std::string>()> fn) {
  if (std::this_thread::get_id() == mainThread_) return fn();
  auto pending = std::make_shared<PendingDialog>();
  {
    std::lock_guard lock(mu_);
    if (ending_) return std::nullopt;
    dialogs_.insert(pending);
  }
  Post([pending, fn = std::move(fn)] { pending->settle(fn()); });
  std::unique_lock lock(pending->mu);
  pending->cv.wait(lock, [&] { return pending->done; });
  lock.unlock();
  std::lock_guard outer(mu_);
  dialogs_.erase(pending);
  return pending->answer;
}

void GtkContext::Detach() {
  ending_ = true;
  std::set<std::shared_ptr<PendingDialog>> waiting;
  {
    std::lock_guard lock(mu_);
    waiting = dialogs_;
  }
  for (auto& d : waiting) d->settle(std::nullopt);
}

void GtkContext::LogError(std::string_view message) { LogLine(message); }

}  // namespace shell
