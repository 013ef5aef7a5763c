#pragma once

// The platform's delivery of one notification.

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "common/result.h"
#include "notify/notify.h"

namespace notify {

void initPlatform(std::string_view identity, std::string_view iconPath);

// The notification body as the service reads it: markup, so the text's own
// "<", ">" and "&" are escaped and show as typed.
std::string bodyMarkup(std::string_view text);

struct Message {
  std::string_view identity;
  std::string_view title;
  std::string_view text;
  std::string_view iconPath;      // an image file; may be empty
  std::string_view desktopEntry;  // the launcher's id; may be empty
  std::span<const Action> actions;
  std::function<void(const Pressed&)> onAction;  // may be empty
};

[[nodiscard]] tamrivo::Status deliver(const Message& m);

}  // namespace notify
