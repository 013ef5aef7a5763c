// tamrivo-devserver: the page and the bound methods over HTTP on 127.0.0.1,
// for front-end work and browser tests. POST /api/call answers as the window
// does; GET /api/events streams backend events.

#include <fmt/format.h>
#include <httplib.h>
#include <signal.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/app.h"
#include "app/dispatch.h"
#include "common/allocator.h"
#include "common/ascii.h"
#include "common/file_size_limit.h"
#include "common/json_text.h"
#include "common/json_writer.h"
#include "devserver_connections.h"
#include "devserver_events.h"
#include "feed_url_option.h"
#include "shell/headless_context.h"
#include "shell/page_files.h"
#include "tool_options.h"

namespace {

// 1 << 20 is 1048576 bytes. The server enforces it, and the 413 answer below quotes it.
constexpr std::size_t kMaxBodyBytes = 1 << 20;
// An open event stream occupies one of these for as long as it lasts. With 256 connections held,
// the next one waits in ConnectionThreads::enqueue, and accepting stops until one ends.
constexpr std::size_t kMaxConnections = 256;
// Idle time allowed between two reads of a request, headers included.
constexpr std::chrono::seconds kReadTimeout{5};

struct Options {
  // With 0, main replaces this by the port the system picked before any request is served, since
  // the Host check compares against it.
  int port = 34115;
  std::filesystem::path configDir;
  std::filesystem::path saveDir;
  std::string feedURL;
  // 0 leaves the App's own period in place.
  long reminderPeriodMs = 0;
  bool testEvents = false;
  bool overwrite = false;
};

constexpr const char* kUsage =
    "usage: tamrivo-devserver [--port N] [--config-dir DIR] [--save-dir DIR] [--overwrite]\n"
    "                         [--reminder-period-ms N] [--test-events] [--feed-url URL]\n"
    "  serves the page and POST /api/call, GET /api/events on 127.0.0.1\n";

// Reads into GLib's types first and fills the options once every check has passed, so on false
// they are unchanged.
bool parseArgs(int argc, char** argv, Options& o) {
  tools::OptionText configDir, saveDir, feedURL;
  // Wider than the fields they end up in, so that a port such as 70000 reaches the range check as
  // typed instead of being narrowed first.
  gint64 port = o.port, periodMs = -1;  // -1: not given
  gboolean testEvents = FALSE, overwrite = FALSE;
  const GOptionEntry entries[] = {
      {"port", 0, 0, G_OPTION_ARG_INT64, &port, "the port on 127.0.0.1 (0 picks a free one)", "N"},
      {"config-dir", 0, 0, G_OPTION_ARG_FILENAME, &configDir.value,
       "the folder that stands for the user's configuration folder", "DIR"},
      {"save-dir", 0, 0, G_OPTION_ARG_FILENAME, &saveDir.value,
       "the save dialog answers DIR/<proposed name>", "DIR"},
      {"overwrite", 0, 0, G_OPTION_ARG_NONE, &overwrite,
       "answer yes when asked to replace an existing file", nullptr},
      {"reminder-period-ms", 0, 0, G_OPTION_ARG_INT64, &periodMs, "the reminder loop's period",
       "N"},
      {"feed-url", 0, 0, G_OPTION_ARG_STRING, &feedURL.value,
       "the feed endpoint instead of the publisher's (plain http only on loopback)", "URL"},
      {"test-events", 0, 0, G_OPTION_ARG_NONE, &testEvents, "adds POST /api/test/emit, for tests",
       nullptr},
      GOptionEntry{}};
  std::vector<std::string> rest;
  if (!tools::ParseOptions(argc, argv, nullptr,
                           "The page and the bound methods over HTTP on loopback.", entries, kUsage,
                           rest))
    return false;
  // Kept in a variable of its own because the message chosen below may point into it.
  const std::string feedProblem = tools::FeedURLProblem(feedURL.str());
  // The first problem found is the one reported. rest[0] is the program name, so a size above 1
  // means a stray argument. For the period, 0 and anything below -1 are refused, while -1 passes
  // as not given.
  const char* wrong = rest.size() > 1                  ? "unexpected argument"
                      : port < 0 || port > 65535       ? "--port must be 0 to 65535"
                      : periodMs == 0 || periodMs < -1 ? "--reminder-period-ms must be positive"
                      : !feedProblem.empty()           ? feedProblem.c_str()
                                                       : nullptr;
  if (wrong) {
    std::fprintf(stderr, "tamrivo-devserver: %s\n%s", wrong, kUsage);
    return false;
  }
  // The max turns a period of -1, not given, into 0, which main reads as keeping the default.
  o = Options{static_cast<int>(port),
              configDir.str(),
              saveDir.str(),
              feedURL.str(),
              static_cast<long>(std::max<gint64>(periodMs, 0)),
              testEvents != FALSE,
              overwrite != FALSE};
  return true;
}

// Only pages served by this server may talk to it: a foreign page reaching
// loopback through a rebound host name is turned away by its Host header.
bool allowedHost(const httplib::Request& req, int port) {
  // The whole value must match, port included: on port 34115, "localhost:34115" passes, while
  // "localhost" or a missing header is refused.
  std::string host = req.get_header_value("Host");
  return host == fmt::format("127.0.0.1:{}", port) || host == fmt::format("localhost:{}", port);
}

// The window's policy, with images also from loopback: the development feed
// (--feed-url on 127.0.0.1) serves its pictures there. The window never lets
// a page fetch from loopback.
std::string developmentPolicy() {
  std::string policy(shell::kContentSecurityPolicy);
  const size_t images = policy.find("img-src");
  if (images == std::string::npos) return policy;
  // The directive ends at its semicolon, or at the end of the text when it is the last one.
  // "img-src 'self'; x" thus gains the two sources just before the semicolon. A policy without
  // img-src is returned unchanged.
  const size_t end = std::min(policy.find(';', images), policy.size());
  policy.insert(end, " http://127.0.0.1:* http://localhost:*");
  return policy;
}

// Catches each GET that no earlier route took, so an unknown path under /api/ also ends in the 404
// here.
void servePage(const httplib::Request& req, httplib::Response& res) {
  const shell::PageFile* f = shell::FindPageFile(req.path);
  if (!f) {
    res.status = 404;
    res.set_content("not found", "text/plain");
    return;
  }
  // Built on the first page request and shared afterwards. Requests run on several threads, and
  // the language guarantees that a static local is initialised once.
  static const std::string policy = developmentPolicy();
  res.set_header("Content-Security-Policy", policy);
  res.set_header("X-Content-Type-Options", "nosniff");
  res.set_header("Cache-Control", "no-store");
  res.set_content(reinterpret_cast<const char*>(f->data.data()), f->data.size(),
                  std::string(f->mimeType));
}

// The media type without its parameters; types are case-insensitive.
bool isJSON(const std::string& contentType) {
  std::string_view type(contentType);
  // "Application/JSON ; charset=utf-8" is cut to "Application/JSON ", loses its trailing blank
  // below and then matches. Without a semicolon, find gives npos and the whole text is kept.
  type = type.substr(0, type.find(';'));
  while (!type.empty() && (type.back() == ' ' || type.back() == '\t')) type.remove_suffix(1);
  return tamrivo::equalsIgnoringAsciiCase(type, "application/json");
}

void serveCall(app::App& a, const httplib::Request& req, httplib::Response& res) {
  // A JSON content type cannot be sent by a plain cross-site form.
  if (!isJSON(req.get_header_value("Content-Type"))) {
    res.status = 415;
    res.set_content(
        tamrivo::json::dumpText({{"error", "invalid request: expected application/json"}}),
        "application/json");
    return;
  }
  // Text that does not parse still gets a JSON reply, built from the parser's error; no error
  // status is set for it here.
  auto request = tamrivo::json::parseRequest(req.body);
  // Moved in: set_content would copy the whole answer once more.
  res.body = request ? app::HandleRequest(a, *request) : tamrivo::json::errorReply(request.error());
  // Needed because the body was assigned directly, past set_content, which would have set the
  // type.
  res.set_header("Content-Type", "application/json");
}

void serveEvents(devserver::EventHub& hub, httplib::Response& res) {
  res.set_header("Cache-Control", "no-store");
  // The stream starts at the newest event, so a client sees what is published after it connects,
  // not the history. The cursor is shared because the provider is stored as a copyable function
  // and must keep its place from one call to the next.
  auto cursor = std::make_shared<std::uint64_t>(hub.Latest());
  // The server calls the provider again and again until it returns false; each call sends one
  // event or one keep-alive. The hub is captured by reference and has to outlive the server's
  // connections.
  res.set_chunked_content_provider(
      "text/event-stream", [&hub, cursor](size_t, httplib::DataSink& sink) {
        if (hub.Closed() || !sink.is_writable()) return false;
        std::string chunk;
        // Waits at most 15 seconds, and less if an event arrives or the hub closes. A reader that
        // falls behind the hub's 256 kept events resumes at the oldest one left: with cursor 10
        // and history starting at 300, event 300 comes next.
        if (auto e = hub.Next(*cursor, std::chrono::seconds(15))) {
          *cursor = e->seq;
          // The blank line ends the event for the client. The data has to be a single line, since
          // a raw line break would end the data field early.
          chunk = fmt::format("event: {}\ndata: {}\n\n", e->name, e->data);
        } else {
          // A line starting with a colon is a comment that event stream clients ignore. Writing it
          // also reveals a client that has gone, which frees its thread.
          chunk = ": keep-alive\n\n";
        }
        // Next returns nothing both on a time-out and on closing, so this second check tells them
        // apart and ends the stream on closing.
        if (hub.Closed()) return false;
        return sink.write(chunk.data(), chunk.size());
      });
}

void serveTestEmit(shell::HeadlessContext& ctx, const httplib::Request& req,
                   httplib::Response& res) {
  auto parsed = tamrivo::json::parseRequest(req.body);
  // Text that does not parse becomes JSON null, which is no object, so it gets the same 400 as a
  // wrong shape.
  const nlohmann::json body = parsed ? std::move(*parsed) : nlohmann::json();
  if (!body.is_object() || !body.contains("name") || !body["name"].is_string()) {
    res.status = 400;
    res.set_content(
        tamrivo::json::dumpText({{"error", "expected {\"name\": text, \"data\": ...}"}}),
        "application/json");
    return;
  }
  // "data" may be left out: {"name": "x"} emits x with null. The event takes the path of a real
  // one, through the context's sink into the hub and out to the streams.
  ctx.EmitEvent(body["name"].get<std::string>(), body.value("data", nlohmann::json(nullptr)));
  res.set_content(tamrivo::json::dumpText({{"result", nullptr}}), "application/json");
}

// Only SO_REUSEADDR, for a quick restart: cpp-httplib's default also sets
// SO_REUSEPORT, which lets a second server share a port that is in use.
void listenerOptions(int sock) {
  int yes = 1;
  setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

void configure(httplib::Server& svr) {
  // Small answers go out at once; Nagle's algorithm would hold the second
  // write of each answer for the client's delayed acknowledgement.
  svr.set_tcp_nodelay(true);
  svr.set_socket_options(listenerOptions);
  // The server owns the queue it gets here and deletes it when listening ends.
  svr.new_task_queue = [] { return new devserver::ConnectionThreads(kMaxConnections); };
  svr.set_read_timeout(kReadTimeout);
  svr.set_keep_alive_timeout(kReadTimeout.count());
  svr.set_keep_alive_max_count(1000);  // a page keeps one connection for many calls
  svr.set_payload_max_length(kMaxBodyBytes);
  svr.set_error_handler([](const httplib::Request&, httplib::Response& res) {
    // Runs for error statuses in general. Answers that already have a body, such as the 404 and
    // 415 above, stay as they are; just a bare 413 is given JSON.
    if (res.status != 413 || !res.body.empty()) return;
    res.set_content(
        tamrivo::json::dumpText(
            {{"error", fmt::format("request body larger than {} bytes", kMaxBodyBytes)}}),
        "application/json");
  });
}

// The handlers keep references to the arguments, so these must live as long as the server does.
// Call it once the port is final.
void routes(httplib::Server& svr, app::App& a, shell::HeadlessContext& ctx,
            devserver::EventHub& hub, const Options& o) {
  // Runs ahead of every route, so the page, the calls and the event stream share the same Host
  // check.
  svr.set_pre_routing_handler([&o](const httplib::Request& req, httplib::Response& res) {
    if (allowedHost(req, o.port)) return httplib::Server::HandlerResponse::Unhandled;
    res.status = 403;
    res.set_content("forbidden host", "text/plain");
    return httplib::Server::HandlerResponse::Handled;
  });
  svr.Post("/api/call",
           [&a](const httplib::Request& req, httplib::Response& res) { serveCall(a, req, res); });
  svr.Get("/api/events",
          [&hub](const httplib::Request&, httplib::Response& res) { serveEvents(hub, res); });
  if (o.testEvents) {
    svr.Post("/api/test/emit", [&ctx](const httplib::Request& req, httplib::Response& res) {
      serveTestEmit(ctx, req, res);
    });
  }
  // Must stay last: handlers are tried in the order they were added, and this pattern would also
  // match /api/events.
  svr.Get(".*", servePage);
}

// SIGINT and SIGTERM stop the server; the main thread then shuts the App down.
std::thread stopOnSignal(httplib::Server& svr, devserver::EventHub& hub) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  // Threads inherit the mask of the thread that starts them, so this has to run before the App and
  // the connections start theirs. A thread with the signals unblocked could receive one, and its
  // default action would end the process without a shutdown.
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
  return std::thread([&svr, &hub, set] {
    int sig = 0;
    sigwait(&set, &sig);
    // Closing the hub first wakes the streams waiting in Next. The server's stop waits for every
    // connection to end, so an open stream would otherwise hold it up.
    hub.Close();
    svr.stop();
  });
}

}  // namespace

