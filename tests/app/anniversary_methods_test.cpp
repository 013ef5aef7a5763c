// Anniversaries through the bound methods: stored, checked, listed, kept on
// their days in every view's record and found by the search.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app_fixture.h"

namespace {

using nlohmann::json;

class AnniversaryMethods : public AppWithStore {
 protected:
  // `date` is a JSON array of Hebrew year, month and day. Id 0 asks for a new row, and a `remind`
  // of -1 means no reminder.
  static json record(std::string kind, std::string name, json date, std::string adarRule = "",
                     int remind = -1) {
    return {{"id", 0},       {"kind", kind},  {"name", name},         {"hy", date[0]},
            {"hm", date[1]}, {"hd", date[2]}, {"adarRule", adarRule}, {"remindDaysBefore", remind},
            {"note", ""}};
  }
  // A refusal is recorded as a non-fatal failure and gives back a null value, so the calling test
  // carries on. On success the answer is the stored record, with its id filled in.
  json upsert(const json& a) {
    auto r = call("UpsertAnniversary", {a});
    EXPECT_TRUE(r) << r.error().message;
    return r ? *r : json();
  }
};

// 5785 is a common year, 5786 common, 5787 leap. 15 Adar 5786 is 4 March 2026.
TEST_F(AnniversaryMethods, DatesListEachDayKeptWithItsCount) {
  // The range opens in 5780, before the event, yet the first day listed is in 5786 with count 1
  // (5786 - 5785). Under the rule "both", the leap year 5787 gives two days, in months 12 and 13,
  // and both carry count 2.
  const json a = upsert(record("yahrzeit", "Sarah", {5785, 12, 15}, "both"));
  auto dates = call("AnniversaryDates", {a["id"], 5780, 5787});
  ASSERT_TRUE(dates) << dates.error().message;
  EXPECT_EQ(*dates, json::parse(R"([
    {"hy":5786,"hm":12,"hd":15,"gregorian":{"year":2026,"month":3,"day":4},"count":1},
    {"hy":5787,"hm":12,"hd":15,"gregorian":{"year":2027,"month":2,"day":22},"count":2},
    {"hy":5787,"hm":13,"hd":15,"gregorian":{"year":2027,"month":3,"day":24},"count":2}])"));
  auto missing = call("AnniversaryDates", {999, 5786, 5787});
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().message, "anniversary not found: 999");
}

TEST_F(AnniversaryMethods, UpdatesListsByNameAndDeletes) {
  json b = upsert(record("birthday", "Rivka", {5750, 7, 10}));
  // Stored second but expected first below, so the listing must follow the name and not the order
  // of insertion.
  upsert(record("other", "Aharon", {5760, 1, 1}));
  b["name"] = "Rivka B";
  b["remindDaysBefore"] = 3;
  // The record now carries a stored id, so this changes that row. The unchanged id and the list
  // size of 2 show that no third row was added.
  const json updated = upsert(b);
  EXPECT_EQ(updated["id"], b["id"]);
  EXPECT_EQ(updated["remindDaysBefore"], 3);
  auto listed = call("ListAnniversaries");
  ASSERT_TRUE(listed);
  ASSERT_EQ(listed->size(), 2u);
  EXPECT_EQ((*listed)[0]["name"], "Aharon");
  EXPECT_EQ((*listed)[1], updated);
  // A non-zero id that is not stored is refused rather than inserted under that number.
  json ghost = b;
  ghost["id"] = 77;
  auto notFound = call("UpsertAnniversary", {ghost});
  ASSERT_FALSE(notFound);
  EXPECT_EQ(notFound.error().message, "anniversary not found: 77");
  ASSERT_TRUE(call("DeleteAnniversary", {b["id"]}));
  EXPECT_EQ(call("ListAnniversaries")->size(), 1u);
}

