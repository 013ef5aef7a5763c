/*
 * Stands in for the window by writing each request as one JSON line on standard error and
 * answering dialogs from values fixed at construction. Events also go to an optional sink. One
 * mutex guards both the output and the sink, so calls may come from several threads.
 */
#include "shell/headless_context.h"

#include <fmt/format.h>

#include <cstdio>

#include "common/json_text.h"
#include "shell/url_policy.h"

namespace shell {

HeadlessContext::HeadlessContext(std::filesystem::path saveDir, ConfirmAnswer confirm)
    : saveDir_(std::move(saveDir)), confirm_(confirm) {}

// Takes mu_, which is not recursive, so no caller may hold it; the lock keeps lines from different
// threads whole.
void HeadlessContext::writeLine(const std::string& line) {
  std::lock_guard lock(mu_);
  std::fprintf(stderr, "%s\n", line.c_str());
  std::fflush(stderr);
}

void HeadlessContext::Quit() {
  writeLine(tamrivo::json::dumpText(nlohmann::json{{"shell", "quit"}}));
}

void HeadlessContext::EmitEvent(std::string_view name, const nlohmann::json& data) {
  writeLine(tamrivo::json::dumpText(nlohmann::json{{"event", name}, {"data", data}}));
  std::function<void(std::string_view, const nlohmann::json&)> sink;
  {
    std::lock_guard lock(mu_);
    // The sink is copied under the lock and called outside it, so it can call back into this
    // context without deadlock. A sink replaced meanwhile may still receive this event.
    sink = sink_;
  }
  if (sink) sink(name, data);
}

// Refused as the window refuses it, so the tools show what the window would do.
void HeadlessContext::OpenURL(std::string_view url) {
  if (auto ok = ValidateExternalURL(url); !ok) {
    LogError(fmt::format("{}: {:?}", ok.error().message, url));
    return;
  }
  writeLine(tamrivo::json::dumpText(nlohmann::json{{"shell", "open-url"}, {"url", url}}));
}

void HeadlessContext::OpenFile(std::string_view path) {
  writeLine(tamrivo::json::dumpText(nlohmann::json{{"shell", "open-file"}, {"path", path}}));
}

std::optional<std::string> HeadlessContext::SaveFileDialog(const SaveDialogOptions& opts) {
  if (saveDir_.empty()) return std::nullopt;
  // Only the last path component is kept: "/tmp/a.pdf" gives "a.pdf", whereas joining an absolute
  // path would discard saveDir_. A name ending in a slash leaves nothing and becomes "untitled".
  auto name = std::filesystem::path(opts.defaultFilename).filename();
  if (name.empty()) name = "untitled";
  return (saveDir_ / name).string();
}

// The question and its answer go to standard error, so a script sees what was asked.
bool HeadlessContext::Confirm(const Question& question) {
  const bool yes = confirm_ == ConfirmAnswer::Yes;
  writeLine(tamrivo::json::dumpText(
      nlohmann::json{{"shell", "confirm"}, {"question", question.text}, {"answer", yes}}));
  return yes;
}

void HeadlessContext::LogError(std::string_view message) {
  writeLine(tamrivo::json::dumpText(nlohmann::json{{"log", "error"}, {"message", message}}));
}

void HeadlessContext::SetEventSink(
    std::function<void(std::string_view, const nlohmann::json&)> sink) {
  std::lock_guard lock(mu_);
  sink_ = std::move(sink);
}

}  // namespace shell
