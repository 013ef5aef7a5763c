// The developer tools' delivery: they run without a desktop (scripts, tests,
// the browser tests' server) and report a fired reminder as an event already.
// A toast is refused, so the front logs the one line it logs whenever no
// notification service answers.

#include "notify/delivery.h"

namespace notify {

void initPlatform(std::string_view, std::string_view) {}

tamrivo::Status deliver(const Message&) {
  return tamrivo::Fail("the developer tools show no desktop notifications");
}

}  // namespace notify
