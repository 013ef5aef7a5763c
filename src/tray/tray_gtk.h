#pragma once

namespace tray {

// Makes Start put the icon up through AppIndicator on the GTK main loop.
void UseAppIndicator();

}  // namespace tray
