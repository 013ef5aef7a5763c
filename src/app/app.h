#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "feed/feed.h"
#include "calendar_export/export_page.h"
#include "common/result.h"
#include "common/stop_signal.h"
#include "hebdate/hebdate.h"
#include "store/settings.h"
#include "store/search_hit.h"
#include "store/store.h"
#include "notify/notify.h"
#include "paths/paths.h"
#include "publisher/build_settings.h"
#include "shell/context.h"

namespace app {

using tamrivo::Result;
using tamrivo::Status;

// The bound object: owner of the store, the shell context, the stop signal and
// the quitting flag. `ctx` and `store` are published once by the start-up task
// and read by every call, hence atomics.
class App {
 public:
  std::atomic<shell::Context*> ctx{nullptr};
  std::atomic<std::shared_ptr<store::Store>> store;
  paths::Config pathsCfg;
  tamrivo::StopSignal stopCh;
  notify::Options notify;
  std::atomic<bool> quitting{false};
  // How often the reminder loop looks for due reminders; tools shorten it.
  std::chrono::milliseconds reminderPeriod{std::chrono::seconds(30)};
  // Stands for the user's configuration folder when set (developer tools, tests).
  std::filesystem::path configRoot;
  // Stands for the publisher's feed endpoint when set (developer tools, tests).
  std::string feedURL;
  // The build's setting; tests turn it off to see that nothing is fetched.
  bool feedEnabled = publisher::kFeedEnabled;

  App() = default;
  App(const App&) = delete;
  App& operator=(const App&) = delete;
  // A loop still running ends before the members it uses go.
  ~App() { stopCh.Close(); }

  // Lifecycle, called only by the shell's hooks; the program opens the store
  // before the page loads, and startup opens it when that was not done.
  [[nodiscard]] Status openStore();
  void startup(shell::Context* context);
  void shutdown();
  bool beforeClose();

  // The reminder loop, run on a thread of its own from start-up to shutdown.
  void reminderLoop();
  void checkReminders();
  std::jthread reminderThread;

  // The store, or "store not ready".
  [[nodiscard]] Result<std::shared_ptr<store::Store>> requireStore() const;
  // The settings afresh: the store's, or the built-in defaults without one. A
  // store that cannot be read is a failure.
  Result<store::Settings> currentSettings() const;
  void logError(std::string_view message) const;

  // Bound methods: settings.
  Result<store::Settings> GetSettings();
  Status SaveSettings(store::Settings s);

  // The tray: only the start-up hook calls StartTray (it is not bound, since each
  // call puts up one more icon); HideToTray is bound, the page does not call it.
  void StartTray(std::vector<std::uint8_t> icon);
  void HideToTray();

  // Bound methods: the window frame's theme; nothing to do before the context is stored.
  void WindowSetDarkTheme();
  void WindowSetLightTheme();
  void WindowSetSystemDefaultTheme();
  // The page calls it once its month view is first drawn: one line on standard
  // error with the time since the process started, for start-up measurements.
  void ReportPageDrawn();
  std::atomic<bool> pageDrawnReported{false};
  // Stands for the process's start when the kernel's figure cannot be read.
  std::chrono::steady_clock::time_point createdAt = std::chrono::steady_clock::now();

  // Bound methods: dates and cities.
  Result<hebdate::JewishDate> Today();
  Result<hebdate::GregorianDate> JewishToGregorian(std::int64_t year, std::int64_t month,
                                                   std::int64_t day);
  Result<hebdate::JewishDate> GregorianToJewish(std::int64_t year, std::int64_t month,
                                                std::int64_t day);
  Result<hebdate::YearMonth> StepMonth(std::int64_t year, std::int64_t month, std::int64_t step);
  Result<hebdate::YearMonth> ShiftMonths(std::int64_t year, std::int64_t month,
                                         std::int64_t count);
  std::vector<hebdate::cities::City> ListCities();
  hebdate::cities::City GetCity();
  Status SetCity(std::string id);

