#pragma once

namespace store {

// The five tables, created by one script executed as a single call. A file of
// version 1 gains the anniversaries table here, inside the upgrade's transaction.
inline constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS settings (
  key TEXT PRIMARY KEY,
  value TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS notes (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  hy INTEGER NOT NULL,
  hm INTEGER NOT NULL,
  hd INTEGER NOT NULL,
  gy INTEGER NOT NULL,
  gm INTEGER NOT NULL,
  gd INTEGER NOT NULL,
  title TEXT NOT NULL DEFAULT '',
  body TEXT NOT NULL DEFAULT '',
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS reminders (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  note_id INTEGER NOT NULL DEFAULT 0,
  title TEXT NOT NULL DEFAULT '',
  fire_at TEXT NOT NULL,
  hy INTEGER NOT NULL DEFAULT 0,
  hm INTEGER NOT NULL DEFAULT 0,
  hd INTEGER NOT NULL DEFAULT 0,
  enabled INTEGER NOT NULL DEFAULT 1,
  fired INTEGER NOT NULL DEFAULT 0,
  sound INTEGER NOT NULL DEFAULT 1,
  created_at TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS meetings (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  title TEXT NOT NULL DEFAULT '',
  body TEXT NOT NULL DEFAULT '',
  start_at TEXT NOT NULL,
  end_at TEXT NOT NULL,
  color TEXT NOT NULL DEFAULT '',
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS anniversaries (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  kind TEXT NOT NULL,
  name TEXT NOT NULL DEFAULT '',
  hy INTEGER NOT NULL,
  hm INTEGER NOT NULL,
  hd INTEGER NOT NULL,
  adar_rule TEXT NOT NULL DEFAULT '',
  remind_days_before INTEGER NOT NULL DEFAULT -1,
  note TEXT NOT NULL DEFAULT '',
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  reminded_for TEXT NOT NULL DEFAULT ''
);
)sql";

// The version this program writes to `PRAGMA user_version`. Files made before
// versions were kept read 0.
inline constexpr int kSchemaVersion = 2;

// Columns that reminders tables made before they carried a Hebrew date lack.
inline constexpr const char* kReminderDateColumns[] = {"hy", "hm", "hd"};

// Indexes for the listings. They change no result and no table, so a file
// with them stays readable and writable by a program that knows only the tables.
// Times are compared as instants: julianday() of the stored text reads its
// offset, and only SQLite's own functions appear, so any SQLite can keep the
// indexes up to date. A fire_at of "now" (stored by older versions, which took
// any text) is kept away from julianday(): SQLite reads it as the clock and
// refuses it in an index. Texts of three characters or fewer are never a
// time, so the guard is their length, a form the query planner still matches
// to the indexes (a LIKE test is not). The notes' date index also carries title and body: a
// search walks it in the listing's order without reading the rows, and stops
// at its limit.
inline constexpr const char* kIndexes = R"sql(
CREATE INDEX IF NOT EXISTS notes_by_date ON notes(hy, hm, hd, id, title, body);
CREATE INDEX IF NOT EXISTS reminders_by_date ON reminders(hy, hm, hd, julianday(CASE WHEN length(fire_at) > 3 THEN fire_at END));
CREATE INDEX IF NOT EXISTS reminders_by_time ON reminders(julianday(CASE WHEN length(fire_at) > 3 THEN fire_at END));
CREATE INDEX IF NOT EXISTS reminders_pending ON reminders(julianday(CASE WHEN length(fire_at) > 3 THEN fire_at END))
  WHERE enabled=1 AND fired=0;
CREATE INDEX IF NOT EXISTS meetings_by_start ON meetings(julianday(start_at));
CREATE INDEX IF NOT EXISTS meetings_by_length ON meetings(julianday(end_at) - julianday(start_at));
)sql";

}  // namespace store