int main(int argc, char** argv) {
  tamrivo::SetUpAllocator();
  tamrivo::FailWritesPastFileSizeLimit();
  Options opts;
  if (!parseArgs(argc, argv, opts)) return 2;
  devserver::EventHub hub;
  httplib::Server svr;
  configure(svr);
  // Comes before the context and the App so that threads they start inherit the blocked signals.
  std::thread signals = stopOnSignal(svr, hub);

  shell::HeadlessContext ctx(opts.saveDir,
                             opts.overwrite ? shell::ConfirmAnswer::Yes : shell::ConfirmAnswer::No);
  ctx.SetEventSink([&hub](std::string_view name, const nlohmann::json& data) {
    hub.Publish(std::string(name), tamrivo::json::dumpText(data));
  });
  app::App::Options appOptions{.configRoot = opts.configDir, .feedURL = opts.feedURL};
  if (opts.reminderPeriodMs > 0)
    appOptions.reminderPeriod = std::chrono::milliseconds(opts.reminderPeriodMs);
  auto a = app::NewApp(std::move(appOptions));
  a->startup(&ctx);

  if (opts.port == 0) {
    opts.port = svr.bind_to_any_port("127.0.0.1");
  } else if (!svr.bind_to_port("127.0.0.1", opts.port)) {
    // Gives both ways of binding the same failure value; bind_to_any_port also reports failure as
    // a negative number.
    opts.port = -1;
  }
  if (opts.port < 0) {
    std::fprintf(stderr, "tamrivo-devserver: cannot listen on 127.0.0.1\n");
    a->shutdown();
    // The signal thread is still waiting in sigwait. Returning would destroy a joinable
    // std::thread, which terminates the program, so the process leaves without running
    // destructors.
    std::_Exit(1);
  }
  routes(svr, *a, ctx, hub, opts);
  std::printf("tamrivo-devserver: http://127.0.0.1:%d/\n", opts.port);
  // A script reading this through a pipe needs the line at once, above all with --port 0, where it
  // is how the chosen port becomes known.
  std::fflush(stdout);
  // Blocks until the server is stopped and its connections have ended, so no call is still running
  // when the App shuts down.
  svr.listen_after_bind();

  hub.Close();
  a->shutdown();
  signals.detach();  // still waiting when the server stopped for another reason
  return 0;
}
