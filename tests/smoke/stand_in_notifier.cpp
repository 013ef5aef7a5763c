// A stand-in notification service for scripts: owns org.freedesktop.Notifications
// on the session bus, appends every notification to RECORD as one line
// "id<TAB>summary<TAB>body<TAB>key=label,...", and reads commands from
// standard input: "invoke ID KEY [TOKEN]" presses a button ("default" clicks
// it), with the desktop's activation token when given.
// Prints "ready" once it owns the name. Usage: stand_in_notifier RECORD

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "support/stand_in_notifications.h"

int main(int argc, char** argv) {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (argc != 2 || !address) {
    std::fprintf(stderr, "usage: stand_in_notifier RECORD (on a session bus)\n");
    return 2;
  }
  testsupport::StandInNotifications service(address);
  if (!service.owned()) {
    std::fprintf(stderr, "stand_in_notifier: another service owns the name\n");
    return 1;
  }
  std::printf("ready\n");
  std::fflush(stdout);
  // Notifications are written out as they come, between commands and while waiting.
  std::thread writer([&service, record = std::string(argv[1])] {
    size_t written = 0;
    for (;;) {
      auto calls = service.waitForCalls(written + 1, std::chrono::seconds(3600));
      std::ofstream out(record, std::ios::app);
      for (; written < calls.size(); ++written) {
        const auto& c = calls[written];
        out << c.id << '\t' << c.summary << '\t' << c.body << '\t';
        for (const auto& [key, label] : c.actions) out << key << '=' << label << ',';
        out << '\n';
      }
    }
  });
  writer.detach();
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream words(line);
    std::string verb, key, token;
    std::uint32_t id = 0;
    if (words >> verb >> id >> key && verb == "invoke") {
      words >> token;
      service.invoke(id, key, token);
    }
  }
  // The service's thread is still waited on by the writer: leave without unwinding.
  std::_Exit(0);
}
