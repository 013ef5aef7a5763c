#include "tray/tray_gtk.h"

#include <glib/gstdio.h>
#include <gtk/gtk.h>
#include <libayatana-appindicator/app-indicator.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "tray/tray.h"

namespace tray {

namespace {

struct Tray {
  Options options;
  AppIndicator* indicator = nullptr;
  std::filesystem::path iconDir;
};

// AppIndicator takes icons by name from a folder, so the bytes become a file
// in a private folder of our own, removed again when the tray quits.
std::filesystem::path writeIcon(const std::vector<std::uint8_t>& bytes) {
  g_autofree char* dir = g_dir_make_tmp("tamrivo-tray-XXXXXX", nullptr);
  if (!dir) return {};
  std::filesystem::path folder(dir);
  std::ofstream f(folder / "tamrivo-tray.png", std::ios::binary);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return f ? folder : std::filesystem::path{};
}

void quitTray(Tray* t) {
  if (t->indicator) app_indicator_set_status(t->indicator, APP_INDICATOR_STATUS_PASSIVE);
  if (!t->iconDir.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(t->iconDir, ec);
  }
}

GtkWidget* addItem(GtkWidget* menu, const std::string& label, GCallback cb, Tray* t) {
  GtkWidget* item = gtk_menu_item_new_with_label(label.c_str());
  gtk_widget_set_tooltip_text(item, label.c_str());
  g_signal_connect(item, "activate", cb, t);
  gtk_menu_shell_append(GTK_MENU_SHELL(menu), item);
  return item;
}

void onShow(GtkMenuItem*, gpointer data) { ClickShow(static_cast<Tray*>(data)->options); }

void onQuit(GtkMenuItem*, gpointer data) {
  auto* t = static_cast<Tray*>(data);
  ClickQuit(t->options, [t] { quitTray(t); });
}

gboolean build(gpointer data) {
  auto* t = static_cast<Tray*>(data);  // lives for the rest of the process
  const char* icon = "tamrivo-tray";
  if (!t->options.Icon.empty()) t->iconDir = writeIcon(t->options.Icon);
  t->indicator = app_indicator_new("tamrivo", t->iconDir.empty() ? "" : icon,
                                   APP_INDICATOR_CATEGORY_APPLICATION_STATUS);
  if (!t->iconDir.empty()) app_indicator_set_icon_theme_path(t->indicator, t->iconDir.c_str());
  // AppIndicator has no tooltip of its own; hosts show the title there.
  app_indicator_set_title(t->indicator, t->options.Tooltip.c_str());
  GtkWidget* menu = gtk_menu_new();
  addItem(menu, t->options.Labels.Show, G_CALLBACK(onShow), t);
  addItem(menu, t->options.Labels.Quit, G_CALLBACK(onQuit), t);
  gtk_widget_show_all(menu);
  app_indicator_set_menu(t->indicator, GTK_MENU(menu));
  app_indicator_set_status(t->indicator, APP_INDICATOR_STATUS_ACTIVE);
  return G_SOURCE_REMOVE;
}

}  // namespace

void UseAppIndicator() {
  SetBackend([](const Options& o) { g_idle_add(build, new Tray{.options = o}); });
}

}  // namespace tray
