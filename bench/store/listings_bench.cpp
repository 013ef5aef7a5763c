// Listings and the unified search over stores of 1,000, 10,000 and 100,000
// notes, with a tenth as many meetings and reminders. Each store is built once
// in a temporary folder.
//
// A month holds 30 notes at every size (a note a day; a larger store spans more
// years), so the month listing answers the same rows at every size and its
// growth shows the cost of the table's size alone. Meetings and reminders are
// spread over the twenty years around 2026; the reminders already past are
// fired, as the reminder loop leaves them.

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "app/app.h"
#include "shell/headless_context.h"

namespace {

// {0}: notes; {1}: meetings and reminders; {2}: seconds between two of them.
constexpr const char* kFill = R"sql(
BEGIN;
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i+1 FROM n WHERE i < {0} - 1)
INSERT INTO notes(hy,hm,hd,gy,gm,gd,title,body,created_at,updated_at)
SELECT 5500 + (i / 30) / 12, 1 + (i / 30) % 12, 1 + i % 29, 1740, 1, 1,
       'note ' || i, 'body text of note ' || i, '2025-01-01T00:00:00Z', '2025-01-01T00:00:00Z'
FROM n;
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i+1 FROM n WHERE i < {1} - 1)
INSERT INTO meetings(title,body,start_at,end_at,color,created_at,updated_at)
SELECT 'meeting ' || i, 'agenda ' || i,
       strftime('%Y-%m-%dT%H:%M:%S.000Z', '2016-01-01', '+' || (i * {2}) || ' seconds'),
       strftime('%Y-%m-%dT%H:%M:%S.000Z', '2016-01-01', '+' || (i * {2} + 3600) || ' seconds'),
       '#3b82f6', '2025-01-01T00:00:00Z', '2025-01-01T00:00:00Z'
FROM n;
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i+1 FROM n WHERE i < {1} - 1)
INSERT INTO reminders(title,fire_at,hy,hm,hd,fired,created_at)
SELECT 'reminder ' || i,
       strftime('%Y-%m-%dT%H:%M:%S.000Z', '2016-01-01', '+' || (i * {2}) || ' seconds'),
       5500 + (i / 3) / 12, 1 + (i / 3) % 12, 1 + i % 29,
       strftime('%Y-%m-%dT%H:%M:%S.000Z', '2016-01-01', '+' || (i * {2}) || ' seconds')
         < strftime('%Y-%m-%dT%H:%M:%S.000Z', 'now'),
       '2025-01-01T00:00:00Z'
FROM n;
COMMIT;
)sql";

constexpr std::int64_t kTwentyYears = 20LL * 365 * 86400;

// One store of `notes` notes; the folder goes when the program ends.
struct BigStore {
  explicit BigStore(std::int64_t notes)
      : dir(std::filesystem::temp_directory_path() /
            fmt::format("tamrivo-bench-{}-{}", ::getpid(), notes)) {
    std::filesystem::create_directories(dir);
    app = app::NewApp({.configRoot = dir});
    app->startup(&ctx);
    auto db = dir / "Tamrivo" / "tamrivo.db";
    sqlite3* raw = nullptr;
    sqlite3_open(db.c_str(), &raw);
    const std::int64_t others = notes / 10;
    sqlite3_exec(raw, fmt::format(kFill, notes, others, kTwentyYears / others).c_str(), nullptr,
                 nullptr, nullptr);
    sqlite3_close(raw);
  }
  ~BigStore() {
    app->shutdown();
    std::filesystem::remove_all(dir);
  }
  store::Store& store() { return *app->store(); }

  std::filesystem::path dir;
  shell::HeadlessContext ctx;
  std::unique_ptr<app::App> app;
};

BigStore& big(std::int64_t notes) {
  static std::map<std::int64_t, std::unique_ptr<BigStore>> stores;
  auto& s = stores[notes];
  if (!s) s = std::make_unique<BigStore>(notes);
  return *s;
}

template <class List>
void countRows(benchmark::State& state, const List& list) {
  if (!list) state.SkipWithError(list.error().message.c_str());
  state.counters["rows"] = list && *list ? static_cast<double>((*list)->size()) : 0;
}

template <class F>
void measure(benchmark::State& state, F f) {
  auto& s = big(state.range(0));
  for (auto _ : state) {
    auto list = f(s);
    benchmark::DoNotOptimize(list);
    countRows(state, list);
  }
}

void sizes(benchmark::internal::Benchmark* b) {
  b->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
}

void BM_ListNotesForMonth(benchmark::State& state) {
  measure(state, [](BigStore& s) { return s.store().ListNotesForMonth(5500, 7); });
}
BENCHMARK(BM_ListNotesForMonth)->Apply(sizes);

void BM_ListNotesForEmptyMonth(benchmark::State& state) {
  measure(state, [](BigStore& s) { return s.store().ListNotesForMonth(5400, 7); });
}
BENCHMARK(BM_ListNotesForEmptyMonth)->Apply(sizes);

void BM_ListRemindersForMonth(benchmark::State& state) {
  measure(state, [](BigStore& s) { return s.store().ListRemindersForMonth(5500, 7); });
}
BENCHMARK(BM_ListRemindersForMonth)->Apply(sizes);

void BM_ListUpcomingReminders(benchmark::State& state) {
  measure(state, [](BigStore& s) { return s.store().ListUpcomingReminders(25); });
}
BENCHMARK(BM_ListUpcomingReminders)->Apply(sizes);

void BM_ListDueReminders(benchmark::State& state) {
  measure(state,
          [](BigStore& s) { return s.store().ListDueReminders(std::chrono::system_clock::now()); });
}
BENCHMARK(BM_ListDueReminders)->Apply(sizes);

// Through the App: the settings read, the zone and the window, then the store.
void BM_ListMeetingsForJewishMonth(benchmark::State& state) {
  measure(state, [](BigStore& s) { return s.app->ListMeetingsForJewishMonth(5787, 4); });
}
BENCHMARK(BM_ListMeetingsForJewishMonth)->Apply(sizes);

void BM_ListUpcomingMeetings(benchmark::State& state) {
  measure(state, [](BigStore& s) { return s.store().ListUpcomingMeetings(25); });
}
BENCHMARK(BM_ListUpcomingMeetings)->Apply(sizes);

// Many matches: the 500 latest notes are listed.
void BM_SearchAllShortQuery(benchmark::State& state) {
  measure(state, [](BigStore& s) { return s.app->SearchAll("99", 5785); });
}
BENCHMARK(BM_SearchAllShortQuery)->Apply(sizes);

// No note or meeting matches: every row is looked at.
void BM_SearchAllNoMatch(benchmark::State& state) {
  measure(state, [](BigStore& s) { return s.app->SearchAll("zqx", 5785); });
}
BENCHMARK(BM_SearchAllNoMatch)->Apply(sizes);

}  // namespace
