#include "tray/tray_gtk.h"

#include <gio/gio.h>
#include <gtk/gtk.h>
#include <libayatana-appindicator/app-indicator.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "common/callback_guard.h"
#include "tray/tray.h"

namespace tray {

namespace {

constexpr const char* kWatcher = "org.kde.StatusNotifierWatcher";
// How long a newly appeared tray host gets to take our item before we
// register it afresh.
constexpr guint kRegisterGraceSeconds = 2;

struct Tray {
  Options options;
  std::string iconName;
  // Where hosts find the icon when the icon theme has none by that name.
  std::string iconDir;
  GDBusConnection* bus = nullptr;  // held for the process, see build()
  AppIndicator* indicator = nullptr;
  int attempts = 0;
  bool quit = false;
  GtkWidget* showItem = nullptr;
  GtkWidget* quitItem = nullptr;
};

// AppIndicator hands hosts an icon name and a folder, never the image, so the
// icon comes from the theme it is installed in. A program run from its build
// tree finds it in the icons folder drawn beside it instead. Nothing is
// written, so nothing is left behind however the program ends.
std::string iconFolder(const std::string& name) {
  if (gtk_icon_theme_has_icon(gtk_icon_theme_get_default(), name.c_str())) return {};
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  for (const char* size : {"48", "64", "32", "256"}) {
    auto dir = exe.parent_path() / "icons" / size;
    if (std::filesystem::exists(dir / (name + ".png"), ec)) return dir.string();
  }
  return {};
}

void quitTray(Tray* t) {
  t->quit = true;
  if (t->indicator) app_indicator_set_status(t->indicator, APP_INDICATOR_STATUS_PASSIVE);
}

void setLabel(GtkWidget* item, const std::string& label) {
  gtk_menu_item_set_label(GTK_MENU_ITEM(item), label.c_str());
  gtk_widget_set_tooltip_text(item, label.c_str());
}

GtkWidget* addItem(GtkWidget* menu, const std::string& label, GCallback cb, Tray* t) {
  GtkWidget* item = gtk_menu_item_new_with_label(label.c_str());
  gtk_widget_set_tooltip_text(item, label.c_str());
  g_signal_connect(item, "activate", cb, t);
  gtk_menu_shell_append(GTK_MENU_SHELL(menu), item);
  return item;
}

void onShow(GtkMenuItem*, gpointer data) {
  tamrivo::GuardCallback("tray: show", [data] { ClickShow(static_cast<Tray*>(data)->options); });
}

void onQuit(GtkMenuItem*, gpointer data) {
  tamrivo::GuardCallback("tray: quit", [data] {
    auto* t = static_cast<Tray*>(data);
    ClickQuit(t->options, [t] { quitTray(t); });
  });
}

// A fresh indicator with its own menu, registered with the tray host that is
// there now. Each one gets its own id, since the one it replaces may still hold
// its object path on the bus.
void makeIndicator(Tray* t) {
  if (t->indicator) g_object_unref(t->indicator);
  std::string id = t->attempts == 0 ? "tamrivo" : "tamrivo-" + std::to_string(t->attempts);
  ++t->attempts;
  t->indicator =
      app_indicator_new(id.c_str(), t->iconName.c_str(), APP_INDICATOR_CATEGORY_APPLICATION_STATUS);
  if (!t->iconDir.empty()) app_indicator_set_icon_theme_path(t->indicator, t->iconDir.c_str());
  // AppIndicator has no tooltip of its own; hosts show the title there.
  app_indicator_set_title(t->indicator, t->options.Tooltip.c_str());
  GtkWidget* menu = gtk_menu_new();
  t->showItem = addItem(menu, t->options.Labels.Show, G_CALLBACK(onShow), t);
  t->quitItem = addItem(menu, t->options.Labels.Quit, G_CALLBACK(onQuit), t);
  gtk_widget_show_all(menu);
  app_indicator_set_menu(t->indicator, GTK_MENU(menu));
  app_indicator_set_status(t->indicator, APP_INDICATOR_STATUS_ACTIVE);
}

// Whether the tray host lists an item of ours: hosts name each item by its
// owner's bus name and object path. A host that cannot say counts as yes.
// Hosts list an item as its bus name, or the name followed by its object
// path: ":1.4" must not be taken for ":1.45/...".
bool isOurItem(std::string_view item, std::string_view ourName) {
  return item.starts_with(ourName) &&
         (item.size() == ourName.size() || item[ourName.size()] == '/');
}

bool listsOurItem(GVariant* reply, const char* ourName) {
  if (!reply) return true;
  GVariant* boxed = nullptr;
  g_variant_get(reply, "(v)", &boxed);
  bool found = !boxed || !g_variant_is_of_type(boxed, G_VARIANT_TYPE_STRING_ARRAY);
  if (!found) {
    g_autofree const gchar** items = g_variant_get_strv(boxed, nullptr);
    for (const gchar** i = items; *i && !found; ++i) found = isOurItem(*i, ourName);
  }
  if (boxed) g_variant_unref(boxed);
  return found;
}

// Asked when the window is closed, on the main loop: whether a tray host lists
// our item now, so there is a way back to a hidden window. A host that does not
// answer in time counts as none, so the program ends rather than hides.
bool hostListsItem(const Tray* t) {
  if (!t || !t->bus || t->quit) return false;
  constexpr int kTimeoutMs = 500;
  GVariant* reply = g_dbus_connection_call_sync(
      t->bus, kWatcher, "/StatusNotifierWatcher", "org.freedesktop.DBus.Properties", "Get",
      g_variant_new("(ss)", kWatcher, "RegisteredStatusNotifierItems"), G_VARIANT_TYPE("(v)"),
      G_DBUS_CALL_FLAGS_NONE, kTimeoutMs, nullptr, nullptr);
  if (!reply) return false;
  const bool listed = listsOurItem(reply, g_dbus_connection_get_unique_name(t->bus));
  g_variant_unref(reply);
  return listed;
}

void onHostItems(GObject* bus, GAsyncResult* result, gpointer data) {
  tamrivo::GuardCallback("tray: register", [&] {
    auto* t = static_cast<Tray*>(data);
    GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(bus), result, nullptr);
    const bool listed = listsOurItem(reply, g_dbus_connection_get_unique_name(t->bus));
    if (reply) g_variant_unref(reply);
    if (!t->quit && !listed) makeIndicator(t);
  });
}

gboolean checkRegistered(gpointer data) {
  auto* t = static_cast<Tray*>(data);
  g_dbus_connection_call(
      t->bus, kWatcher, "/StatusNotifierWatcher", "org.freedesktop.DBus.Properties", "Get",
      g_variant_new("(ss)", kWatcher, "RegisteredStatusNotifierItems"), G_VARIANT_TYPE("(v)"),
      G_DBUS_CALL_FLAGS_NONE, -1, nullptr, onHostItems, t);
  return G_SOURCE_REMOVE;
}

// AppIndicator registers with a tray host when one appears, but it can miss
// the host altogether (its name watch may answer before its own bus
// connection is set, and then it never retries; a refused registration is not
// retried either). So whenever a host appears we ask it a moment later, and
// register a fresh indicator if it does not list ours.
void onHostAppeared(GDBusConnection*, const char*, const char*, gpointer data) {
  g_timeout_add_seconds(kRegisterGraceSeconds, checkRegistered, data);
}

// The one tray of the process once built, and texts that came before it was;
// touched only on the main loop.
Tray* built = nullptr;
std::optional<Labels> pendingLabels;

struct RelabelRequest {
  Labels labels;
};

gboolean relabel(gpointer data) {
  std::unique_ptr<RelabelRequest> r(static_cast<RelabelRequest*>(data));
  tamrivo::GuardCallback("tray: relabel", [&] {
    // The menu that AppIndicator exports follows its items' labels.
    if (!built) {
      pendingLabels = r->labels;
      return;
    }
    built->options.Labels = r->labels;
    if (built->showItem) setLabel(built->showItem, r->labels.Show);
    if (built->quitItem) setLabel(built->quitItem, r->labels.Quit);
  });
  return G_SOURCE_REMOVE;
}

void build(GObject*, GAsyncResult* result, gpointer data) {
  tamrivo::GuardCallback("tray: start", [result, data] {
    auto* t = static_cast<Tray*>(data);  // lives for the rest of the process
    // The session bus first: AppIndicator then finds the shared connection
    // already made instead of racing its own connection against its watch
    // for the tray host.
    GError* err = nullptr;
    t->bus = g_bus_get_finish(result, &err);
    if (!t->bus) {
      std::fprintf(stderr, "tray: no session bus: %s\n", err ? err->message : "unknown");
      g_clear_error(&err);
      return;
    }
    t->iconDir = iconFolder(t->iconName);
    if (pendingLabels) t->options.Labels = *std::exchange(pendingLabels, std::nullopt);
    makeIndicator(t);
    built = t;
    g_bus_watch_name_on_connection(t->bus, kWatcher, G_BUS_NAME_WATCHER_FLAGS_NONE, onHostAppeared,
                                   nullptr, t, nullptr);
  });
}

}  // namespace

void UseAppIndicator(std::string iconName) {
  SetRelabelBackend([](const Labels& labels) { g_idle_add(relabel, new RelabelRequest{labels}); });
  // The bus is reached off the main loop: without one GLib tries to launch it,
  // which would hold up the window while it starts.
  // The tray started last is the one the host is asked about.
  auto started = std::make_shared<std::atomic<Tray*>>(nullptr);
  SetBackend([iconName = std::move(iconName), started](const Options& o) {
    auto* t = new Tray{.options = o, .iconName = iconName};
    started->store(t);
    g_bus_get(G_BUS_TYPE_SESSION, nullptr, build, t);
  });
  SetHostCheck([started] { return hostListsItem(started->load()); });
}

}  // namespace tray
