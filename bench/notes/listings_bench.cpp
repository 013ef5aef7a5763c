// Month listings, the unified search and upcoming reminders over a large
// store: 100,000 notes, 10,000 meetings and 10,000 reminders spread over ten
// Hebrew years, built once in a temporary folder.

#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include "app/app.h"
#include "shell/headless_context.h"

namespace {

// Year, month and day come from separate digits of i, so rows spread evenly: i = 65 gives 5785,
// month 7, day 1, and i = 185 the same month, day 2. A month thus repeats every 120 rows, which
// puts 833 notes and 83 reminders in month 7 of 5785. Meetings last one hour and start 9 hours
// apart, from January 2020 to April 2030. One transaction spares a commit for each row.
constexpr const char* kFill = R"sql(
BEGIN;
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i+1 FROM n WHERE i < 99999)
INSERT INTO notes(hy,hm,hd,gy,gm,gd,title,body,created_at,updated_at)
SELECT 5780 + i % 10, 1 + (i / 10) % 12, 1 + (i / 120) % 29, 2020, 1, 1,
       'note ' || i, 'body text of note ' || i, '2025-01-01T00:00:00Z', '2025-01-01T00:00:00Z'
FROM n;
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i+1 FROM n WHERE i < 9999)
INSERT INTO meetings(title,body,start_at,end_at,color,created_at,updated_at)
SELECT 'meeting ' || i, 'agenda ' || i,
       strftime('%Y-%m-%dT%H:%M:%S.000Z', '2020-01-01', '+' || (i * 9) || ' hours'),
       strftime('%Y-%m-%dT%H:%M:%S.000Z', '2020-01-01', '+' || (i * 9 + 1) || ' hours'),
       '#3b82f6', '2025-01-01T00:00:00Z', '2025-01-01T00:00:00Z'
FROM n;
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i+1 FROM n WHERE i < 9999)
INSERT INTO reminders(title,fire_at,hy,hm,hd,created_at)
SELECT 'reminder ' || i,
       strftime('%Y-%m-%dT%H:%M:%S.000Z', '2020-01-01', '+' || (i * 9) || ' hours'),
       5780 + i % 10, 1 + (i / 10) % 12, 1 + (i / 120) % 29, '2025-01-01T00:00:00Z'
FROM n;
COMMIT;
)sql";

// The store, built once; the folder goes when the program ends.
struct BigStore {
  // The process id keeps two runs at the same time out of each other's folder.
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("tamrivo-bench-" + std::to_string(::getpid()));
  // Declared before app, so it is destroyed after it: startup is handed a pointer to this context.
  shell::HeadlessContext ctx;
  std::unique_ptr<app::App> app;

  BigStore() {
    std::filesystem::create_directories(dir);
    app = app::NewApp(dir);
    // kFill only inserts and creates no tables, so the app has to start on the folder before the
    // fill runs.
    app->startup(&ctx);
    auto db = dir / "Tamrivo" / "tamrivo.db";
    // A second connection to the app's own database file, closed again before any listing is
    // timed.
    sqlite3* raw = nullptr;
    sqlite3_open(db.c_str(), &raw);
    sqlite3_exec(raw, kFill, nullptr, nullptr, nullptr);
    sqlite3_close(raw);
  }
  ~BigStore() {
    // The app shuts down first, so its folder is not deleted while it is still running.
    app->shutdown();
    std::filesystem::remove_all(dir);
  }
  notes::Store& store() { return *app->store.load(); }
};

BigStore& big() {
  // Built on the first call and shared by the benchmarks after it. Each of them calls big() ahead
  // of its loop, so the fill is not timed.
  static BigStore s;
  return s;
}

// Takes a result whose value is itself pointer-like. An error marks the benchmark as skipped, and
// an empty inner value counts as 0 rows without being dereferenced.
template <class List>
void countRows(benchmark::State& state, const List& list) {
  if (!list) state.SkipWithError(list.error().message.c_str());
  // Assigned rather than added, so the counter shows the rows of the last iteration, not a sum.
  state.counters["rows"] = list && *list ? static_cast<double>((*list)->size()) : 0;
}

void BM_ListNotesForMonth(benchmark::State& state) {
  auto& s = big().store();
  for (auto _ : state) {
    auto list = s.ListNotesForMonth(5785, 7);
    benchmark::DoNotOptimize(list);
    countRows(state, list);
  }
}
BENCHMARK(BM_ListNotesForMonth)->Unit(benchmark::kMillisecond);

void BM_ListRemindersForMonth(benchmark::State& state) {
  auto& s = big().store();
  for (auto _ : state) {
    auto list = s.ListRemindersForMonth(5785, 7);
    benchmark::DoNotOptimize(list);
    countRows(state, list);
  }
}
BENCHMARK(BM_ListRemindersForMonth)->Unit(benchmark::kMillisecond);

// Through the App: the settings read, the zone and the window, then the store.
void BM_ListMeetingsForJewishMonth(benchmark::State& state) {
  auto& a = *big().app;
  for (auto _ : state) {
    // Month 7 of 5782 falls in autumn 2021, inside the meetings' span; one every 9 hours makes
    // about 80 in its 30 days.
    auto list = a.ListMeetingsForJewishMonth(5782, 7);
    benchmark::DoNotOptimize(list);
    countRows(state, list);
  }
}
BENCHMARK(BM_ListMeetingsForJewishMonth)->Unit(benchmark::kMillisecond);

void BM_SearchAllShortQuery(benchmark::State& state) {
  auto& a = *big().app;
  for (auto _ : state) {
    // Two digits that occur in many of the numbered titles and bodies, such as "note 1990".
    auto hits = a.SearchAll("99", 5785);
    benchmark::DoNotOptimize(hits);
    countRows(state, hits);
  }
}
BENCHMARK(BM_SearchAllShortQuery)->Unit(benchmark::kMillisecond);

void BM_ListUpcomingReminders(benchmark::State& state) {
  auto& s = big().store();
  for (auto _ : state) {
    auto list = s.ListUpcomingReminders(25);
    benchmark::DoNotOptimize(list);
    countRows(state, list);
  }
}
BENCHMARK(BM_ListUpcomingReminders)->Unit(benchmark::kMillisecond);

}  // namespace
