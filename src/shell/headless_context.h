#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>

#include "shell/context.h"

namespace shell {

// What a headless context answers when asked to confirm something.
enum class ConfirmAnswer { No, Yes };

// The context of the developer tools: no window; events and the error log go to
// standard error as lines; the save dialog answers a fixed folder or cancels.
class HeadlessContext : public Context {
 public:
  // An empty `saveDir` makes every save dialog cancel; `confirm` answers every
  // question (replacing an existing file, for one).
  explicit HeadlessContext(std::filesystem::path saveDir = {},
                           ConfirmAnswer confirm = ConfirmAnswer::No);

  void Show() override {}
  void Hide() override {}
  void Unminimise() override {}
  void Quit() override;
  void EmitEvent(std::string_view name, const nlohmann::json& data) override;
  void OpenURL(std::string_view url) override;
  void OpenFile(std::string_view path) override;
  void SetTheme(Theme) override {}
  std::optional<std::string> SaveFileDialog(const SaveDialogOptions& opts) override;
  bool Confirm(const Question& question) override;
  void LogError(std::string_view message) override;

  // Called for every event besides the line on standard error (the devserver's stream).
  void SetEventSink(std::function<void(std::string_view, const nlohmann::json&)> sink);

 private:
  void writeLine(const std::string& line);

  std::filesystem::path saveDir_;
  ConfirmAnswer confirm_;
  std::mutex mu_;
  std::function<void(std::string_view, const nlohmann::json&)> sink_;
};

}  // namespace shell
