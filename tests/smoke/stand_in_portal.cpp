// A stand-in settings portal for scripts: owns org.freedesktop.portal.Desktop
// on the session bus with the colour scheme given (1 dark, 2 light, 0 none)
// and reads commands from standard input: "set N" changes it and sends
// SettingChanged. Prints "ready" once it owns the name.
// Usage: stand_in_portal SCHEME

#include "support/stand_in_portal.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (argc != 2 || !address) {
    std::fprintf(stderr, "usage: stand_in_portal SCHEME (on a session bus)\n");
    return 2;
  }
  testsupport::StandInPortal portal(address, static_cast<guint32>(std::atoi(argv[1])), true);
  if (!portal.owned()) {
    std::fprintf(stderr, "stand_in_portal: another portal owns the name\n");
    return 1;
  }
  std::printf("ready\n");
  std::fflush(stdout);
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream words(line);
    std::string verb;
    guint32 scheme = 0;
    if (words >> verb >> scheme && verb == "set") portal.set(scheme);
  }
  return 0;
}
