/*
 * Keeps one fixed set of desktop texts per language and picks between them by language code.
 * Callers get a reference to a constant that lives until the program ends, so nothing is copied.
 */
#include "app/desktop_texts.h"

namespace app {

namespace {

// The export fills the "{}" in replaceQuestion through fmt::runtime, so a malformed placeholder
// compiles and fails only when the question is asked.
const DesktopTexts kHebrew{.rightToLeft = true,
                           .trayShow = "הצג",
                           .trayQuit = "יציאה",
                           .saveTitle = "שמירת לוח PDF",
                           .replaceQuestion = "הקובץ {} כבר קיים. להחליף אותו?",
                           .yes = "כן",
                           .no = "לא",
                           .reminderBody = "תזכורת",
                           .lateMark = "(באיחור)",
                           .actionOpen = "פתיחה",
                           .actionSnooze = "הזכר שוב בעוד 10 דקות"};

const DesktopTexts kEnglish{.rightToLeft = false,
                            .trayShow = "Show",
                            .trayQuit = "Quit",
                            .saveTitle = "Save calendar PDF",
                            .replaceQuestion = "The file {} already exists. Replace it?",
                            .yes = "Yes",
                            .no = "No",
                            .reminderBody = "Reminder",
                            .lateMark = "(late)",
                            .actionOpen = "Open",
                            .actionSnooze = "Snooze 10 minutes"};

}  // namespace

const DesktopTexts& desktopTexts(std::string_view language) {
  // The match is exact: "EN" or "en-US" gets Hebrew, as does the "" that interfaceTexts passes
  // when the settings cannot be read.
  return language == "en" ? kEnglish : kHebrew;
}

}  // namespace app
