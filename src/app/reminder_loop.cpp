// The reminder loop: every period, due reminders raise a notification, are
// marked fired and are announced to the page. The notification's buttons open
// the reminder's day or snooze it.

#include <fmt/format.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "app/anniversary_reminders.h"
#include "app/app.h"
#include "app/desktop_texts.h"
#include "app/events.h"
#include "notify/notify.h"
#include "store/timestamp.h"

namespace app {
namespace {

constexpr std::string_view kOpenAction = "open";
constexpr std::string_view kSnoozeAction = "snooze";

}  // namespace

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

// Its time passed before this program started, so nobody was there to fire it.
bool App::firedLate(const store::Reminder& r) const {
  auto t = store::parseRfc3339(r.fireAt);
  return t && t->instant.seconds < std::chrono::floor<std::chrono::seconds>(startedAt_);
}

notify::Content App::reminderNotification(const store::Reminder& r, std::string_view language,
                                          bool late) {
  const DesktopTexts& texts = desktopTexts(language);
  const hebdate::JewishDate day{.year = r.hy, .month = r.hm, .day = r.hd};
  return notify::Content{
      .title = r.title.empty() ? std::string("Tamrivo") : r.title,
      .text = late ? fmt::format("{} {}", texts.reminderBody, texts.lateMark) : texts.reminderBody,
      .actions = {{std::string(notify::kClicked), texts.actionOpen},
                  {std::string(kOpenAction), texts.actionOpen},
                  {std::string(kSnoozeAction), texts.actionSnooze}},
      .onAction =
          [this, id = r.id, day](const notify::Pressed& p) {
            if (p.key == kSnoozeAction) return snoozeReminder(id);
            if (p.key == notify::kClicked || p.key == kOpenAction) openDay(day, p.activationToken);
          },
  };
}

void App::openDay(const hebdate::JewishDate& day, std::string_view activationToken) {
  auto* c = ctx_.load();
  if (!c) return;
  c->ShowActivated(activationToken);
  c->Unminimise();
  c->EmitEvent(kOpenDayEvent, day);
}

void App::snoozeReminder(std::int64_t id) {
  auto s = store_.load();
  if (!s) return;
  const auto again = std::chrono::system_clock::now() + kSnooze;
  if (auto snoozed = s->SnoozeReminder(id, again); !snoozed)
    logError(fmt::format("reminder {}: cannot snooze it: {}", id, snoozed.error().message));
}

// Given once for each day kept: the store marks the day reminded.
void App::checkAnniversaryReminders(store::Store& s, shell::Context& c) {
  auto all = s.ListAnniversaries();
  if (!all) return logError("anniversary reminders: " + all.error().message);
  if (!*all) return;
  auto view = viewSettings();
  if (!view) return logError("anniversary reminders: " + view.error().message);
  const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  const auto due = dueAnniversaries(**all, *view, now);
  if (due.empty()) return;
  auto settings = s.GetSettings();
  if (!settings) return logError("anniversary reminders: " + settings.error().message);
  const DesktopTexts& texts = desktopTexts(settings->language);
  for (const auto& d : due) {
    if (auto marked = s.MarkAnniversaryReminded(d.anniversary.id, d.keptKey); !marked) {
      logError(fmt::format("anniversary {}: cannot mark it reminded: {}", d.anniversary.id,
                           marked.error().message));
      continue;
    }
    const hebdate::JewishDate day = d.kept;
    notify::Toast(
        notify_.AppID, notify_.IconPath,
        notify::Content{
            .title = d.anniversary.name,
            .text = texts.reminderBody,
            .actions = {{std::string(notify::kClicked), texts.actionOpen},
                        {std::string(kOpenAction), texts.actionOpen}},
            .onAction = [this, day](const notify::Pressed& p) { openDay(day, p.activationToken); },
        });
    c.EmitEvent("reminder",
                ReminderEvent{.id = 0, .title = d.anniversary.name, .sound = settings->soundOn});
  }
}

void App::checkReminders() {
  auto s = store_.load();
  auto* c = ctx_.load();
  if (!s || !c) return;
  checkAnniversaryReminders(*s, *c);
  auto due = s->ListDueReminders(std::chrono::system_clock::now());
  if (!due || !*due) return;
  auto settings = s->GetSettings();
  // Without the settings the pass ends; the next one tries again.
  if (!settings) return logError("reminders: " + settings.error().message);
  for (const auto& r : **due) {
    notify::Toast(notify_.AppID, notify_.IconPath,
                  reminderNotification(r, settings->language, firedLate(r)));
    // It stays due and is notified again at the next pass; the log says why.
    if (auto marked = s->MarkReminderFired(r.id); !marked)
      logError(fmt::format("reminder {}: cannot mark it fired: {}", r.id, marked.error().message));
    c->EmitEvent(
        "reminder",
        ReminderEvent{.id = r.id, .title = r.title, .sound = r.sound && settings->soundOn});
  }
}

}  // namespace app
