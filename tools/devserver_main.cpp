// tamrivo-devserver: the page and the bound methods over HTTP on 127.0.0.1,
// for front-end work and browser tests. POST /api/call answers as the window
// does; GET /api/events streams backend events.

#include <httplib.h>
#include <signal.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "common/json_text.h"
#include "app/app.h"
#include "app/dispatch.h"
#include "devserver_events.h"
#include "shell/headless_context.h"
#include "shell/page_files.h"

namespace {

struct Options {
  int port = 34115;
  std::filesystem::path configDir;
  std::filesystem::path saveDir;
  long reminderPeriodMs = 0;
  bool testEvents = false;
};

void usage() {
  std::fprintf(stderr,
               "usage: tamrivo-devserver [--port N] [--config-dir DIR] [--save-dir DIR]\n"
               "                         [--reminder-period-ms N] [--test-events]\n"
               "  serves the page and POST /api/call, GET /api/events on 127.0.0.1\n");
}

bool parseNumber(const char* text, long& out) {
  std::string_view s(text);
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && out >= 0;
}

bool parseArgs(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    bool hasValue = i + 1 < argc;
    long n = 0;
    if (a == "--port" && hasValue && parseNumber(argv[++i], n) && n <= 65535) {
      o.port = static_cast<int>(n);
    } else if (a == "--config-dir" && hasValue) {
      o.configDir = argv[++i];
    } else if (a == "--save-dir" && hasValue) {
      o.saveDir = argv[++i];
    } else if (a == "--reminder-period-ms" && hasValue && parseNumber(argv[++i], n) && n > 0) {
      o.reminderPeriodMs = n;
    } else if (a == "--test-events") {
      o.testEvents = true;
    } else {
      return false;
    }
  }
  return true;
}

// Only pages served by this server may talk to it: a foreign page reaching
// loopback through a rebound host name is turned away by its Host header.
bool allowedHost(const httplib::Request& req, int port) {
  std::string host = req.get_header_value("Host");
  return host == fmt::format("127.0.0.1:{}", port) || host == fmt::format("localhost:{}", port);
}

void servePage(const httplib::Request& req, httplib::Response& res) {
  const shell::PageFile* f = shell::FindPageFile(req.path);
  if (!f) {
    res.status = 404;
    res.set_content("not found", "text/plain");
    return;
  }
  res.set_header("Content-Security-Policy", std::string(shell::kContentSecurityPolicy));
  res.set_header("X-Content-Type-Options", "nosniff");
  res.set_header("Cache-Control", "no-store");
  res.set_content(reinterpret_cast<const char*>(f->data.data()), f->data.size(), std::string(f->mimeType));
}

void serveCall(app::App& a, const httplib::Request& req, httplib::Response& res) {
  // A JSON content type cannot be sent by a plain cross-site form.
  if (req.get_header_value("Content-Type").rfind("application/json", 0) != 0) {
    res.status = 415;
    res.set_content(tamrivo::json::dumpText({{"error", "invalid request: expected application/json"}}), "application/json");
    return;
  }
  auto request = nlohmann::json::parse(req.body, nullptr, false);
  nlohmann::json reply = request.is_discarded() ? nlohmann::json{{"error", "invalid request: not JSON"}}
                                                : app::HandleRequest(a, request);
  res.set_content(tamrivo::json::dumpText(reply), "application/json");
}

void serveEvents(devserver::EventHub& hub, httplib::Response& res) {
  res.set_header("Cache-Control", "no-store");
  auto cursor = std::make_shared<std::uint64_t>(hub.Latest());
  res.set_chunked_content_provider("text/event-stream", [&hub, cursor](size_t, httplib::DataSink& sink) {
    if (hub.Closed() || !sink.is_writable()) return false;
    std::string chunk;
    if (auto e = hub.Next(*cursor, std::chrono::seconds(15))) {
      *cursor = e->seq;
      chunk = fmt::format("event: {}\ndata: {}\n\n", e->name, e->data);
    } else {
      chunk = ": keep-alive\n\n";
    }
    if (hub.Closed()) return false;
    return sink.write(chunk.data(), chunk.size());
  });
}

void serveTestEmit(shell::HeadlessContext& ctx, const httplib::Request& req, httplib::Response& res) {
  auto body = nlohmann::json::parse(req.body, nullptr, false);
  if (body.is_discarded() || !body.is_object() || !body.contains("name") || !body["name"].is_string()) {
    res.status = 400;
    res.set_content(tamrivo::json::dumpText({{"error", "expected {\"name\": text, \"data\": ...}"}}), "application/json");
    return;
  }
  ctx.EmitEvent(body["name"].get<std::string>(), body.value("data", nlohmann::json(nullptr)));
  res.set_content(tamrivo::json::dumpText({{"result", nullptr}}), "application/json");
}

void routes(httplib::Server& svr, app::App& a, shell::HeadlessContext& ctx, devserver::EventHub& hub,
            const Options& o) {
  svr.set_pre_routing_handler([&o](const httplib::Request& req, httplib::Response& res) {
    if (allowedHost(req, o.port)) return httplib::Server::HandlerResponse::Unhandled;
    res.status = 403;
    res.set_content("forbidden host", "text/plain");
    return httplib::Server::HandlerResponse::Handled;
  });
  svr.Post("/api/call", [&a](const httplib::Request& req, httplib::Response& res) { serveCall(a, req, res); });
  svr.Get("/api/events", [&hub](const httplib::Request&, httplib::Response& res) { serveEvents(hub, res); });
  if (o.testEvents) {
    svr.Post("/api/test/emit",
             [&ctx](const httplib::Request& req, httplib::Response& res) { serveTestEmit(ctx, req, res); });
  }
  svr.Get(".*", servePage);
}

// SIGINT and SIGTERM stop the server; the main thread then shuts the App down.
std::thread stopOnSignal(httplib::Server& svr, devserver::EventHub& hub) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
  return std::thread([&svr, &hub, set] {
    int sig = 0;
    sigwait(&set, &sig);
    hub.Close();
    svr.stop();
  });
}

}  // namespace

int main(int argc, char** argv) {
  Options opts;
  if (!parseArgs(argc, argv, opts)) {
    usage();
    return 2;
  }
  devserver::EventHub hub;
  httplib::Server svr;
  std::thread signals = stopOnSignal(svr, hub);

  shell::HeadlessContext ctx(opts.saveDir);
  ctx.SetEventSink([&hub](std::string_view name, const nlohmann::json& data) {
    hub.Publish(std::string(name), tamrivo::json::dumpText(data));
  });
  auto a = app::NewApp(opts.configDir);
  if (opts.reminderPeriodMs > 0) a->reminderPeriod = std::chrono::milliseconds(opts.reminderPeriodMs);
  a->startup(&ctx);

  if (opts.port == 0) {
    opts.port = svr.bind_to_any_port("127.0.0.1");
  } else if (!svr.bind_to_port("127.0.0.1", opts.port)) {
    opts.port = -1;
  }
  if (opts.port < 0) {
    std::fprintf(stderr, "tamrivo-devserver: cannot listen on 127.0.0.1\n");
    a->shutdown();
    std::_Exit(1);
  }
  routes(svr, *a, ctx, hub, opts);
  std::printf("tamrivo-devserver: http://127.0.0.1:%d/\n", opts.port);
  std::fflush(stdout);
  svr.listen_after_bind();

  hub.Close();
  a->shutdown();
  signals.detach();  // still waiting when the server stopped for another reason
  return 0;
}
