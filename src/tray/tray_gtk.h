#pragma once

#include <string>

namespace tray {

// Makes Start put the icon up through AppIndicator on the GTK main loop, and
// HostListsItem ask the tray host on the session bus (on the main loop).
// `iconName` names the icon in the icon theme, or in the icons folder beside
// the program when it runs from its build tree; the image handed to Start is
// not used, since AppIndicator takes icons by name only.
void UseAppIndicator(std::string iconName);

}  // namespace tray
