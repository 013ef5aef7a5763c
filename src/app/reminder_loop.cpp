// The reminder loop: every period, due reminders raise a notification, are
// marked fired and are announced to the page.

#include <fmt/format.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "app/app.h"
#include "app/events.h"
#include "notify/notify.h"

namespace app {

void App::reminderLoop() {
  using Clock = std::chrono::steady_clock;
  // A ticker: the first pass one period after the start; ticks that fall due
  // during a pass are not accumulated, at most one pass follows at once.
  auto tick = Clock::now() + options_.reminderPeriod;
  for (;;) {
    if (stopCh_.WaitUntil(tick)) return;
    checkReminders();
    auto now = Clock::now();
    tick += options_.reminderPeriod;
    while (tick + options_.reminderPeriod <= now) tick += options_.reminderPeriod;
  }
}

void App::checkReminders() {
  auto s = store_.load();
  auto* c = ctx_.load();
  if (!s || !c) return;
  auto due = s->ListDueReminders(std::chrono::system_clock::now());
  if (!due || !*due) return;
  auto settings = s->GetSettings();
  // Without the settings the pass ends; the next one tries again.
  if (!settings) return logError("reminders: " + settings.error().message);
  for (const auto& r : **due) {
    notify::Toast(notify_.AppID, notify_.IconPath, "Tamrivo", r.title);
    // It stays due and is notified again at the next pass; the log says why.
    if (auto marked = s->MarkReminderFired(r.id); !marked)
      logError(fmt::format("reminder {}: cannot mark it fired: {}", r.id, marked.error().message));
    c->EmitEvent(
        "reminder",
        ReminderEvent{.id = r.id, .title = r.title, .sound = r.sound && settings->soundOn});
  }
}

}  // namespace app
