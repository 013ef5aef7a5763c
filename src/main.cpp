// Tamrivo's entry point. Until the window shell joins, the program opens its
// store, reports where it lives and ends.

#include <cstdio>

#include "app/app.h"
#include "shell/headless_context.h"

int main() {
  shell::HeadlessContext ctx;
  auto app = app::NewApp();
  app->startup(&ctx);
  auto db = paths::DBPath(app->pathsCfg);
  std::printf("Tamrivo: store %s at %s\n", app->store.load() ? "open" : "not open",
              db ? db->c_str() : "(unknown)");
  app->shutdown();
  return 0;
}
