// The reminder loop: every period, due reminders raise a notification, are
// marked fired and are announced to the page.

#include <chrono>

#include <nlohmann/json.hpp>

#include "app/app.h"
#include "notify/notify.h"

namespace app {

void App::reminderLoop() {
  using Clock = std::chrono::steady_clock;
  // A ticker: the first pass one period after the start; ticks that fall due
  // during a pass are not accumulated, at most one pass follows at once.
  auto tick = Clock::now() + reminderPeriod;
  for (;;) {
    if (stopCh.WaitUntil(tick)) return;
    checkReminders();
    auto now = Clock::now();
    tick += reminderPeriod;
    while (tick + reminderPeriod <= now) tick += reminderPeriod;
  }
}

void App::checkReminders() {
  auto s = store.load();
  auto* c = ctx.load();
  if (!s || !c) return;
  auto due = s->ListDueReminders(std::chrono::system_clock::now());
  if (!due || !*due) return;
  bool soundOn = s->GetSettings().soundOn;
  for (const auto& r : **due) {
    notify::Toast(notify.AppID, notify.IconPath, "Tamrivo", r.Title);
    (void)s->MarkReminderFired(r.ID);  // on failure it stays due and fires again next pass
    c->EmitEvent("reminder", {{"id", r.ID}, {"title", r.Title}, {"sound", r.Sound && soundOn}});
  }
}

}  // namespace app
