#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace shell {

enum class Theme { Dark, Light, System };

// What the save dialog is asked: a title, a proposed file name and a filter.
struct SaveDialogOptions {
  std::string title;
  std::string defaultFilename;
  std::string filterName;     // e.g. "PDF"
  std::string filterPattern;  // e.g. "*.pdf"
};

// A yes/no question in the interface's language.
struct Question {
  std::string text;
  std::string yes;
  std::string no;
  bool rightToLeft = false;
};

// The shell runtime operations the backend may ask for. The window implements
// it on the GTK main thread; the developer tools implement it headless.
class Context {
 public:
  virtual ~Context() = default;
  virtual void Show() = 0;
  // Shows the window as the desktop's answer to the user's action (a click
  // on a notification), with the activation token the desktop gave for it, so
  // the window is raised and focused rather than only marked as wanting it.
  virtual void ShowActivated(std::string_view activationToken) {
    (void)activationToken;
    Show();
  }
  virtual void Hide() = 0;
  virtual void Unminimise() = 0;
  virtual void Quit() = 0;
  virtual void EmitEvent(std::string_view name, const nlohmann::json& data) = 0;
  // Only http/https URLs with a host, and mailto:; anything else is refused and logged.
  virtual void OpenURL(std::string_view url) = 0;
  virtual void OpenFile(std::string_view path) = 0;
  virtual void SetTheme(Theme theme) = 0;
  // The desktop's stated colour preference (true: dark); nothing when it
  // states none or cannot be asked.
  virtual std::optional<bool> DesktopPrefersDark() { return std::nullopt; }
  // The chosen path, or nothing when the user cancelled. Usable from any thread.
  virtual std::optional<std::string> SaveFileDialog(const SaveDialogOptions& opts) = 0;
  // Whether the save dialog itself asks before its answer replaces an existing file.
  virtual bool SaveDialogConfirmsOverwrite() const { return false; }
  // Asks the user a yes/no question (modal); true only for an explicit yes.
  // Usable from any thread.
  virtual bool Confirm(const Question& question) = 0;
  virtual void LogError(std::string_view message) = 0;
};

}  // namespace shell
