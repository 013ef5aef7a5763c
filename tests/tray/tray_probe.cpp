// Puts up the tray icon as the program does and runs the GTK loop for a
// while, so a test can watch what reaches the tray host; with "--english",
// the menu is relabelled in English a second after the start, as a change of
// the interface language does.
// Usage: tray_probe SECONDS [--english]

#include <gtk/gtk.h>

#include <cstdlib>
#include <string_view>

#include "tray/tray.h"
#include "tray/tray_gtk.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3 || !gtk_init_check(nullptr, nullptr)) return 2;
  tray::UseAppIndicator("tamrivo-tray");
  tray::Start({.Title = "Tamrivo", .Labels = {.Show = "הצג", .Quit = "יציאה"}});
  if (argc == 3 && std::string_view(argv[2]) == "--english")
    g_timeout_add_seconds(
        1,
        [](gpointer) {
          tray::Relabel({.Show = "Show", .Quit = "Quit"});
          return G_SOURCE_REMOVE;
        },
        nullptr);
  g_timeout_add_seconds(
      static_cast<guint>(std::atoi(argv[1])),
      [](gpointer) {
        gtk_main_quit();
        return G_SOURCE_REMOVE;
      },
      nullptr);
  gtk_main();
  return 0;
}
