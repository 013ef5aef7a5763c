/*
 * Turns the arguments into a CommandLine value and builds the texts that answer them. Parse only
 * records what was asked and prints nothing; acting on the result is left to its caller. Unknown
 * arguments are not errors: they are collected, and IgnoredNotice words them in one line.
 */
#include "cli/command_line.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "publisher/build_settings.h"

namespace cli {

CommandLine Parse(std::span<const char* const> args) {
  CommandLine line;
  for (std::string_view arg : args) {
    if (arg == "--help" || arg == "-h") {
      // The first of the two options wins: "--version --help" stays Version. --hidden is recorded
      // either way.
      if (line.action == Action::Run) line.action = Action::Help;
    } else if (arg == "--version") {
      if (line.action == Action::Run) line.action = Action::Version;
    } else if (arg == "--hidden") {
      line.hidden = true;
    } else {
      // Copied into a string, so the list does not depend on `args` staying alive.
      line.ignored.emplace_back(arg);
    }
  }
  return line;
}

std::string HelpText() {
  return "Usage: tamrivo [--help | --version | --hidden]\n"
         "A calendar for the Jewish year: Hebrew and Gregorian dates, holidays, the weekly\n"
         "portion, the times of the day, notes, reminders and meetings.\n"
         "\n"
         "  -h, --help     show this help and exit\n"
         "      --version  show the version and exit\n"
         "      --hidden   start in the tray with the window hidden, as at login\n"
         "\n"
         "Without an option it opens the calendar window, or shows the one already\n"
         "running. The data is kept in $XDG_CONFIG_HOME/Tamrivo/tamrivo.db\n"
         "(~/.config/Tamrivo/tamrivo.db). See tamrivo(1).\n";
}

std::string VersionText() { return fmt::format("tamrivo {}\n", publisher::kVersion); }

std::string IgnoredNotice(const CommandLine& line) {
  if (line.ignored.empty()) return {};
  return fmt::format("tamrivo: ignoring {}; 'tamrivo --help' lists the options\n",
                     fmt::join(line.ignored, " "));
}

}  // namespace cli
