/*
 * Checks how notes are inserted, updated, listed and searched, with the store working on a
 * database file. UpsertNote inserts when no id is given and updates when there is one, and the
 * tests compare its answer with both the listings and the raw columns. A listing with nothing in
 * it is a success that holds no list. Where a test needs an old timestamp or thousands of rows, it
 * writes them with SQL directly.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <array>
#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include "store_file.h"
#include "support/sqlite_file.h"

using testsupport::execSql;
using testsupport::queryRows;

namespace {

class Notes : public testsupport::StoreOnFile {
 protected:
  // gy, gm and gd are the same for each note added here, whatever hy, hm and hd say, so an order
  // by day in a listing can only come from the latter three.
  store::Note add(std::int64_t hy, std::int64_t hm, std::int64_t hd, std::string title,
                  std::string body = "") {
    auto n = store->UpsertNote({.hy = hy,
                                .hm = hm,
                                .hd = hd,
                                .gy = 2025,
                                .gm = 1,
                                .gd = 1,
                                .title = std::move(title),
                                .body = std::move(body)});
    EXPECT_TRUE(n) << n.error().message;
    return n ? *n : store::Note{};
  }
};

// Records a failed call, and gives an empty vector for an absent list as well as for a failure.
std::vector<std::string> titles(const store::List<store::Note>& list) {
  std::vector<std::string> out;
  EXPECT_TRUE(list) << list.error().message;
  if (list && *list)
    for (const auto& n : **list) out.push_back(n.title);
  return out;
}

TEST_F(Notes, InsertStampsBothTimesAlike) {
  auto n = add(5785, 12, 9, "t", "b");
  EXPECT_GT(n.id, 0);
  EXPECT_TRUE(std::regex_match(n.createdAt, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ)")));
  EXPECT_EQ(n.createdAt, n.updatedAt);
  auto listed = store->ListNotesForDay(5785, 12, 9);
  // Two checks in one: the call worked, and there is a list to read the first note from.
  ASSERT_TRUE(listed && *listed);
  EXPECT_EQ((**listed)[0], n);
}

TEST_F(Notes, UpdateChangesOnlyTitleBodyAndUpdatedAt) {
  auto n = add(5785, 12, 9, "first", "one");
  // Gives the row a created_at that no note passed in holds, so the answer can only have it from
  // the file.
  execSql(file, "UPDATE notes SET created_at='2000-01-01T00:00:00Z', updated_at=created_at");
  // The copy keeps the id, so it addresses the same row. Its new date and emptied createdAt must
  // leave no trace; only the texts may get through.
  auto moved = n;
  moved.hy = 5786;
  moved.hm = 1;
  moved.gy = 2026;
  moved.title = "second";
  moved.body = "two";
  moved.createdAt = "";
  auto r = store->UpsertNote(moved);
  ASSERT_TRUE(r);
  // The row as stored: its first date and createdAt, the new texts.
  EXPECT_EQ(r->createdAt, "2000-01-01T00:00:00Z");
  EXPECT_EQ((std::array{r->hy, r->hm, r->hd, r->gy}),
            (std::array<std::int64_t, 4>{5785, 12, 9, 2025}));
  EXPECT_EQ(r->title, "second");
  EXPECT_NE(r->updatedAt, "2000-01-01T00:00:00Z");
  EXPECT_EQ(queryRows(file, "SELECT hy,hm,hd,gy,title,body,created_at FROM notes"),
            std::vector<std::string>{"5785|12|9|2025|second|two|2000-01-01T00:00:00Z"});
  // Still found under its first day, since the date passed with the update was dropped.
  EXPECT_EQ(titles(store->ListNotesForDay(5785, 12, 9)), std::vector<std::string>{"second"});
}

TEST_F(Notes, UpdateOfMissingIdIsNotFoundAndChangesNothing) {
  add(5785, 1, 1, "kept");
  auto r = store->UpsertNote({.id = 999, .title = "ghost"});
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message, "note not found: 999");
  ASSERT_TRUE(store->DeleteNote(999));  // deleting what is not there is done
  EXPECT_EQ(queryRows(file, "SELECT id, title FROM notes"), std::vector<std::string>{"1|kept"});
}

TEST_F(Notes, ValueTheEngineRefusesToBindFailsAndStoresNothing) {
  // SQLite keeps this limit per connection, so it must be set on the store's own one. The lambda
  // names its return type because "return {}" gives nothing to deduce it from.
  ASSERT_TRUE(store->withConnection([](sqlite3* db) -> tamrivo::Status {
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, 1000);
    return {};
  }));
  // 2000 bytes against a limit of 1000, so binding the title fails. SQLite treats an unbound
  // parameter as NULL, so going on after that error could store a note without its title.
  auto r = store->UpsertNote({.hy = 5785, .hm = 1, .hd = 1, .title = std::string(2000, 'x')});
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message, "string or blob too big");
  EXPECT_EQ(queryRows(file, "SELECT count(*) FROM notes"), std::vector<std::string>{"0"});
}

TEST_F(Notes, ListingsFollowTheirOrders) {
  // The notes go in out of order. Year and month listings run forwards, with notes of one day in
  // the order they were added; the full listing runs exactly backwards, year first, so 5784 comes
  // last despite its hm of 13.
  add(5785, 7, 10, "tishrei 10");
  add(5785, 1, 15, "nisan 15 a");
  add(5785, 7, 1, "tishrei 1");
  add(5785, 1, 15, "nisan 15 b");
  add(5784, 13, 1, "last year");
  EXPECT_EQ(titles(store->ListNotesForYear(5785)),
            (std::vector<std::string>{"nisan 15 a", "nisan 15 b", "tishrei 1", "tishrei 10"}));
  EXPECT_EQ(titles(store->ListNotesForMonth(5785, 7)),
            (std::vector<std::string>{"tishrei 1", "tishrei 10"}));
  EXPECT_EQ(titles(store->ListAllNotes()),
            (std::vector<std::string>{"tishrei 10", "tishrei 1", "nisan 15 b", "nisan 15 a",
                                      "last year"}));
  // Id 1 is the first note added, "tishrei 10".
  ASSERT_TRUE(store->DeleteNote(1));
  EXPECT_EQ(titles(store->ListNotesForMonth(5785, 7)), std::vector<std::string>{"tishrei 1"});
}

TEST_F(Notes, EmptyPeriodsListAsAbsent) {
  add(5785, 7, 1, "x");
  for (auto list : {store->ListNotesForMonth(5785, 8), store->ListNotesForDay(5785, 7, 2),
                    store->ListNotesForYear(5786), store->SearchNotes("nothing like it")}) {
    ASSERT_TRUE(list);
    EXPECT_FALSE(*list);
  }
}

TEST_F(Notes, SearchUsesLikeWithoutEscaping) {
  add(5785, 1, 1, "Doctor visit", "");
  add(5785, 1, 2, "", "call the DOCTOR");
  add(5785, 1, 3, "50% off", "");
  add(5785, 1, 4, "שבת שלום", "");
  struct Case {
    const char* query;
    std::vector<std::string> titles;
  };
  // Matches come latest day first. The note with the empty title is found through its body, so
  // both texts are searched. "0%o" matches "50% off" because % also stands for the percent sign
  // and blank between 0 and o.
  for (const auto& c : std::vector<Case>{
           {"doctor", {"", "Doctor visit"}},  // Latin letters without regard to case
           {"  visit\t", {"Doctor visit"}},   // blanks at the ends removed
           {"d_ctor", {"", "Doctor visit"}},  // "_" is any one character
           {"0%o", {"50% off"}},              // "%" is a wildcard, not a percent sign
           {"שבת", {"שבת שלום"}},
           {"%", {"שבת שלום", "50% off", "", "Doctor visit"}},
       }) {
    EXPECT_EQ(titles(store->SearchNotes(c.query)), c.titles) << c.query;
  }
}

TEST_F(Notes, BlankSearchIsTheFullListingAndPercentStopsAtFiveHundred) {
  // 2100 rows exceed both caps, 2000 for the full listing and 500 for a search.
  execSql(file,
          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<2100) "
          "INSERT INTO notes(hy,hm,hd,gy,gm,gd,title,body,created_at,updated_at) "
          "SELECT 5785, 1 + i % 12, 1 + i % 29, 2025, 1, 1, 'n' || i, '', 'x', 'x' FROM n");
  auto all = titles(store->ListAllNotes());
  EXPECT_EQ(all.size(), 2000u);
  // Compares the titles in order, so a blank search must also sort as the full listing does, even
  // among notes of one day.
  EXPECT_EQ(titles(store->SearchNotes("   ")), all);
  EXPECT_EQ(titles(store->SearchNotes("%")).size(), 500u);
}

}  // namespace
