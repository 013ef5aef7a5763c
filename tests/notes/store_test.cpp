/*
 * Runs notes::Store on a real SQLite file and checks it from two sides: what the store returns,
 * and what plain SQL finds in the file. The StoreFile fixture supplies a temporary folder and a
 * path but leaves the opening to each test, so a test can first put an older table, or a folder,
 * where the database goes. execSql and queryRows work on the same path, often while the store is
 * still open, to plant rows and triggers or to read back what was saved. Settings are covered most
 * closely: defaults, round trips, odd stored text, failed saves and calls after Close.
 */
#include "notes/store.h"

#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/sqlite_file.h"
#include "support/temp_dir.h"

using testsupport::execSql;
using testsupport::queryRows;

namespace {

class StoreFile : public testing::Test {
 protected:
  // Uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value. A
  // failed open is therefore recorded and nullptr is returned.
  std::unique_ptr<notes::Store> open() {
    auto s = notes::Store::Open(file);
    EXPECT_TRUE(s) << (s ? "" : s.error().message);
    return s ? std::move(*s) : nullptr;
  }
  testsupport::TempDir dir;
  // Initialised from dir, so it must stay declared after it.
  std::filesystem::path file = dir.path() / "tamrivo.db";
};

// Gives one line per column: name, type, not-null flag, default, key position. "enabled INTEGER 1
// 1 0" is a NOT NULL column with default 1 outside the key. The coalesce is needed because joining
// with NULL in SQL makes the whole line NULL; "-" marks a column without a default, while '' is
// the literal text of an empty-string default.
std::vector<std::string> columns(const std::filesystem::path& f, const std::string& table) {
  return queryRows(f, "SELECT name || ' ' || type || ' ' || \"notnull\" || ' ' || "
                      "coalesce(dflt_value, '-') || ' ' || pk FROM pragma_table_info('" +
                          table + "')");
}

TEST_F(StoreFile, CreatesExactlyTheFourTables) {
  // The returned store is destroyed at the end of this statement, so the tables are read from a
  // file the store has let go of.
  open();
  // Ordering by rowid lists the tables in the order they were created, and the name filter hides
  // the ones SQLite keeps for itself.
  EXPECT_EQ(queryRows(file, "SELECT name FROM sqlite_master WHERE type='table' AND name NOT "
                            "LIKE 'sqlite_%' ORDER BY rowid"),
            (std::vector<std::string>{"settings", "notes", "reminders", "meetings"}));
  EXPECT_EQ(columns(file, "settings"),
            (std::vector<std::string>{"key TEXT 0 - 1", "value TEXT 1 - 0"}));
  EXPECT_EQ(columns(file, "notes"),
            (std::vector<std::string>{"id INTEGER 0 - 1", "hy INTEGER 1 - 0", "hm INTEGER 1 - 0",
                                      "hd INTEGER 1 - 0", "gy INTEGER 1 - 0", "gm INTEGER 1 - 0",
                                      "gd INTEGER 1 - 0", "title TEXT 1 '' 0", "body TEXT 1 '' 0",
                                      "created_at TEXT 1 - 0", "updated_at TEXT 1 - 0"}));
  EXPECT_EQ(columns(file, "reminders"),
            (std::vector<std::string>{
                "id INTEGER 0 - 1", "note_id INTEGER 1 0 0", "title TEXT 1 '' 0",
                "fire_at TEXT 1 - 0", "hy INTEGER 1 0 0", "hm INTEGER 1 0 0", "hd INTEGER 1 0 0",
                "enabled INTEGER 1 1 0", "fired INTEGER 1 0 0", "sound INTEGER 1 1 0",
                "created_at TEXT 1 - 0"}));
  EXPECT_EQ(columns(file, "meetings"),
            (std::vector<std::string>{"id INTEGER 0 - 1", "title TEXT 1 '' 0", "body TEXT 1 '' 0",
                                      "start_at TEXT 1 - 0", "end_at TEXT 1 - 0",
                                      "color TEXT 1 '' 0", "created_at TEXT 1 - 0",
                                      "updated_at TEXT 1 - 0"}));
  // Indexes SQLite makes on its own for key constraints have NULL sql, so only explicitly created
  // ones would show up here.
  EXPECT_TRUE(queryRows(file, "SELECT name FROM sqlite_master WHERE type='index' AND sql IS NOT NULL").empty());
}

TEST_F(StoreFile, OlderRemindersTableGainsHebrewDateColumnsOnce) {
  // This older table has eight columns. Opening the store adds hy, hm and hd, which makes eleven,
  // and the row already there must survive with 0 in each of them.
  execSql(file,
          "CREATE TABLE reminders (id INTEGER PRIMARY KEY AUTOINCREMENT, note_id INTEGER NOT NULL "
          "DEFAULT 0, title TEXT NOT NULL DEFAULT '', fire_at TEXT NOT NULL, enabled INTEGER NOT "
          "NULL DEFAULT 1, fired INTEGER NOT NULL DEFAULT 0, sound INTEGER NOT NULL DEFAULT 1, "
          "created_at TEXT NOT NULL);"
          "INSERT INTO reminders(title, fire_at, created_at) VALUES('old', "
          "'2025-01-01T10:00:00.000Z', '2024-12-01T00:00:00Z');");
  open().reset();
  auto after = columns(file, "reminders");
  EXPECT_EQ(after.size(), 11u);
  EXPECT_EQ(queryRows(file, "SELECT title, hy, hm, hd FROM reminders"),
            std::vector<std::string>{"old|0|0|0"});
  // A second open must see that the columns exist and leave the table as it is, down to the column
  // order.
  open().reset();
  EXPECT_EQ(columns(file, "reminders"), after);
}

TEST_F(StoreFile, UnopenableFileIsAnError) {
  std::filesystem::create_directories(file);  // a folder where the file must go
  auto s = notes::Store::Open(file);
  ASSERT_FALSE(s);
  EXPECT_FALSE(s.error().message.empty());
}

TEST_F(StoreFile, FreshFileAnswersStoreDefaults) {
  auto store = open();
  EXPECT_EQ(store->GetSettings(), notes::StoreDefaults());
  // Spelled out as literals so that a changed default fails here; comparing with StoreDefaults()
  // alone would follow the change.
  EXPECT_EQ(store->GetSettings(),
            (notes::Settings{"he", "dark", true, "jerusalem", 0, true, false, "month"}));
}

TEST_F(StoreFile, SettingsRoundTripInEightRows) {
  auto store = open();
  notes::Settings s{"en", "light", false, "tel-aviv", -5, false, true, "week"};
  ASSERT_TRUE(store->SaveSettings(s));
  // The repeated save has to overwrite the rows of the first, so the count below stays at eight.
  ASSERT_TRUE(store->SaveSettings(s));
  EXPECT_EQ(store->GetSettings(), s);
  EXPECT_EQ(queryRows(file, "SELECT count(*) FROM settings"), std::vector<std::string>{"8"});
  // Sorted by key the rows are candleMin, inIsrael, shabbatAlert, which shows booleans stored as 0
  // and 1.
  EXPECT_EQ(queryRows(file, "SELECT value FROM settings WHERE key IN ('inIsrael','candleMin',"
                            "'shabbatAlert') ORDER BY key"),
            (std::vector<std::string>{"-5", "0", "1"}));
}

TEST_F(StoreFile, EmptyDefaultViewIsStoredAsMonth) {
  auto store = open();
  auto s = notes::StoreDefaults();
  s.defaultView = "";
  ASSERT_TRUE(store->SaveSettings(s));
  // Read straight from the file, because GetSettings also turns an empty view into "month" and
  // would hide what was written.
  EXPECT_EQ(queryRows(file, "SELECT value FROM settings WHERE key='defaultView'"),
            std::vector<std::string>{"month"});
  EXPECT_EQ(store->GetSettings().defaultView, "month");
}

struct ReadCase {
  const char* name;
  const char* key;
  const char* value;
  std::function<bool(const notes::Settings&)> check;
};

// StoreFile already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SettingsReading : public StoreFile, public testing::WithParamInterface<ReadCase> {};

TEST_P(SettingsReading, FollowsTheStoredText) {
  auto store = open();
  // The store must be open by now, since opening creates the table. The plain INSERT also relies
  // on a fresh file holding no row for the key, which is the primary key.
  execSql(file, std::string("INSERT INTO settings VALUES('") + GetParam().key + "', '" +
                    GetParam().value + "')");
  EXPECT_TRUE(GetParam().check(store->GetSettings()));
}

// Only "1" and lower-case "true" read as true; other text gives false, not the default, as
// inIsrael and soundOn both default to true. Integers skip leading blanks and stop at the first
// non-digit, so " 22 abc" is 22; letters alone or an overflow give 0.
INSTANTIATE_TEST_SUITE_P(
    Rules, SettingsReading,
    testing::Values(
        ReadCase{"bool_true_word", "soundOn", "true", [](auto& s) { return s.soundOn; }},
        ReadCase{"bool_capital_word", "soundOn", "TRUE", [](auto& s) { return !s.soundOn; }},
        ReadCase{"bool_one", "shabbatAlert", "1", [](auto& s) { return s.shabbatAlert; }},
        ReadCase{"bool_empty", "inIsrael", "", [](auto& s) { return !s.inIsrael; }},
        ReadCase{"int_blank_number_word", "candleMin", " 22 abc", [](auto& s) { return s.candleMin == 22; }},
        ReadCase{"int_negative", "candleMin", "-7", [](auto& s) { return s.candleMin == -7; }},
        ReadCase{"int_letters_only", "candleMin", "abc", [](auto& s) { return s.candleMin == 0; }},
        ReadCase{"int_overflow", "candleMin", "99999999999999999999", [](auto& s) { return s.candleMin == 0; }},
        ReadCase{"empty_view_reads_month", "defaultView", "", [](auto& s) { return s.defaultView == "month"; }},
        ReadCase{"empty_city_stays_empty", "cityId", "", [](auto& s) { return s.cityId.empty(); }},
        ReadCase{"unknown_key_ignored", "colour", "red", [](auto& s) { return s == notes::StoreDefaults(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreFile, FailedSaveChangesNothing) {
  auto store = open();
  ASSERT_TRUE(store->SaveSettings(notes::StoreDefaults()));
  // The trigger fires on updates only, so the defaults are saved first to give it a row to refuse.
  // Every field of the new settings differs from its default, so any row left changed by the
  // failed save would show in the final comparison.
  execSql(file, "CREATE TRIGGER no_theme BEFORE UPDATE ON settings WHEN NEW.key = 'theme' "
                "BEGIN SELECT RAISE(ABORT, 'theme is frozen'); END");
  notes::Settings changed{"en", "light", false, "paris", 30, false, true, "day"};
  auto r = store->SaveSettings(changed);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message, "theme is frozen");
  EXPECT_EQ(store->GetSettings(), notes::StoreDefaults());
}

TEST_F(StoreFile, ClosedStoreFailsCalls) {
  auto store = open();
  ASSERT_TRUE(store->Close());
  // Closing again is allowed and reports success.
  ASSERT_TRUE(store->Close());
  EXPECT_FALSE(store->SaveSettings(notes::StoreDefaults()));
  // GetSettings returns plain settings with no error, so on a closed store it answers with the
  // defaults.
  EXPECT_EQ(store->GetSettings(), notes::StoreDefaults());
}

TEST(StoreNow, IsUtcWholeSecondsWithZ) {
  auto now = notes::nowText();
  // Ten characters of date, "T", eight of time and "Z" make 20, which leaves no room for fractions
  // of a second.
  EXPECT_EQ(now.size(), 20u);
  EXPECT_TRUE(std::regex_match(now, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ)"))) << now;
}

}  // namespace