// Each refusal names what is wrong and leaves the table empty.
TEST_F(AnniversaryMethods, BadRecordsAreRefusedAndStoreNothing) {
  // `says` is looked for as a part of the message, so a row may give just the telling words, such
  // as "remindDaysBefore".
  struct Bad {
    json record;
    std::string says;
  };
  // Every row departs from an acceptable record in one respect, so the message can be tied to that
  // field. The reminder is tried on both sides of its range: 31 is too many days, and -2 is
  // refused although -1 stands for no reminder.
  const Bad bad[] = {
      {record("wedding", "x", {5780, 7, 1}), "invalid anniversary kind \"wedding\""},
      {record("yahrzeit", "x", {5780, 7, 1}, "third"), "invalid Adar rule \"third\""},
      {record("yahrzeit", "x", {5780, 8, 31}), "invalid Hebrew day 31"},
      {record("yahrzeit", "x", {0, 7, 1}), "invalid Hebrew year"},
      {record("yahrzeit", "x", {5780, 7, 1}, "", 31), "remindDaysBefore"},
      {record("yahrzeit", "x", {5780, 7, 1}, "", -2), "remindDaysBefore"},
      {record("yahrzeit", "  ", {5780, 7, 1}), "needs a name"},
  };
  for (const Bad& b : bad) {
    auto r = call("UpsertAnniversary", {b.record});
    ASSERT_FALSE(r) << b.record.dump();
    EXPECT_NE(r.error().message.find(b.says), std::string::npos) << r.error().message;
  }
  // An empty table is listed as null, not as an empty array.
  EXPECT_TRUE(call("ListAnniversaries")->is_null());
}

// The count is the Hebrew year kept less the year of the event: 5786 - 5775 = 11.
TEST_F(AnniversaryMethods, EveryViewMarksTheDayKept) {
  const json a = upsert(record("yahrzeit", "Sarah", {5775, 12, 15}));
  const json mark = {{"id", a["id"]}, {"kind", "yahrzeit"}, {"name", "Sarah"}, {"count", 11}};
  auto day = call("GetDayInfo", {5786, 12, 15});
  ASSERT_TRUE(day);
  EXPECT_EQ((*day)["anniversaries"], json::array({mark}));
  // A day without anniversaries still has the field, as an empty array, which lets the loops below
  // call size() and empty() on it directly.
  EXPECT_EQ((*call("GetDayInfo", {5786, 12, 14}))["anniversaries"], json::array());
  int marked = 0;
  const json week = *call("GetWeekDays", {5786, 12, 15});
  for (const auto& d : week) marked += static_cast<int>(d["anniversaries"].size());
  // The sum over the whole week catches a mark repeated on a neighbouring day as well as a missing
  // one.
  EXPECT_EQ(marked, 1);
  json inGrid;
  const json grid = *call("GetMonthGrid", {5786, 12});
  for (const auto& row : grid["weeks"])
    for (const auto& cell : row)
      if (!cell["anniversaries"].empty()) inGrid.push_back(cell["jewish"]);
  // Comparing the list of marked dates, not a number, shows that the single mark sits on the right
  // cell.
  EXPECT_EQ(inGrid, json::parse(R"([{"year":5786,"month":12,"day":15}])"));
  // In a leap year a yahrzeit of a common year's Adar is kept in Adar I.
  const json year = *call("GetYearSummary", {5787});
  // With no Adar rule given, month 13 of this leap year must count 0, unlike the two days that
  // "both" yields.
  for (const auto& m : year)
    EXPECT_EQ(m["anniversaryCount"], m["month"] == 12 ? 1 : 0) << m["month"];
  // "Sarah" is found by a part of its name (beside any holiday that matches).
  auto hits = call("SearchAll", {"sar", 5787});
  ASSERT_TRUE(hits && hits->is_array());
  json found;
  for (const auto& h : *hits)
    if (h["kind"] == "anniversary") found.push_back({h["id"], h["hm"], h["hd"]});
  EXPECT_EQ(found, (json{{a["id"], 12, 15}}));
}

// Rosh Hashanah 5786 began at sunset on 22 September 2025.
TEST_F(AnniversaryMethods, EventAfterSunsetIsOnTheNextHebrewDay) {
  EXPECT_EQ(*call("HebrewDateOfEvent", {2025, 9, 22, true}),
            (json{{"year", 5786}, {"month", 7}, {"day", 1}}));
  EXPECT_EQ(*call("HebrewDateOfEvent", {2025, 9, 22, false}),
            (json{{"year", 5785}, {"month", 6}, {"day", 29}}));
  // April has 30 days, so the event's date is refused instead of being counted on into May.
  EXPECT_FALSE(call("HebrewDateOfEvent", {2025, 4, 31, false}));
}

}  // namespace
