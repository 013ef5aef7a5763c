#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The program's command line: --help and --version answer and exit; --hidden
// (the login autostart entry's) starts in the tray; nothing else changes what
// the program does.
namespace cli {

enum class Action { Run, Help, Version };

struct CommandLine {
  Action action = Action::Run;
  // Start with the window hidden, as the login autostart entry asks.
  bool hidden = false;
  // Arguments the program does not know; it starts as without them.
  std::vector<std::string> ignored;
};

// `args` without the program's name.
[[nodiscard]] CommandLine Parse(std::span<const char* const> args);

[[nodiscard]] std::string HelpText();
[[nodiscard]] std::string VersionText();
// One line for standard error naming what was ignored; empty when nothing was.
[[nodiscard]] std::string IgnoredNotice(const CommandLine& line);

}  // namespace cli
