#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "app/desktop_texts.h"
#include "calendar_export/export_page.h"
#include "common/result.h"
#include "common/stop_signal.h"
#include "feed/feed.h"
#include "hebdate/hebdate.h"
#include "notify/notify.h"
#include "paths/paths.h"
#include "publisher/build_settings.h"
#include "shell/context.h"
#include "store/search_hit.h"
#include "store/settings.h"
#include "store/store.h"

namespace app {

using tamrivo::Result;
using tamrivo::Status;

class MethodTable;

// The bound object: owner of the store, the shell context, the stop signal and
// the quitting flag. Its bound methods are reached through the method table;
// the methods that need nothing but the store are bound to the store itself
// there (MethodTable::addStore).
class App {
 public:
  // What the developer tools and the tests choose; the program takes the defaults.
  struct Options {
    // Stands for the user's configuration folder when set.
    std::filesystem::path configRoot;
    // Stands for the publisher's feed endpoint when set.
    std::string feedURL;
    // The build's setting; tests turn it off to see that nothing is fetched.
    bool feedEnabled = publisher::kFeedEnabled;
    // How often the reminder loop looks for due reminders; tools shorten it.
    std::chrono::milliseconds reminderPeriod{std::chrono::seconds(30)};
    // Run from an installed copy, not from a build tree: starting at login is
    // then on until the user turns it off.
    bool installed = false;
    // What the login autostart entry runs. Empty (the developer tools): no
    // entry is written or removed, so a tool never starts itself at login.
    std::filesystem::path executable;
    // The launcher's id, which names the installed icon; may be empty.
    std::string appId;
  };

  // How long "Snooze" puts a reminder off.
  static constexpr std::chrono::minutes kSnooze{10};

  explicit App(Options options);
  App(const App&) = delete;
  App& operator=(const App&) = delete;
  // A loop still running ends before the members it uses go.
  ~App() { stopCh_.Close(); }

  // Lifecycle, called only by the shell's hooks; the program opens the store
  // before the page loads, and startup opens it when that was not done.
  [[nodiscard]] Status openStore();
  void startup(shell::Context* context);
  void shutdown();
  // True keeps the program, with the window hidden to the tray; without a tray
  // host listing the icon it starts quitting and lets the window close.
  bool beforeClose();
  // Hands the App its shell without starting it: no store is opened and no
  // loop runs (the tools' --no-store, and tests). A later call replaces it.
  void attachShell(shell::Context* context);
  // From now on before-close lets the window close: the tray's quit item and
  // a termination signal call it before asking the shell to quit.
  void startQuitting();

  // The tray: only the start-up hook calls StartTray (it is not bound, since each
  // call puts up one more icon); HideToTray is bound, the page does not call it.
  void StartTray(std::vector<std::uint8_t> icon);
  void HideToTray();
  // Bound: ends the program as the tray's quit item does (the page's Quit).
  void Quit();

  // The window frame's theme as the page will ask for it, from the saved
  // settings: the shell paints the frame with it before the page loads.
  // Nothing for "system", for no theme saved yet, or when the settings cannot
  // be read.
  std::optional<shell::Theme> savedWindowTheme() const;

  // One pass of the reminder loop, at once: due reminders are notified,
  // marked fired and announced to the page.
  void checkReminders();

  // For checks by the tests and benchmarks: the store once opened (null
  // before, or when it could not be opened), whether the reminder loop runs,
  // and whether shutdown has begun.
  std::shared_ptr<store::Store> store() const { return store_.load(); }
  bool remindersRunning() const { return reminderThread_.joinable(); }
  bool stopping() const { return stopCh_.Closed(); }

  // Bound methods: settings and cities. Saving applies what the desktop
  // shows at once: the tray's language and the login autostart entry.
  Result<store::Settings> GetSettings();
  Status SaveSettings(store::Settings settings);
  std::vector<hebdate::cities::City> ListCities();
  hebdate::cities::City GetCity();
  std::vector<hebdate::cities::Place> SearchPlaces(std::string query);
  Status SetCity(std::string id);

  // Bound methods: the window frame's theme (nothing to do before the context
  // is stored), and the page's report that its month view is first drawn: one
  // line on standard error with the time since the process started, for
  // start-up measurements.
  void WindowSetDarkTheme();
  void WindowSetLightTheme();
  void WindowSetSystemDefaultTheme();
  void ReportPageDrawn();

  // Bound methods: dates.
  Result<hebdate::JewishDate> Today();
  Result<hebdate::GregorianDate> JewishToGregorian(std::int64_t year, std::int64_t month,
                                                   std::int64_t day);
  Result<hebdate::JewishDate> GregorianToJewish(std::int64_t year, std::int64_t month,
                                                std::int64_t day);
  Result<hebdate::YearMonth> StepMonth(std::int64_t year, std::int64_t month, std::int64_t step);
  Result<hebdate::YearMonth> ShiftMonths(std::int64_t year, std::int64_t month, std::int64_t count);

