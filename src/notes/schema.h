#pragma once

namespace notes {

// The four tables, created by one script executed as a single call.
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
)sql";

// Files made before reminders carried a Hebrew date gain these columns; on a
// current file each fails because the column exists, and that is ignored.
inline constexpr const char* kUpgrades[] = {
    "ALTER TABLE reminders ADD COLUMN hy INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE reminders ADD COLUMN hm INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE reminders ADD COLUMN hd INTEGER NOT NULL DEFAULT 0",
};

}  // namespace notes
