#pragma once

// Starting at login: the XDG autostart entry, a desktop file in the user's
// configuration folder's "autostart" folder that the session runs at login.

#include <filesystem>
#include <string>

#include "common/result.h"

namespace autostart {

// The argument with which the entry starts the program: hidden in the tray.
inline constexpr const char* kHiddenArgument = "--hidden";

struct Entry {
  std::string name;                  // shown in the desktop's list of startup programs
  std::filesystem::path executable;  // absolute
  std::string icon;                  // an icon theme name; may be empty
};

// `configHome` stands for the user's configuration folder ($XDG_CONFIG_HOME).
std::filesystem::path EntryPath(const std::filesystem::path& configHome);

// The entry's text: runs the executable with kHiddenArgument.
std::string EntryText(const Entry& entry);

// Writes the entry (whole or not at all), creating the folder.
[[nodiscard]] tamrivo::Status Enable(const std::filesystem::path& configHome, const Entry& entry);
// Removes the entry; none there is no failure.
[[nodiscard]] tamrivo::Status Disable(const std::filesystem::path& configHome);

}  // namespace autostart
