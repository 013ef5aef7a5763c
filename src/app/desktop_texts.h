#pragma once

// The texts the program itself puts on the desktop (tray menu, dialogs,
// notifications), in each interface language; the page keeps its own.

#include <string>
#include <string_view>

namespace app {

struct DesktopTexts {
  bool rightToLeft = false;
  std::string trayShow;
  std::string trayQuit;
  std::string saveTitle;
  std::string replaceQuestion;  // "{}" stands for the file's name
  std::string yes;
  std::string no;
  std::string reminderBody;
  std::string lateMark;  // follows the body of a reminder that fired late
  std::string actionOpen;
  std::string actionSnooze;
};

// Hebrew for "he", an empty or unknown code; English for "en".
const DesktopTexts& desktopTexts(std::string_view language);

}  // namespace app
