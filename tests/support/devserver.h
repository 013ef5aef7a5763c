#pragma once

// The real devserver as a child process on a loopback port.

#include <cstdlib>
#include <string>
#include <vector>

#include "support/child_process.h"

namespace testsupport {

// Reads the address line the devserver prints; the port, or -1 when it did not start.
inline int readDevserverPort(ChildProcess& server) {
  if (!server.started()) return -1;
  auto line = server.readLine();  // "tamrivo-devserver: http://127.0.0.1:PORT/"
  auto colon = line.rfind(':');
  return colon == std::string::npos ? -1 : std::atoi(line.c_str() + colon + 1);
}

}  // namespace testsupport