  // Bound methods: the records behind the views.
  Result<hebdate::DayInfo> GetDayInfo(std::int64_t year, std::int64_t month, std::int64_t day);
  Result<std::vector<hebdate::DayInfo>> GetWeekDays(std::int64_t year, std::int64_t month,
                                                    std::int64_t day);
  Result<hebdate::MonthGrid> GetMonthGrid(std::int64_t year, std::int64_t month);
  Result<std::vector<hebdate::YearMonthSummary>> GetYearSummary(std::int64_t year);
  Result<hebdate::JewishDate> JumpToDate(std::string text);
  // The Hebrew day of an event on a civil day: the next one after sunset.
  Result<hebdate::JewishDate> HebrewDateOfEvent(std::int64_t gy, std::int64_t gm, std::int64_t gd,
                                                bool afterSunset);

  // Bound methods: meetings listed for Hebrew periods in `meetingTZ`.
  store::List<store::Meeting> ListMeetingsForJewishDay(std::int64_t year, std::int64_t month,
                                                       std::int64_t day);
  store::List<store::Meeting> ListMeetingsForJewishMonth(std::int64_t year, std::int64_t month);
  store::List<store::Meeting> ListMeetingsForJewishYear(std::int64_t year);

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

 private:
  // The store adaptor answers "store not ready" through requireStore.
  friend class MethodTable;

  // The store, or "store not ready".
  [[nodiscard]] Result<std::shared_ptr<store::Store>> requireStore() const;
  // The settings afresh: the store's, or the built-in defaults without one. A
  // store that cannot be read is a failure.
  [[nodiscard]] Result<store::Settings> currentSettings() const;
  // The settings as the calendar views read them: Israel or not, the city's
  // location, candle minutes and zone.
  [[nodiscard]] Result<hebdate::ViewSettings> viewSettings() const;
  // The stored anniversaries; none without a store.
  [[nodiscard]] Result<std::vector<store::Anniversary>> anniversaries() const;
  // The chosen city's zone ("Asia/Jerusalem" for an unknown city; the
  // computer's zone when that cannot be loaded).
  [[nodiscard]] Result<const date::time_zone*> meetingTZ() const;
  // The meetings overlapping `days` in `meetingTZ`.
  store::List<store::Meeting> meetingsIn(Result<hebdate::FixedDays> days);
  // What the export's page reads: this App's own records and lists.
  calendar_export::ExportSources exportSources();
  // What a key without a saved row reads as: the desktop's colour preference
  // when it states one, and start at login when installed.
  store::Settings settingsDefaults() const;
  // The interface language's texts for the desktop, from the saved settings.
  const DesktopTexts& interfaceTexts() const;
  // The tray's texts and the autostart entry as the settings say.
  void applyDesktopSettings(const store::Settings& s, bool saved);
  // The reminder loop, run on a thread of its own from start-up to shutdown.
  void reminderLoop();
  bool firedLate(const store::Reminder& r) const;
  void checkAnniversaryReminders(store::Store& s, shell::Context& c);
  notify::Content reminderNotification(const store::Reminder& r, std::string_view language,
                                       bool late);
  void openDay(const hebdate::JewishDate& day, std::string_view activationToken);
  void snoozeReminder(std::int64_t id);
  void logError(std::string_view message) const;

  const Options options_;
  const paths::Config pathsCfg_;
  const notify::Options notify_;
  // Published once by the start-up task (the store possibly earlier, by the
  // program) and read by every call, hence atomics.
  std::atomic<shell::Context*> ctx_{nullptr};
  std::atomic<std::shared_ptr<store::Store>> store_;
  // Why the store did not open, when the page can tell the user more than
  // "not ready" (a file from a newer version).
  std::atomic<std::shared_ptr<const tamrivo::Error>> storeRefusal_;
  tamrivo::StopSignal stopCh_;
  std::atomic<bool> quitting_{false};
  std::jthread reminderThread_;
  std::atomic<bool> exporting_{false};
  std::atomic<bool> pageDrawnReported_{false};
  // Stands for the process's start when the kernel's figure cannot be read.
  const std::chrono::steady_clock::time_point createdAt_ = std::chrono::steady_clock::now();
  // A reminder due before this is late: the program was not running then.
  const std::chrono::system_clock::time_point startedAt_ = std::chrono::system_clock::now();
};

// The App of this program: "Tamrivo", "tamrivo.db", a fresh stop signal.
std::unique_ptr<App> NewApp(App::Options options = {});

}  // namespace app
