#pragma once

#include <string>

namespace tray {

// Makes Start put the icon up through AppIndicator on the GTK main loop.
// `iconName` names the icon: the image handed to Start is offered under it,
// and hosts that look only in the icon theme find the installed one.
void UseAppIndicator(std::string iconName);

}  // namespace tray
