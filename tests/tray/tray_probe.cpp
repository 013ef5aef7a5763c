// Puts up the tray icon as the program does and runs the GTK loop for a
// while, so a test can watch what reaches the tray host.
// Usage: tray_probe SECONDS

#include <gtk/gtk.h>

#include <cstdlib>

#include "tray/tray.h"
#include "tray/tray_gtk.h"

int main(int argc, char** argv) {
  if (argc != 2 || !gtk_init_check(nullptr, nullptr)) return 2;
  tray::UseAppIndicator("tamrivo-tray");
  tray::Start({.Title = "Tamrivo", .Labels = {.Show = "הצג", .Quit = "יציאה"}});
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
