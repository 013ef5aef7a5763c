/*
 * Checks the store from two sides: through its own calls, and through direct SQL on the same
 * database file, so what a call reports can be compared with what the file holds. The fixture
 * gives a test a fresh folder and a path but opens nothing, which lets a test first lay down an
 * old schema, a clashing table or a folder at that path and then see what opening makes of it. The
 * first tests cover file modes, schema creation and upgrade; later ones cover how settings are
 * saved, read, refused and defaulted. Several tests close or drop the store and open the file
 * again, because an upgrade must be harmless when it is repeated.
 */
#include "store/store.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "store/schema.h"
#include "support/sqlite_file.h"
#include "support/temp_dir.h"

using testsupport::execSql;
using testsupport::queryRows;

namespace {

namespace fs = std::filesystem;

class StoreFile : public testing::Test {
 protected:
  // Returns null when opening fails, after recording the error with EXPECT, since gtest's ASSERT
  // macros cannot be used in a function that returns a value. A caller that goes on to use the
  // store should check the pointer first. Dropping the returned pointer destroys the store at
  // once, which is how some tests create or upgrade a file and nothing more.
  std::unique_ptr<store::Store> open() {
    auto s = store::Store::Open(file);
    EXPECT_TRUE(s) << (s ? "" : s.error().message);
    return s ? std::move(*s) : nullptr;
  }
  // Must stay declared before the path below, whose initializer calls dir.path(); members are
  // initialized in the order of their declaration.
  testsupport::TempDir dir;
  std::filesystem::path file = dir.path() / "tamrivo.db";
};

// Gives one string per column: name, type, not-null flag, default and primary key position. "title
// TEXT 1 '' 0" is a NOT NULL column with the default '' that is no key. The default is the SQL
// text from the schema, so its quotes show. A column without a default has NULL there, and joining
// NULL with || would turn the whole string into NULL, hence the coalesce to '-'. The table name
// goes into the SQL unescaped, so pass plain names.
std::vector<std::string> columns(const std::filesystem::path& f, const std::string& table) {
  return queryRows(f,
                   "SELECT name || ' ' || type || ' ' || \"notnull\" || ' ' || "
                   "coalesce(dflt_value, '-') || ' ' || pk FROM pragma_table_info('" +
                       table + "')");
}

// Keeps the permission bits for comparison with an exact mode. For a path that does not exist,
// status() reports unknown permissions, which come out of the mask as all bits set, so a missing
// file cannot pass for 0600.
fs::perms modeOf(const fs::path& p) { return fs::status(p).permissions() & fs::perms::all; }

// The notes are the user's own: a new file is 0600, and a file and side files
// left 0644 by an earlier version are closed to others, keeping what they hold.
TEST_F(StoreFile, DatabaseAndItsSideFilesAreTheOwnersAlone) {
  using fs::perms;
  {
    auto s = open();
    ASSERT_TRUE(s);
    EXPECT_EQ(modeOf(file), perms::owner_read | perms::owner_write);
    execSql(file, "CREATE TABLE kept(x); INSERT INTO kept VALUES (7)");
    // Closed before the modes are loosened, so that the second open meets the files as a finished
    // run would leave them.
    ASSERT_TRUE(s->Close());
  }
  const auto open644 =
      perms::owner_read | perms::owner_write | perms::group_read | perms::others_read;
  fs::permissions(file, open644);
  for (const char* side : {"-wal", "-shm"}) {
    // The temporary stream creates the side file empty and closes it at the end of the statement,
    // so the file exists when its mode is set on the next line.
    std::ofstream(file.string() + side);
    fs::permissions(file.string() + side, open644);
  }
  {
    auto s = open();
    ASSERT_TRUE(s);
    // Looked at while the store is still open: in WAL mode SQLite deletes both side files when the
    // last connection closes.
    for (const std::string f : {file.string(), file.string() + "-wal", file.string() + "-shm"})
      EXPECT_EQ(modeOf(f), perms::owner_read | perms::owner_write) << f;
  }
  // Tightening the modes must not recreate the file: the row written before the first close is
  // still there.
  EXPECT_EQ(queryRows(file, "SELECT x FROM kept"), (std::vector<std::string>{"7"}));
}

TEST_F(StoreFile, CreatesExactlyTheFiveTables) {
  open();
  // Ordering by rowid lists the tables as they were created. The sqlite_ names are left out
  // because SQLite adds tables of its own, such as sqlite_sequence for AUTOINCREMENT.
  EXPECT_EQ(
      queryRows(file,
                "SELECT name FROM sqlite_master WHERE type='table' AND name NOT "
                "LIKE 'sqlite_%' ORDER BY rowid"),
      (std::vector<std::string>{"settings", "notes", "reminders", "meetings", "anniversaries"}));
  EXPECT_EQ(columns(file, "settings"),
            (std::vector<std::string>{"key TEXT 0 - 1", "value TEXT 1 - 0"}));
  EXPECT_EQ(columns(file, "notes"),
            (std::vector<std::string>{"id INTEGER 0 - 1", "hy INTEGER 1 - 0", "hm INTEGER 1 - 0",
                                      "hd INTEGER 1 - 0", "gy INTEGER 1 - 0", "gm INTEGER 1 - 0",
                                      "gd INTEGER 1 - 0", "title TEXT 1 '' 0", "body TEXT 1 '' 0",
                                      "created_at TEXT 1 - 0", "updated_at TEXT 1 - 0"}));
  EXPECT_EQ(
      columns(file, "reminders"),
      (std::vector<std::string>{"id INTEGER 0 - 1", "note_id INTEGER 1 0 0", "title TEXT 1 '' 0",
                                "fire_at TEXT 1 - 0", "hy INTEGER 1 0 0", "hm INTEGER 1 0 0",
                                "hd INTEGER 1 0 0", "enabled INTEGER 1 1 0", "fired INTEGER 1 0 0",
                                "sound INTEGER 1 1 0", "created_at TEXT 1 - 0"}));
  EXPECT_EQ(
      columns(file, "meetings"),
      (std::vector<std::string>{"id INTEGER 0 - 1", "title TEXT 1 '' 0", "body TEXT 1 '' 0",
                                "start_at TEXT 1 - 0", "end_at TEXT 1 - 0", "color TEXT 1 '' 0",
                                "created_at TEXT 1 - 0", "updated_at TEXT 1 - 0"}));
  // In the remind_days_before entry, "-1" is a real default of minus one, not the lone '-' that
  // marks a missing default.
  EXPECT_EQ(columns(file, "anniversaries"),
            (std::vector<std::string>{"id INTEGER 0 - 1", "kind TEXT 1 - 0", "name TEXT 1 '' 0",
                                      "hy INTEGER 1 - 0", "hm INTEGER 1 - 0", "hd INTEGER 1 - 0",
                                      "adar_rule TEXT 1 '' 0", "remind_days_before INTEGER 1 -1 0",
                                      "note TEXT 1 '' 0", "created_at TEXT 1 - 0",
                                      "updated_at TEXT 1 - 0", "reminded_for TEXT 1 '' 0"}));
  // Indexes only beside them, and the schema's version.
  EXPECT_EQ(
      queryRows(file,
                "SELECT tbl_name, name FROM sqlite_master WHERE type='index' AND "
                "sql IS NOT NULL ORDER BY name"),
      (std::vector<std::string>{"meetings|meetings_by_length", "meetings|meetings_by_start",
                                "notes|notes_by_date", "reminders|reminders_by_date",
                                "reminders|reminders_by_time", "reminders|reminders_pending"}));
  EXPECT_EQ(queryRows(file, "PRAGMA user_version"), std::vector<std::string>{"2"});
}

// The script of the program before schema versions and indexes, as it made files.
constexpr const char* kPreviousSchema = R"sql(
CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS notes (id INTEGER PRIMARY KEY AUTOINCREMENT, hy INTEGER NOT NULL,
  hm INTEGER NOT NULL, hd INTEGER NOT NULL, gy INTEGER NOT NULL, gm INTEGER NOT NULL,
  gd INTEGER NOT NULL, title TEXT NOT NULL DEFAULT '', body TEXT NOT NULL DEFAULT '',
  created_at TEXT NOT NULL, updated_at TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS reminders (id INTEGER PRIMARY KEY AUTOINCREMENT,
  note_id INTEGER NOT NULL DEFAULT 0, title TEXT NOT NULL DEFAULT '', fire_at TEXT NOT NULL,
  hy INTEGER NOT NULL DEFAULT 0, hm INTEGER NOT NULL DEFAULT 0, hd INTEGER NOT NULL DEFAULT 0,
  enabled INTEGER NOT NULL DEFAULT 1, fired INTEGER NOT NULL DEFAULT 0,
  sound INTEGER NOT NULL DEFAULT 1, created_at TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS meetings (id INTEGER PRIMARY KEY AUTOINCREMENT,
  title TEXT NOT NULL DEFAULT '', body TEXT NOT NULL DEFAULT '', start_at TEXT NOT NULL,
  end_at TEXT NOT NULL, color TEXT NOT NULL DEFAULT '', created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL);
INSERT INTO settings VALUES('theme', 'light'), ('candleMin', '40');
INSERT INTO notes(hy,hm,hd,gy,gm,gd,title,body,created_at,updated_at)
  VALUES(5785, 12, 9, 2025, 3, 9, 'kept', '', '2025-03-01T00:00:00Z', '2025-03-01T00:00:00Z');
INSERT INTO reminders(title, fire_at, hy, hm, hd, created_at) VALUES
  ('offset', '2025-03-09T16:00:00+03:00', 5785, 12, 9, '2025-03-01T00:00:00Z'),
  ('unreadable', 'tomorrow', 5785, 12, 9, '2025-03-01T00:00:00Z'),
  ('the current moment to SQLite', 'Now', 5785, 12, 9, '2025-03-01T00:00:00Z');
INSERT INTO meetings(title, start_at, end_at, created_at, updated_at) VALUES
  ('m', '2025-03-09T10:00:00.000Z', '2025-03-09T11:00:00.000Z', '2025-03-01T00:00:00Z',
   '2025-03-01T00:00:00Z');
)sql";

// The script sets no user_version, so the file starts at 0 and has to pass through the whole
// upgrade. The test then uses the old rows through the store's calls, since a correct schema alone
// would not show that they can still be read.
TEST_F(StoreFile, FileOfThePreviousSchemaIsUpgradedAndKeepsWorking) {
  execSql(file, kPreviousSchema);
  auto store = open();
  ASSERT_TRUE(store);
  EXPECT_EQ(queryRows(file, "PRAGMA user_version"), std::vector<std::string>{"2"});
  // The condition on sql skips the index SQLite builds itself for the TEXT primary key of
  // settings, which has a null sql. The six left are the schema's own.
  EXPECT_EQ(queryRows(file,
                      "SELECT count(*) FROM sqlite_master WHERE type='index' AND sql IS "
                      "NOT NULL"),
            std::vector<std::string>{"6"});
  auto settings = store->GetSettings();
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->theme, "light");
  EXPECT_EQ(settings->candleMin, 40);
  auto notesOfDay = store->ListNotesForDay(5785, 12, 9);
  // There are two layers to check: the outer value says whether the call succeeded, the inner one
  // whether there is a list at all. When nothing matches, the inner one is empty, as the early
  // reminders query below shows.
  ASSERT_TRUE(notesOfDay && *notesOfDay);
  EXPECT_EQ((**notesOfDay)[0].title, "kept");
  // 16:00 at +03:00 is 13:00 UTC: due at 13:00, not before. The unreadable
  // texts are never due, yet still listed under their day ("now" among them,
  // which SQLite would read as the clock and refuse in an index).
  const auto at = [](int h) {
    // Midnight UTC of 9 March 2025 plus h hours, so at(24) is the start of the next day.
    return std::chrono::sys_days{std::chrono::year{2025} / 3 / 9} + std::chrono::hours(h);
  };
  auto early = store->ListDueReminders(at(12));
  ASSERT_TRUE(early);
  EXPECT_FALSE(*early);
  auto due = store->ListDueReminders(at(13));
  ASSERT_TRUE(due && *due);
  EXPECT_EQ((**due)[0].title, "offset");
  auto ofDay = store->ListRemindersForDay(5785, 12, 9);
  ASSERT_TRUE(ofDay && *ofDay);
  EXPECT_EQ((*ofDay)->size(), 3u);
  // The window spans the whole UTC day, and the old meeting from 10:00 to 11:00 lies inside it.
  auto meetings = store->ListMeetingsOverlapping(at(0), at(24));
  ASSERT_TRUE(meetings && *meetings);
  // Releases the store so that the next open starts from a closed file, as a new run of the
  // program would.
  store.reset();
  // Opening again changes nothing more.
  const auto schema = queryRows(file, "SELECT sql FROM sqlite_master ORDER BY name");
  open().reset();
  EXPECT_EQ(queryRows(file, "SELECT sql FROM sqlite_master ORDER BY name"), schema);
}

// A file as version 1 left it: its tables and indexes, no anniversaries.
TEST_F(StoreFile, FileOfVersionOneGainsAnniversariesInTheUpgrade) {
  // The order matters: the index script needs the tables to exist, and the version is set last to
  // mark the file as finished at 1. Left at 0, the file would announce itself as one from before
  // schema versions.
  execSql(file, kPreviousSchema);
  execSql(file, store::kIndexes);
  execSql(file, "PRAGMA user_version = 1");
  auto store = open();
  ASSERT_TRUE(store);
  EXPECT_EQ(queryRows(file, "PRAGMA user_version"), std::vector<std::string>{"2"});
  EXPECT_EQ(queryRows(file, "SELECT title FROM notes"), std::vector<std::string>{"kept"});
  auto saved = store->UpsertAnniversary(
      {.kind = "yahrzeit", .name = "Sarah", .hy = 5770, .hm = 12, .hd = 15});
  ASSERT_TRUE(saved) << saved.error().message;
  auto listed = store->ListAnniversaries();
  ASSERT_TRUE(listed && *listed);
  // The listed entry must equal the one the save returned in every compared field, so the returned
  // value has to describe the row as stored, not just echo the input.
  EXPECT_EQ((**listed)[0], *saved);
}

// Tables and indexes share one namespace in SQLite, so a table called meetings_by_start blocks the
// index of that name. The upgrade must therefore run as a single transaction, or the columns added
// before the clash would stay behind.
TEST_F(StoreFile, FailedUpgradeLeavesTheFileAsItWas) {
  // A table where an index must go makes the upgrade fail half-way, after the
  // reminders table gained its columns.
  execSql(file,
          "CREATE TABLE reminders (id INTEGER PRIMARY KEY AUTOINCREMENT, note_id INTEGER NOT NULL "
          "DEFAULT 0, title TEXT NOT NULL DEFAULT '', fire_at TEXT NOT NULL, enabled INTEGER NOT "
          "NULL DEFAULT 1, fired INTEGER NOT NULL DEFAULT 0, sound INTEGER NOT NULL DEFAULT 1, "
          "created_at TEXT NOT NULL);"
          "CREATE TABLE meetings_by_start (x);");
  const auto before = queryRows(file, "SELECT name, sql FROM sqlite_master ORDER BY name");
  // Calls Open directly, because the fixture's open() would count the expected failure against the
  // test.
  auto s = store::Store::Open(file);
  ASSERT_FALSE(s);
  EXPECT_NE(s.error().message.find("meetings_by_start"), std::string::npos) << s.error().message;
  // Adding a column rewrites the table's sql text in sqlite_master, so this comparison also
  // catches columns that were not rolled back.
  EXPECT_EQ(queryRows(file, "SELECT name, sql FROM sqlite_master ORDER BY name"), before);
  EXPECT_EQ(queryRows(file, "PRAGMA user_version"), std::vector<std::string>{"0"});
}

TEST_F(StoreFile, OlderRemindersTableGainsHebrewDateColumnsOnce) {
  execSql(file,
          "CREATE TABLE reminders (id INTEGER PRIMARY KEY AUTOINCREMENT, note_id INTEGER NOT NULL "
          "DEFAULT 0, title TEXT NOT NULL DEFAULT '', fire_at TEXT NOT NULL, enabled INTEGER NOT "
          "NULL DEFAULT 1, fired INTEGER NOT NULL DEFAULT 0, sound INTEGER NOT NULL DEFAULT 1, "
          "created_at TEXT NOT NULL);"
          "INSERT INTO reminders(title, fire_at, created_at) VALUES('old', "
          "'2025-01-01T10:00:00.000Z', '2024-12-01T00:00:00Z');");
  open().reset();
  auto after = columns(file, "reminders");
  // The old table has 8 columns; hy, hm and hd make 11.
  EXPECT_EQ(after.size(), 11u);
  EXPECT_EQ(queryRows(file, "SELECT title, hy, hm, hd FROM reminders"),
            std::vector<std::string>{"old|0|0|0"});
  // Adding a column that already exists is an error in SQLite, so a second open has to notice that
  // the three are present. A failure here would be recorded by open().
  open().reset();
  EXPECT_EQ(columns(file, "reminders"), after);
}

TEST_F(StoreFile, UnopenableFileIsAnError) {
  std::filesystem::create_directories(file);  // a folder where the file must go
  auto s = store::Store::Open(file);
  ASSERT_FALSE(s);
  EXPECT_FALSE(s.error().message.empty());
}

TEST_F(StoreFile, FreshFileAnswersStoreDefaults) {
  auto store = open();
  EXPECT_EQ(*store->GetSettings(), store::StoreDefaults());
  // Spells the values out as well, because the comparison above would still pass if a default were
  // changed by mistake. The values are positional, so a field added in the middle of Settings
  // shifts them.
  EXPECT_EQ(*store->GetSettings(),
            (store::Settings{"he", "dark", true, "jerusalem", 0, true, false, "month", false}));
}

TEST_F(StoreFile, SettingsRoundTripInElevenRows) {
  auto store = open();
  // The values are picked to strain the round trip: quotation marks inside the place name, which
  // is kept as JSON text, negative coordinates and a negative candleMin.
  store::Settings s{
      "en",
      "light",
      false,
      "custom",
      -5,
      false,
      true,
      "week",
      true,
      true,
      store::CustomPlace{"Quito \"centro\"", -0.22, -78.51, 2850, "America/Guayaquil"}};
  ASSERT_TRUE(store->SaveSettings(s));
  // Saved twice on purpose: the second save must overwrite the rows by key, leaving 11 and not 22.
  ASSERT_TRUE(store->SaveSettings(s));
  EXPECT_EQ(*store->GetSettings(), s);
  EXPECT_EQ(queryRows(file, "SELECT count(*) FROM settings"), std::vector<std::string>{"11"});
  s.location.reset();
  ASSERT_TRUE(store->SaveSettings(s));
  // Saving without a place has to clear the stored one; skipping the key would let the old place
  // come back on the next read.
  EXPECT_EQ(store->GetSettings()->location, std::nullopt);
  // Reads the raw text, which fixes the stored form: booleans as 0 or 1, numbers in decimal with
  // their sign.
  EXPECT_EQ(queryRows(file,
                      "SELECT value FROM settings WHERE key IN ('inIsrael','candleMin',"
                      "'shabbatAlert','startAtLogin') ORDER BY key"),
            (std::vector<std::string>{"-5", "0", "1", "1"}));
}

// A place row written by hand or by a broken save is no place, not a failure.
TEST_F(StoreFile, UnreadablePlaceRowReadsAsNoPlace) {
  auto store = open();
  // Three ways to be unreadable: text that is not JSON, JSON that is not an object, and an object
  // whose latitude has the wrong type. None contains a single quote, which would end the SQL
  // literal they are pasted into.
  for (const char* row : {"not json", "[1,2]", "{\"latitude\":\"north\"}"}) {
    execSql(file, fmt::format("INSERT OR REPLACE INTO settings VALUES('location', '{}')", row));
    auto s = store->GetSettings();
    ASSERT_TRUE(s) << row;
    EXPECT_EQ(s->location, std::nullopt) << row;
  }
}

// The caller's defaults stand only for keys without a row: a saved "off" or
// "dark" is not overridden by a default of "on" or "system".
TEST_F(StoreFile, DefaultsGivenByTheCallerFillOnlyKeysWithoutARow) {
  auto store = open();
  auto defaults = store::StoreDefaults();
  defaults.theme = "system";
  defaults.startAtLogin = true;
  // On a fresh file the caller's values come back whole, so opening must not write default rows;
  // those would count as saved choices and hide the caller's defaults.
  EXPECT_EQ(*store->GetSettings(defaults), defaults);
  execSql(file, "INSERT INTO settings VALUES('theme', 'dark'), ('startAtLogin', '0')");
  auto read = store->GetSettings(defaults);
  EXPECT_EQ(read->theme, "dark");
  EXPECT_FALSE(read->startAtLogin);
}

TEST_F(StoreFile, EmptyDefaultViewIsStoredAsMonth) {
  auto store = open();
  auto s = store::StoreDefaults();
  s.defaultView = "";
  ASSERT_TRUE(store->SaveSettings(s));
  // Looks in the file to show that the replacement happens on saving. The reading side, where an
  // empty row already exists, has its own case in the table of reading rules.
  EXPECT_EQ(queryRows(file, "SELECT value FROM settings WHERE key='defaultView'"),
            std::vector<std::string>{"month"});
  EXPECT_EQ(store->GetSettings()->defaultView, "month");
}

// One settings row and the condition that the settings read from it must meet. The name becomes
// part of the test's name, so it has to be unique and free of blanks; key and value are pasted
// into SQL and must not contain a single quote.
struct ReadCase {
  const char* name;
  const char* key;
  const char* value;
  std::function<bool(const store::Settings&)> check;
};

// Adds the parameter through WithParamInterface because StoreFile already derives from
// testing::Test; TestWithParam would bring in a second Test base.
class SettingsReading : public StoreFile, public testing::WithParamInterface<ReadCase> {};

TEST_P(SettingsReading, FollowsTheStoredText) {
  auto store = open();
  // Writes the row with SQL instead of SaveSettings, so that text a save would not produce can be
  // tried too.
  execSql(file, std::string("INSERT INTO settings VALUES('") + GetParam().key + "', '" +
                    GetParam().value + "')");
  EXPECT_TRUE(GetParam().check(*store->GetSettings()));
}

// The rules these cases fix: a boolean is true for exactly "true" or "1", so "TRUE" and an empty
// text are false even where the default is true. A number skips leading blanks and stops at the
// first character that does not fit, so " 22 abc" gives 22; with no digits, or with too many for
// 64 bits, it gives 0. An empty view reads as month, while an empty city stays empty.
INSTANTIATE_TEST_SUITE_P(
    Rules, SettingsReading,
    testing::Values(
        ReadCase{"bool_true_word", "soundOn", "true", [](auto& s) { return s.soundOn; }},
        ReadCase{"bool_capital_word", "soundOn", "TRUE", [](auto& s) { return !s.soundOn; }},
        ReadCase{"bool_one", "shabbatAlert", "1", [](auto& s) { return s.shabbatAlert; }},
        ReadCase{"bool_empty", "inIsrael", "", [](auto& s) { return !s.inIsrael; }},
        ReadCase{"int_blank_number_word", "candleMin", " 22 abc",
                 [](auto& s) { return s.candleMin == 22; }},
        ReadCase{"int_negative", "candleMin", "-7", [](auto& s) { return s.candleMin == -7; }},
        ReadCase{"int_letters_only", "candleMin", "abc", [](auto& s) { return s.candleMin == 0; }},
        ReadCase{"int_overflow", "candleMin", "99999999999999999999",
                 [](auto& s) { return s.candleMin == 0; }},
        ReadCase{"empty_view_reads_month", "defaultView", "",
                 [](auto& s) { return s.defaultView == "month"; }},
        ReadCase{"empty_city_stays_empty", "cityId", "", [](auto& s) { return s.cityId.empty(); }},
        ReadCase{"unknown_key_ignored", "colour", "red",
                 [](auto& s) { return s == store::StoreDefaults(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreFile, FailedSaveChangesNothing) {
  auto store = open();
  // This first save is needed so that the rows exist: the trigger below fires on updates, and a
  // first insert would pass it by.
  ASSERT_TRUE(store->SaveSettings(store::StoreDefaults()));
  execSql(file,
          "CREATE TRIGGER no_theme BEFORE UPDATE ON settings WHEN NEW.key = 'theme' "
          "BEGIN SELECT RAISE(ABORT, 'theme is frozen'); END");
  store::Settings changed{"en", "light", false, "paris", 30, false, true, "day", true};
  auto r = store->SaveSettings(changed);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message, "theme is frozen");
  // None of the other changed values may have reached the file either, which requires all keys to
  // be written in one transaction.
  EXPECT_EQ(*store->GetSettings(), store::StoreDefaults());
}

TEST_F(StoreFile, CandleMinutesAboveTheLimitAreRefusedAndNothingChanges) {
  auto store = open();
  store::Settings saved{"en", "light", false, "paris", 30, false, true, "day"};
  ASSERT_TRUE(store->SaveSettings(saved));
  struct Case {
    std::int64_t candleMin;
    const char* failure;  // empty: stored
  };
  // Keep the refused cases first. They compare the file with `saved`, and from the first accepted
  // case on the file holds other settings. The limit is inclusive, so 120 is stored and 121 is
  // not, and there is no lower bound: even INT64_MIN must survive the trip through text.
  for (const auto& c : std::vector<Case>{
           {121, "candleMin must be at most 120 minutes"},
           {900'000'000'000'000'000, "candleMin must be at most 120 minutes"},
           {INT64_MAX, "candleMin must be at most 120 minutes"},
           {120, ""},
           {0, ""},
           {-5, ""},  // 0 and below choose the city's own
           {INT64_MIN, ""},
       }) {
    auto s = saved;
    s.candleMin = c.candleMin;
    // Changed along with the minutes, so a refused save that still wrote its other keys would be
    // noticed.
    s.theme = "dark";
    auto r = store->SaveSettings(s);
    if (*c.failure) {
      ASSERT_FALSE(r) << c.candleMin;
      EXPECT_EQ(r.error().message, c.failure);
      EXPECT_EQ(*store->GetSettings(), saved) << c.candleMin;
    } else {
      ASSERT_TRUE(r) << c.candleMin;
      EXPECT_EQ(*store->GetSettings(), s);
    }
  }
}

TEST_F(StoreFile, FailedSettingsReadIsAFailureNotTheDefaults) {
  auto store = open();
  ASSERT_TRUE(store->SaveSettings({"en", "light", false, "paris", 30, false, true, "day"}));
  // A settings source whose second row cannot be computed.
  execSql(file,
          "ALTER TABLE settings RENAME TO kept;"
          "CREATE VIEW settings(key, value) AS SELECT 'theme', 'dark' "
          "UNION ALL SELECT 'language', abs(-9223372036854775807 - 1)");
  // The view delivers a good theme row first and then fails, because abs() of the smallest 64-bit
  // integer has no result. The read must tell such an error from the end of the rows; otherwise it
  // would return dark with defaults for everything else.
  auto s = store->GetSettings();
  ASSERT_FALSE(s);
  EXPECT_EQ(s.error().message, "integer overflow");
}

TEST_F(StoreFile, ClosedStoreFailsCalls) {
  auto store = open();
  ASSERT_TRUE(store->Close());
  // Closing a second time must succeed as well; the calls after it have to report failure as a
  // result instead of touching a closed database.
  ASSERT_TRUE(store->Close());
  EXPECT_FALSE(store->SaveSettings(store::StoreDefaults()));
  EXPECT_FALSE(store->SaveCity("haifa"));
  EXPECT_FALSE(store->GetSettings());
}

TEST_F(StoreFile, SavingTheCityWritesThatKeyAlone) {
  auto store = open();
  store::Settings s{"en", "light", false, "paris", 30, false, true, "day"};
  ASSERT_TRUE(store->SaveSettings(s));
  // Changes the theme behind the store's back. If SaveCity wrote all settings from a remembered
  // copy, "light" would return; the final read must also show "other", so it has to come from the
  // file.
  execSql(file, "UPDATE settings SET value='other' WHERE key='theme'");
  ASSERT_TRUE(store->SaveCity("haifa"));
  s.theme = "other";
  s.cityId = "haifa";
  EXPECT_EQ(*store->GetSettings(), s);
}

TEST(StoreNow, IsUtcWholeSecondsWithZ) {
  auto now = store::nowText();
  // The length follows from the form: 10 characters of date, the T, 8 of time and the Z. Fractions
  // of a second or an offset such as +00:00 would change it.
  EXPECT_EQ(now.size(), 20u);
  EXPECT_TRUE(std::regex_match(now, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ)"))) << now;
}

}  // namespace
