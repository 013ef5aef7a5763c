// tamrivo-rpc: the bound methods from the command line. Reads JSON lines
// {"method": ..., "args": [...]} from standard input and answers one line each,
// {"result": ...} or {"error": "..."}, in order. Events go to standard error.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/json_text.h"
#include "app/app.h"
#include "app/dispatch.h"
#include "shell/headless_context.h"

namespace {

struct Options {
  std::filesystem::path configDir;
  std::filesystem::path saveDir;
  bool noStore = false;
};

void usage() {
  std::fprintf(stderr,
               "usage: tamrivo-rpc [--config-dir DIR] [--no-store] [--save-dir DIR]\n"
               "  reads {\"method\": ..., \"args\": [...]} lines from standard input\n");
}

bool parseArgs(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    auto value = [&](std::filesystem::path& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    if (a == "--config-dir") {
      if (!value(o.configDir)) return false;
    } else if (a == "--save-dir") {
      if (!value(o.saveDir)) return false;
    } else if (a == "--no-store") {
      o.noStore = true;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options opts;
  if (!parseArgs(argc, argv, opts)) {
    usage();
    return 2;
  }
  shell::HeadlessContext ctx(opts.saveDir);
  auto app = app::NewApp(opts.configDir);
  if (opts.noStore) {
    app->ctx.store(&ctx);
  } else {
    app->startup(&ctx);
  }

  std::string line;
  while (std::getline(std::cin, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    auto request = nlohmann::json::parse(line, nullptr, false);
    nlohmann::json reply = request.is_discarded()
                               ? nlohmann::json{{"error", "invalid request: not JSON"}}
                               : app::HandleRequest(*app, request);
    std::cout << tamrivo::json::dumpText(reply) << '\n' << std::flush;
  }
  app->shutdown();
  return 0;
}