  // Bound methods: the records behind the views.
  Result<hebdate::DayInfo> GetDayInfo(std::int64_t year, std::int64_t month, std::int64_t day);
  Result<std::vector<hebdate::DayInfo>> GetWeekDays(std::int64_t year, std::int64_t month,
                                                    std::int64_t day);
  Result<hebdate::MonthGrid> GetMonthGrid(std::int64_t year, std::int64_t month);
  Result<std::vector<hebdate::YearMonthSummary>> GetYearSummary(std::int64_t year);
  Result<hebdate::JewishDate> JumpToDate(std::string text);

  // The settings as the calendar views read them: Israel or not, the city's
  // location, candle minutes and zone.
  Result<hebdate::ViewSettings> viewSettings() const;

  // Bound methods: notes. UpsertNote fills in the Gregorian date when `gy` is 0.
  Result<store::Note> UpsertNote(store::Note note);
  Status DeleteNote(std::int64_t id);
  store::List<store::Note> ListNotesForDay(std::int64_t year, std::int64_t month, std::int64_t day);
  store::List<store::Note> ListNotesForMonth(std::int64_t year, std::int64_t month);
  store::List<store::Note> ListNotesForYear(std::int64_t year);
  store::List<store::Note> ListAllNotes();
  store::List<store::Note> SearchNotes(std::string query);

  // Bound methods: reminders. CreateReminder refuses a `fireAt` that is not an
  // RFC 3339 timestamp, enables the reminder and files it under the date of
  // its `fireAt` when the Hebrew date is missing.
  Result<store::Reminder> CreateReminder(store::Reminder r);
  Status DeleteReminder(std::int64_t id);
  store::List<store::Reminder> ListReminders();
  store::List<store::Reminder> ListRemindersForDay(std::int64_t year, std::int64_t month,
                                                   std::int64_t day);
  store::List<store::Reminder> ListRemindersForMonth(std::int64_t year, std::int64_t month);
  store::List<store::Reminder> ListRemindersForYear(std::int64_t year);
  store::List<store::Reminder> ListUpcomingReminders(std::int64_t limit);

  // Bound methods: meetings, listed for Hebrew periods in `meetingTZ`.
  Result<store::Meeting> UpsertMeeting(store::Meeting m);
  Status DeleteMeeting(std::int64_t id);
  store::List<store::Meeting> ListMeetingsForJewishDay(std::int64_t year, std::int64_t month,
                                                       std::int64_t day);
  store::List<store::Meeting> ListMeetingsForJewishMonth(std::int64_t year, std::int64_t month);
  store::List<store::Meeting> ListMeetingsForJewishYear(std::int64_t year);
  store::List<store::Meeting> ListAllMeetings();
  store::List<store::Meeting> SearchMeetings(std::string query);
  store::List<store::Meeting> ListUpcomingMeetings(std::int64_t limit);
  // The chosen city's zone ("Asia/Jerusalem" for an unknown city; the
  // computer's zone when that cannot be loaded).
  Result<const date::time_zone*> meetingTZ() const;
  store::List<store::Meeting> meetingsBetweenDays(std::int64_t firstFixed, std::int64_t lastFixed);

  // Bound method: notes, meetings and the holidays of `year` (0: this year).
  store::List<store::SearchHit> SearchAll(std::string query, std::int64_t year);

  // Bound methods: the advertisement and update feed, and opening a link in
  // the user's browser (the shell refuses what is not a web or mail link;
  // nothing to do before the context is stored).
  Result<feed::Config> FetchAds();
  void OpenExternalURL(std::string url);

  // Bound method: the view of the date as a PDF where the user chooses; the
  // written path, or empty when the user cancelled. One export at a time.
  Result<std::string> ExportCalendarPDF(std::string view, std::int64_t year, std::int64_t month,
                                        std::int64_t day);
  std::atomic<bool> exporting{false};
  // What the export's page reads: this App's own records and lists.
  calendar_export::ExportSources exportSources();
};

// The App of this program: "Tamrivo", "tamrivo.db", a fresh stop signal.
std::unique_ptr<App> NewApp(std::filesystem::path configRoot = {});

}  // namespace app
