#pragma once

// Notifications for fired reminders: a platform-neutral front over one
// delivery per platform (on Linux a freedesktop notification).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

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

// A button on the notification: the key it answers with, and its label.
struct Action {
  std::string key;
  std::string label;
};

// The key a click on the notification itself answers with.
inline constexpr std::string_view kClicked = "default";

// A press on the notification: the key of the button, or kClicked, and the
// desktop's activation token for raising a window (empty when it sent none).
struct Pressed {
  std::string_view key;
  std::string_view activationToken;
};

// What one notification says and offers. `onAction` is called for each press
// on the desktop's main loop; it is dropped once the notification is closed.
struct Content {
  std::string title;
  std::string text;
  std::vector<Action> actions;
  std::function<void(const Pressed&)> onAction;
};

// Prepares the module; only the first call in a process has any effect.
void Init(std::string_view identity, std::string_view iconPath);

// Shows one notification. A failure is written to standard error as one line
// "notify toast: " + message; the caller goes on.
void Toast(std::string_view identity, std::string_view iconPath, std::string_view title,
           std::string_view text);
void Toast(std::string_view identity, std::string_view iconPath, const Content& content);

// The toast document of the Windows route, kept identical on every platform.
std::string buildToastXML(std::string_view title, std::string_view text, std::string_view iconPath);

// What the first Init fixed.
std::string Identity();
std::string IconPath();

}  // namespace notify
