#pragma once

// Notifications for fired reminders: a platform-neutral front over one
// delivery per platform (on Linux a freedesktop notification).

#include <string>
#include <string_view>

#include "common/result.h"

namespace notify {

struct Options {
  std::string AppID;     // the identity, also the display name
  std::string IconPath;  // empty: "appicon.png" beside the executable, if present,
                         // else the desktop entry's icon (SetDesktopEntry)
};

// The desktop launcher the notifications come from (its id, without
// ".desktop"): the desktop files them under it, and its installed icon stands
// in when there is no icon file. Set before the first Init; empty by default.
void SetDesktopEntry(std::string_view id);

// Prepares the module; only the first call in a process has any effect.
void Init(std::string_view identity, std::string_view iconPath);

// Shows one notification. A failure is written to standard error as one line
// "notify toast: " + message; the caller goes on.
void Toast(std::string_view identity, std::string_view iconPath, std::string_view title,
           std::string_view text);

// The toast document of the Windows route, kept identical on every platform.
std::string buildToastXML(std::string_view title, std::string_view text, std::string_view iconPath);

// What the first Init fixed.
std::string Identity();
std::string IconPath();

}  // namespace notify
