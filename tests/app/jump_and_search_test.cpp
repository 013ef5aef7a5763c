// What people type into the jump box and the search, through the dispatcher
// as the page sends it.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app_fixture.h"

using nlohmann::json;

namespace {

// One typed text and its expected outcome. The "error" key in want decides which branch the test
// takes, so a date must not have one.
struct JumpRow {
  const char* text;
  json want;  // the date, or {"error": message, "code": code}
};

// Months are numbered from Nisan as 1, so Tishrei is 7 and Shvat 11; in the leap year 5787 the
// first Adar is 12 and the second 13.
json date(int y, int m, int d) { return {{"year", y}, {"month", m}, {"day", d}}; }
json refused(const char* message, const char* code) { return {{"error", message}, {"code", code}}; }

// Hebrew letters are added up: תשפז is 400 + 300 + 80 + 7 = 787, and without a thousands letter
// the year is 5787, whereas ד'תתקצ"ט names its thousands and gives 4999. Slashed and dotted dates
// put the day first, so 9/23/2025 fails on month 23. The month is checked before the day: 0/0/2000
// reports the month, and 0/1/2000 the day. A Hebrew date without a year is not recognized.
const JumpRow kJumpRows[] = {
    // Hebrew numerals, with gershayim, ASCII quotes or none, and the thousands.
    {"ט״ו בשבט תשפ״ז", date(5787, 11, 15)},
    {"ט\"ו שבט תשפ\"ז", date(5787, 11, 15)},
    {"טו שבט ה'תשפ\"ז", date(5787, 11, 15)},
    {"טו שבט התשפז", date(5787, 11, 15)},
    {"ט״ז בשבט ה׳תשפ״ז", date(5787, 11, 16)},
    {"כ״ה כסלו תשפ״ו", date(5786, 9, 25)},
    {"א׳ אדר ב׳ תשפ״ז", date(5787, 13, 1)},
    {"ל׳ חשון תשפ״ה", date(5785, 8, 30)},
    {"י״ד ניסן ד'תתקצ\"ט", date(4999, 1, 14)},
    // Cheshvan, Tevet and Shvat as they are spelled.
    {"5 מרחשון 5786", date(5786, 8, 5)},
    {"5 מר חשון 5786", date(5786, 8, 5)},
    {"5 Heshvan 5786", date(5786, 8, 5)},
    {"5 Cheshvan 5786", date(5786, 8, 5)},
    {"5 Marcheshvan 5786", date(5786, 8, 5)},
    {"7 Teves 5786", date(5786, 10, 7)},
    {"7 Tevet 5786", date(5786, 10, 7)},
    {"10 Shevat 5786", date(5786, 11, 10)},
    {"10 Shvat 5786", date(5786, 11, 10)},
    // The first Adar by each of its names; the second's keep working.
    {"1 Adar Rishon 5787", date(5787, 12, 1)},
    {"1 Adar Aleph 5787", date(5787, 12, 1)},
    {"1 Adar A 5787", date(5787, 12, 1)},
    {"1 Adar I 5787", date(5787, 12, 1)},
    {"1 אדר ראשון 5787", date(5787, 12, 1)},
    {"1 אדר א׳ 5787", date(5787, 12, 1)},
    {"1 Adar Sheni 5787", date(5787, 13, 1)},
    {"1 Adar Bet 5787", date(5787, 13, 1)},
    {"1 Adar II 5787", date(5787, 13, 1)},
    {"1 אדר שני 5787", date(5787, 13, 1)},
    {"1 אדר ב׳ 5787", date(5787, 13, 1)},
    {"14 Adar 5786", date(5786, 13, 14)},
    // Real Gregorian dates keep their meaning.
    {"23/09/2025", date(5786, 7, 1)},
    {"2025-09-23", date(5786, 7, 1)},
    {"2025/9/23", date(5786, 7, 1)},
    {"29/2/2024", date(5784, 12, 20)},
    {"29/2/1700", date(5460, 12, 20)},  // a Julian leap day, before the reform
    // Impossible days and months are refused, naming the field.
    {"31/4/2025", refused("no day 31 in April 2025", "jump.noSuchDay")},
    {"9/23/2025", refused("no month 23 in 2025", "jump.noSuchMonth")},
    {"0/0/2000", refused("no month 0 in 2000", "jump.noSuchMonth")},
    {"0/1/2000", refused("no day 0 in January 2000", "jump.noSuchDay")},
    {"2023-02-30", refused("no day 30 in February 2023", "jump.noSuchDay")},
    {"29/2/2025", refused("no day 29 in February 2025", "jump.noSuchDay")},
    {"29.2.1900", refused("no day 29 in February 1900", "jump.noSuchDay")},
    {"31 Tishrei 5786", refused("no day 31 in Tishrei 5786", "jump.noSuchDay")},
    {"30 Kislev 5784", refused("no day 30 in Kislev 5784", "jump.noSuchDay")},
    {"30 Cheshvan 5786", refused("no day 30 in Cheshvan 5786", "jump.noSuchDay")},
    {"ל׳ אדר ב׳ תשפ״ז", refused("no day 30 in Adar II 5787", "jump.noSuchDay")},
    {"30 Adar 5786", refused("no day 30 in Adar 5786", "jump.noSuchDay")},
    {"hello", refused("unrecognized date: hello", "jump.unrecognized")},
    {"טו שבט", refused("unrecognized date: טו שבט", "jump.unrecognized")},
    {"שבט שבט תשפ״ז", refused("unrecognized date: שבט שבט תשפ״ז", "jump.unrecognized")},
    {"  ", refused("empty date", "jump.empty")},
};

// Adds the table row to a fixture that already is a testing::Test, so each row runs as its own
// test with a new App.
class JumpWords : public AppWithStore, public testing::WithParamInterface<JumpRow> {};

TEST_P(JumpWords, AnswerTheDateOrNameTheField) {
  const JumpRow& row = GetParam();
  auto got = call("JumpToDate", {row.text});
  // Refusals are compared by message and by code, since the page receives both.
  if (row.want.contains("error")) {
    ASSERT_FALSE(got) << row.text << " gave " << got->dump();
    EXPECT_EQ(got.error().message, row.want["error"]) << row.text;
    EXPECT_EQ(got.error().code, row.want["code"]) << row.text;
  } else {
    ASSERT_TRUE(got) << row.text << ": " << got.error().message;
    EXPECT_EQ(*got, row.want) << row.text;
  }
}

// Without a name generator the tests are numbered by row, so a row inserted in the middle
// renumbers those after it. This is why the assertions print the typed text.
INSTANTIATE_TEST_SUITE_P(Table, JumpWords, testing::ValuesIn(kJumpRows));

// The code reaches the page beside the message, in the reply's text.
TEST_F(AppWithStore, JumpFailureReplyCarriesItsCode) {
  // The reply is compared as text, with its keys in sorted order. The code is the jump's own, not
  // the "bad-request" given for an unknown method.
  EXPECT_EQ(app::HandleRequest(*app, {{"method", "JumpToDate"}, {"args", {"31/4/2025"}}}),
            R"({"code":"jump.noSuchDay","error":"no day 31 in April 2025"})");
}

// A query, the Hebrew year to search and one day that must be among the hits; further hits do not
// fail the row. Months are numbered as in the jump table.
struct SearchRow {
  const char* query;
  int year;
  int month;  // a holiday hit the query must find, on this day
  int day;
  // Rows that leave this out are searched with the Israeli calendar; those ending in false use the
  // one kept abroad.
  bool inIsrael = true;
};

// A query may stand in several rows when it has to find several days: חול המועד must give both 17
// Tishrei and 18 Nisan of 5786. Simchat Torah is expected on 22 Tishrei in Israel and on the 23rd
// elsewhere. Purim Katan is searched in 5787 because it falls in the first Adar, which only leap
// years have.
const SearchRow kSearchRows[] = {
    {"Hanukkah", 5786, 9, 25},
    {"Chanukah", 5786, 9, 25},
    {"Hanukah", 5786, 9, 25},
    {"חנכה", 5786, 9, 25},
    {"חנוכה", 5786, 9, 25},
    {"בחנוכה", 5786, 9, 25},
    {"Passover", 5786, 1, 15},
    {"Pesach", 5786, 1, 15},
    {"לפסח", 5786, 1, 15},
    {"Shavuos", 5786, 3, 6},
    {"Shavuot", 5786, 3, 6},
    {"Sukkos", 5786, 7, 15},
    {"Sukkot", 5786, 7, 15},
    {"Purim Katan", 5787, 12, 14},
    {"Simchat Torah", 5786, 7, 22},
    {"Simchas Torah", 5786, 7, 22},
    {"שמחת תורה", 5786, 7, 22},
    {"Simchat Torah", 5786, 7, 23, false},
    {"Shemini Atzeret", 5786, 7, 22},
    {"Yom HaAtzmaut", 5786, 2, 5},
    {"Independence Day", 5786, 2, 5},
    {"Yom HaZikaron", 5786, 2, 4},
    {"Memorial Day", 5786, 2, 4},
    {"Yom HaShoah", 5786, 1, 27},
    {"Holocaust Remembrance Day", 5786, 1, 27},
    {"Tisha B'Av", 5786, 5, 9},
    {"Tish'a B'Av", 5786, 5, 9},
    {"Tisha BeAv", 5786, 5, 9},
    {"9 Av", 5786, 5, 9},
    {"Rosh Hashana", 5786, 7, 1},
    {"Rosh Hashanah", 5786, 7, 1},
    {"New Year", 5786, 7, 1},
    {"Lag BaOmer", 5786, 2, 18},
    {"Lag B'Omer", 5786, 2, 18},
    {"Tu BiShvat", 5786, 11, 15},
    {"Tu B'Shevat", 5786, 11, 15},
    {"Fast of Esther", 5786, 12, 13},
    {"Ta'anit Esther", 5786, 12, 13},
    {"Fast of Gedaliah", 5786, 7, 3},
    {"Tzom Gedalia", 5786, 7, 3},
    {"חול המועד", 5786, 7, 17},
    {"חול המועד", 5786, 1, 18},
    {"ראש חודש", 5786, 8, 1},
    {"ראש חדש", 5786, 8, 1},
    {"שמחת תורה", 5786, 7, 23, false},
    {"ערב", 5786, 7, 9},
    {"ערב", 5786, 9, 24},  // the first candle, on the eve of Chanukah
};

class SearchWords : public AppWithStore, public testing::WithParamInterface<SearchRow> {};

TEST_P(SearchWords, FindTheHoliday) {
  const SearchRow& row = GetParam();
  // The full record is read, changed and saved back, because fields left out would be zeroed. It
  // is saved for Israeli rows too, so no row depends on the default.
  auto settings = *call("GetSettings");
  settings["inIsrael"] = row.inIsrael;
  ASSERT_TRUE(call("SaveSettings", {settings}));
  auto hits = call("SearchAll", {row.query, row.year});
  ASSERT_TRUE(hits) << row.query << ": " << hits.error().message;
  // A search without hits does not answer an array, so this has to be checked before the loop.
  ASSERT_TRUE(hits->is_array()) << row.query << " found nothing";
  bool found = false;
  // Only a holiday hit counts; a hit of another kind on the same day does not satisfy the row.
  for (const auto& h : *hits)
    found = found || (h["kind"] == "holiday" && h["hm"] == row.month && h["hd"] == row.day);
  EXPECT_TRUE(found) << row.query << " in " << row.year << " missed " << row.day << "/" << row.month
                     << ": " << hits->dump();
}

INSTANTIATE_TEST_SUITE_P(Table, SearchWords, testing::ValuesIn(kSearchRows));

// An alias finds its own holiday only: "New Year" is not the cattle tithe's
// new year, and Simchat Torah is Shmini Atzeret's day only in Israel.
TEST_F(AppWithStore, AliasesFindTheirHolidayOnly) {
  auto ids = [&](const char* query) {
    // Collects each hit's day as "month/day", whatever its kind. Several hits on one day merge
    // into one entry, and a search that finds nothing gives an empty set.
    std::set<std::string> out;
    auto hits = call("SearchAll", {query, 5786});
    if (hits && hits->is_array())
      for (const auto& h : *hits)
        out.insert(std::to_string(int(h["hm"])) + "/" + std::to_string(int(h["hd"])));
    return out;
  };
  // Both days of Rosh Hashana and its eve, 29 Elul. The new year of the cattle tithe is 1 Elul, so
  // "6/1" turning up here would mean the alias reaches too far.
  EXPECT_EQ(ids("New Year"), (std::set<std::string>{"7/1", "7/2", "6/29"}));
  EXPECT_EQ(ids("herzl"), std::set<std::string>{});
  // Runs before the setting is changed below, so it relies on the fixture starting with inIsrael
  // on.
  EXPECT_EQ(ids("Simchat Torah"), std::set<std::string>{"7/22"});
  auto settings = *call("GetSettings");
  settings["inIsrael"] = false;
  ASSERT_TRUE(call("SaveSettings", {settings}));
  // The same query on the same App moves from the 22nd to the 23rd, so a saved change of inIsrael
  // must reach the next search without a restart.
  EXPECT_EQ(ids("Simchat Torah"), std::set<std::string>{"7/23"});
}

}  // namespace
