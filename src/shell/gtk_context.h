#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "shell/context.h"
#include "shell/desktop_scheme.h"
#include "shell/window.h"

namespace shell {

// The window's context. Every operation may be called from any thread: GTK
// work is posted to the main loop, and the save dialog waits for its answer.
class GtkContext : public Context {
 public:
  GtkContext(GtkWindow* window, WebKitWebView* view, const Hooks& hooks);

  void Show() override;
  void ShowActivated(std::string_view activationToken) override;
  void Hide() override;
  void Unminimise() override;
  void Quit() override;
  void EmitEvent(std::string_view name, const nlohmann::json& data) override;
  void OpenURL(std::string_view url) override;
  void OpenFile(std::string_view path) override;
  void SetTheme(Theme theme) override;
  std::optional<bool> DesktopPrefersDark() override;
  std::optional<std::string> SaveFileDialog(const SaveDialogOptions& opts) override;
  bool SaveDialogConfirmsOverwrite() const override { return true; }
  bool Confirm(const Question& question) override;
  void LogError(std::string_view message) override;

  // Runs `fn` on the main loop (at once when already there).
  void Post(std::function<void()> fn);
  // The close button and quit requests: consult before-close, else end the loop.
  void RequestClose();
  // Ends the loop without asking before-close (main loop only).
  void End();
  // The loop has ended: waiting dialogs give up, posted work finds no window.
  void Detach();

 private:
  struct PendingDialog;
  std::optional<std::string> runDialogOnMain(const SaveDialogOptions& opts);
  // Runs `fn` on the main loop and waits for its answer; gives up with nothing
  // when the loop ends first.
  std::optional<std::string> waitForMain(std::function<std::optional<std::string>()> fn);
  bool desktopThemeIsDark() const;
  // Keeps a modal dialog's closer while it runs, so the end of the program
  // does not wait for the user to answer it.
  struct ModalScope {
    ModalScope(GtkContext& ctx, std::function<void()> close) : ctx_(ctx) {
      ctx_.modals_.push_back(std::move(close));
    }
    ~ModalScope() { ctx_.modals_.pop_back(); }
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;
    GtkContext& ctx_;
  };
  void dismissModals();
  void applyDark(bool dark);
  void followDesktop(std::optional<bool> prefersDark);
  // gtk_dialogs.cpp: the yes/no question, and the folder the save dialog opens in.
  bool runConfirmOnMain(const Question& question);
  static std::string saveDialogFolder();

  GtkWindow* window_;
  WebKitWebView* view_;
  const Hooks& hooks_;
  std::thread::id mainThread_;
  std::atomic<bool> ending_{false};
  gboolean systemPrefersDark_ = FALSE;
  // What the frame's dark preference was last set to, and how many SetTheme
  // calls are still on their way to the main loop.
  std::mutex themeMu_;
  bool appliedDark_ = false;
  int themeChanges_ = 0;
  std::atomic<Theme> wantedTheme_{Theme::Dark};
  DesktopScheme desktopScheme_;
  std::mutex mu_;
  std::set<std::shared_ptr<PendingDialog>> dialogs_;
  // Closers of the modal dialogs now running, the innermost last; main loop only.
  std::vector<std::function<void()>> modals_;
};

}  // namespace shell
