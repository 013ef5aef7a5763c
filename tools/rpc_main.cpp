// tamrivo-rpc: the bound methods from the command line. Reads JSON lines
// {"method": ..., "args": [...]} from standard input and answers one line each,
// {"result": ...} or {"error": "..."}, in order. Events go to standard error.

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "app/dispatch.h"
#include "common/allocator.h"
#include "common/file_size_limit.h"
#include "common/json_text.h"
#include "common/json_writer.h"
#include "feed_url_option.h"
#include "shell/headless_context.h"
#include "tool_options.h"

namespace {

constexpr const char* kUsage =
    "usage: tamrivo-rpc [--config-dir DIR] [--no-store] [--save-dir DIR] [--overwrite] [--feed-url "
    "URL]\n"
    "  reads {\"method\": ..., \"args\": [...]} lines from standard input\n"
    "       tamrivo-rpc --describe\n"
    "  prints the bound methods, their records and the events as JSON\n";

struct Options {
  std::filesystem::path configDir;
  std::filesystem::path saveDir;
  std::string feedURL;
  bool noStore = false;
  bool describe = false;
  bool overwrite = false;
};

// Fills the options as the last step, after every check; on false they are untouched and the
// reason has been printed.
bool parseArgs(int argc, char** argv, Options& o) {
  tools::OptionText configDir, saveDir, feedURL;
  gboolean noStore = FALSE, describe = FALSE, overwrite = FALSE;
  const GOptionEntry entries[] = {
      {"config-dir", 0, 0, G_OPTION_ARG_FILENAME, &configDir.value,
       "the folder that stands for the user's configuration folder", "DIR"},
      {"no-store", 0, 0, G_OPTION_ARG_NONE, &noStore, "run as if the database could not be opened",
       nullptr},
      {"save-dir", 0, 0, G_OPTION_ARG_FILENAME, &saveDir.value,
       "the save dialog answers DIR/<proposed name>; without it the dialog is cancelled", "DIR"},
      {"overwrite", 0, 0, G_OPTION_ARG_NONE, &overwrite,
       "answer yes when asked to replace an existing file (else no)", nullptr},
      {"feed-url", 0, 0, G_OPTION_ARG_STRING, &feedURL.value,
       "the feed endpoint instead of the publisher's (plain http only on loopback)", "URL"},
      {"describe", 0, 0, G_OPTION_ARG_NONE, &describe,
       "print the bound methods, their records and the events as JSON, and exit", nullptr},
      GOptionEntry{}};
  std::vector<std::string> rest;
  if (!tools::ParseOptions(argc, argv, nullptr,
                           "Calls the bound methods from JSON lines on standard input.", entries,
                           kUsage, rest))
    return false;
  // rest[0] is the program name, so rest[1] is the first stray argument. Requests come from
  // standard input, not from the command line.
  if (rest.size() > 1) {
    std::fprintf(stderr, "tamrivo-rpc: unexpected argument %s\n%s", rest[1].c_str(), kUsage);
    return false;
  }
  // Also applies together with --describe, so a wrong address ends the tool with exit code 2 even
  // when no feed would be read.
  if (auto problem = tools::FeedURLProblem(feedURL.str()); !problem.empty()) {
    std::fprintf(stderr, "tamrivo-rpc: %s\n%s", problem.c_str(), kUsage);
    return false;
  }
  o = Options{configDir.str(),  saveDir.str(),     feedURL.str(),
              noStore != FALSE, describe != FALSE, overwrite != FALSE};
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  tamrivo::SetUpAllocator();
  tamrivo::FailWritesPastFileSizeLimit();
  Options opts;
  if (!parseArgs(argc, argv, opts)) return 2;
  // Answered before the App is created, so describing the methods needs no configuration folder.
  if (opts.describe) {
    std::cout << app::DescribeMethods().dump(2) << '\n';
    return 0;
  }
  // Declared before the App, which is given its address, and so destroyed after it.
  shell::HeadlessContext ctx(opts.saveDir,
                             opts.overwrite ? shell::ConfirmAnswer::Yes : shell::ConfirmAnswer::No);
  auto app = app::NewApp({.configRoot = opts.configDir, .feedURL = opts.feedURL});
  if (opts.noStore) {
    // Attaches the context without running startup, so requests are still answered, but by an App
    // that was not started.
    app->attachShell(&ctx);
  } else {
    app->startup(&ctx);
  }

  std::string line;
  // Ends at the end of input; a last line without a line break is still handled.
  while (std::getline(std::cin, line)) {
    // Blank lines get no reply, so a caller matching replies to requests by position should count
    // the other lines alone. The \r covers input with Windows line ends.
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    // A line that does not parse is answered with an error and the loop goes on, which keeps one
    // reply for each request.
    auto request = tamrivo::json::parseRequest(line);
    const std::string reply =
        request ? app::HandleRequest(*app, *request) : tamrivo::json::errorReply(request.error());
    // Flushed per reply because a caller may wait for it before sending its next line; a buffered
    // reply would leave both sides waiting.
    std::cout << reply << '\n' << std::flush;
  }
  app->shutdown();
  // Failed calls show in their replies, not in the exit code.
  return 0;
}
