#include "tray/tray_gtk.h"

#include <gio/gio.h>
#include <glib/gstdio.h>
#include <gtk/gtk.h>
#include <libayatana-appindicator/app-indicator.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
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
  GDBusConnection* bus = nullptr;  // held for the process, see build()
  AppIndicator* indicator = nullptr;
  int attempts = 0;
  std::filesystem::path iconDir;
  bool quit = false;
  GtkWidget* showItem = nullptr;
  GtkWidget* quitItem = nullptr;
};

// AppIndicator takes icons by name from a folder, so the bytes become a file
// in a private folder of our own, removed again when the tray quits.
std::filesystem::path writeIcon(const std::vector<std::uint8_t>& bytes, const std::string& name) {
  g_autofree char* dir = g_dir_make_tmp("tamrivo-tray-XXXXXX", nullptr);
  if (!dir) return {};
  std::filesystem::path folder(dir);
  std::ofstream f(folder / (name + ".png"), std::ios::binary);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return f ? folder : std::filesystem::path{};
}

void quitTray(Tray* t) {
  t->quit = true;
  if (t->indicator) app_indicator_set_status(t->indicator, APP_INDICATOR_STATUS_PASSIVE);
  if (!t->iconDir.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(t->iconDir, ec);
  }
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
  t->indicator = app_indicator_new(id.c_str(), t->iconDir.empty() ? "" : t->iconName.c_str(),
                                   APP_INDICATOR_CATEGORY_APPLICATION_STATUS);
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
    if (!t->options.Icon.empty()) t->iconDir = writeIcon(t->options.Icon, t->iconName);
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
  SetBackend([iconName = std::move(iconName)](const Options& o) {
    g_bus_get(G_BUS_TYPE_SESSION, nullptr, build, new Tray{.options = o, .iconName = iconName});
  });
}

}  // namespace tray
