// Reading and writing the settings table.

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "common/error_codes.h"
#include "common/integer_text.h"
#include "common/white_space.h"
#include "store/listing.h"
#include "store/sqlite.h"
#include "store/store.h"

namespace store {
namespace {

// Other texts, "TRUE" and the empty one included, read as false.
bool readBool(const std::string& v) { return v == "1" || v == "true"; }

// The custom place is kept as one JSON row; a row that does not read as one
// is no place.
std::optional<CustomPlace> readPlace(const std::string& v) {
  // With exceptions off, malformed text gives a discarded value, which is not an object. The empty
  // text that encode writes for no place ends here too.
  auto j = nlohmann::json::parse(v, nullptr, false);
  if (!j.is_object()) return std::nullopt;
  // An object may still hold a field that does not convert; catching that loses the place alone,
  // not the whole read.
  try {
    return j.get<CustomPlace>();
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// A key without a branch is ignored, so an unknown row does not fail the read. A key added to
// encode needs a branch here as well, or its saved value never comes back.
void applyRow(Settings& s, const std::string& key, const std::string& value) {
  if (key == "language")
    s.language = value;
  else if (key == "theme")
    s.theme = value;
  else if (key == "cityId")
    s.cityId = value;
  else if (key == "defaultView")
    s.defaultView = value;
  else if (key == "inIsrael")
    s.inIsrael = readBool(value);
  else if (key == "soundOn")
    s.soundOn = readBool(value);
  else if (key == "shabbatAlert")
    s.shabbatAlert = readBool(value);
  else if (key == "startAtLogin")
    s.startAtLogin = readBool(value);
  else if (key == "useElevation")
    s.useElevation = readBool(value);
  else if (key == "location")
    s.location = readPlace(value);
  else if (key == "candleMin") {
    // Blanks, an optional sign, digits; the rest is ignored.
    if (auto n = tamrivo::readLeadingInteger(tamrivo::trimSpace(value))) s.candleMin = n->value;
  }
}

// An absent place is written as empty text, so that it replaces a place saved earlier; leaving the
// pair out would keep the old row.
std::vector<std::pair<const char*, std::string>> encode(const Settings& s) {
  auto flag = [](bool b) { return std::string(b ? "1" : "0"); };
  return {{"language", s.language},
          {"theme", s.theme},
          {"inIsrael", flag(s.inIsrael)},
          {"cityId", s.cityId},
          {"candleMin", std::to_string(s.candleMin)},
          {"soundOn", flag(s.soundOn)},
          {"shabbatAlert", flag(s.shabbatAlert)},
          {"startAtLogin", flag(s.startAtLogin)},
          {"useElevation", flag(s.useElevation)},
          {"location", s.location ? nlohmann::json(*s.location).dump() : std::string()},
          {"defaultView", s.defaultView.empty() ? std::string("month") : s.defaultView}};
}

// One key, one statement: a new key is inserted, an existing one updated.
Status saveSetting(sqlite3* db, std::string_view key, std::string_view value) {
  return sql::runStatement(db,
                           "INSERT INTO settings(key,value) VALUES(?,?) "
                           "ON CONFLICT(key) DO UPDATE SET value=excluded.value",
                           key, value);
}

}  // namespace

// Rows are laid over the defaults one by one, so a key without a row keeps its default.
Result<Settings> Store::GetSettings(Settings defaults) {
  Settings s = std::move(defaults);
  auto read = withConnection([&](sqlite3* db) -> Status {
    auto st = sql::Statement::prepare(db, "SELECT key, value FROM settings");
    if (!st) return std::unexpected(st.error());
    for (;;) {
      auto row = st->step();
      if (!row) return std::unexpected(row.error());
      if (!*row) return {};
      // text() reads NULL as an empty string, which would replace a default; skipping the row
      // keeps it.
      if (st->isNull(0) || st->isNull(1)) continue;
      applyRow(s, st->text(0), st->text(1));
    }
  });
  // Defaults in place of a failed read would be written back by the next save.
  if (!read) return std::unexpected(read.error());
  // Still empty when the row holds empty text, or when there is no row and the caller passed
  // BuiltinDefaults.
  if (s.defaultView.empty()) s.defaultView = "month";
  return s;
}

Status Store::SaveSettings(const Settings& s) {
  // Checked before the connection is taken: 120 passes, 121 is refused. Zero and negative values
  // pass, as they choose the city's custom.
  if (s.candleMin > kMaxCandleMin)
    return tamrivo::Fail(fmt::format("candleMin must be at most {} minutes", kMaxCandleMin),
                         tamrivo::codes::kInvalidSetting);
  // The store's mutex is not recursive, so the body works on `db` directly; calling another method
  // that uses withConnection from here would lock it twice.
  return withConnection([&](sqlite3* db) -> Status {
    auto tx = sql::Transaction::begin(db);
    if (!tx) return std::unexpected(tx.error());
    for (const auto& [key, value] : encode(s)) {
      if (auto r = saveSetting(db, key, value); !r) return r;  // the transaction rolls back
    }
    // If the commit fails, `tx` still owns the transaction and rolls it back on leaving the
    // lambda, while the connection is held.
    return tx->commit();
  });
}

// A single statement is atomic by itself, so no transaction is opened.
Status Store::SaveCity(std::string_view cityId) {
  return withConnection([&](sqlite3* db) { return saveSetting(db, "cityId", cityId); });
}

}  // namespace store
