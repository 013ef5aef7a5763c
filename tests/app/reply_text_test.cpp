// The dispatcher writes each answer as text straight from the records; here
// that text is held to nlohmann's dump of the same record, encoded by its
// to_json, for the calls the page makes most, on a store with a note, a
// reminder and a meeting in it.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/dispatch.h"
#include "app_fixture.h"
#include "common/json_text.h"
#include "common/record_json.h"

using nlohmann::json;

namespace {

// The expected side of the comparison: the record becomes a json tree first and is dumped from
// that, without the dispatcher.
template <class T>
std::string treeText(const T& value) {
  return tamrivo::json::dumpText(tamrivo::json::encodeValue(value));
}

// Chosen over the plain overload for a Result, being the more specialised template. A failure
// becomes text that is not JSON, so it cannot match a reply, and its message shows in the test
// output.
template <class T>
std::string treeText(const tamrivo::Result<T>& r) {
  if (!r) return "failed: " + r.error().message;
  return treeText(*r);
}

// One case. name becomes the end of the gtest name, so it must be unique and hold only letters,
// digits and underscores. args and the call inside tree must ask for the same thing, since nothing
// else ties them together.
struct Call {
  const char* name;
  const char* method;
  json args;
  // The same answer through the record's to_json and nlohmann's dump.
  std::function<std::string(app::App&)> tree;
};

class RepliesWithData : public AppWithStore, public testing::WithParamInterface<Call> {
 protected:
  void SetUp() override {
    // The base SetUp comes first: call needs the app it sets up.
    AppWithStore::SetUp();
    // Kislev 5786: Chanukah, portions, Rosh Chodesh; the meeting and the
    // reminder lie after today so that the upcoming lists hold them.
    for (auto [method, record] : {
             // Quotes, a line break, a tab and Hebrew letters hold the text writer to the same
             // escapes, and the same untouched characters, as the dump.
             std::pair{"UpsertNote", json{{"hy", 5786},
                                          {"hm", 9},
                                          {"hd", 25},
                                          {"title", "נר \"ראשון\""},
                                          {"body", "שורה\nשנייה\ttab"}}},
             std::pair{
                 "CreateReminder",
                 json{{"title", "תזכורת"}, {"fireAt", "2030-01-05T08:00:00Z"}, {"sound", true}}},
             std::pair{"UpsertMeeting", json{{"title", "פגישה"},
                                             {"body", "b"},
                                             {"startAt", "2030-01-05T10:00:00.000Z"},
                                             {"endAt", "2030-01-05T11:00:00.000Z"}}},
         }) {
      // A record that cannot be stored ends SetUp, and gtest then skips the test body, so no case
      // compares replies from a half-filled store.
      auto r = call(method, json::array({record}));
      ASSERT_TRUE(r) << method << ": " << r.error().message;
    }
  }
};

TEST_P(RepliesWithData, TextIsTheDumpOfTheEncodedRecord) {
  auto text = app::DispatchText(*app, GetParam().method, GetParam().args);
  ASSERT_TRUE(text) << text.error().message;
  // Compared as strings, not parsed: key order, spacing, number format and escapes must all agree.
  EXPECT_EQ(*text, GetParam().tree(*app));
}

// A braced list such as {5786, 9} becomes the JSON array [5786, 9], and {5786} an array of one; a
// call with no arguments needs json::array(), since {} would be null. SetCity has no value to
// return, so its expected text is the literal null, and its tree does not run the call a second
// time.
INSTANTIATE_TEST_SUITE_P(
    Calls, RepliesWithData,
    testing::Values(
        Call{"month_grid",
             "GetMonthGrid",
             {5786, 9},
             [](app::App& a) { return treeText(a.GetMonthGrid(5786, 9)); }},
        Call{"month_grid_with_omer",
             "GetMonthGrid",
             {5786, 1},
             [](app::App& a) { return treeText(a.GetMonthGrid(5786, 1)); }},
        Call{"week",
             "GetWeekDays",
             {5786, 9, 25},
             [](app::App& a) { return treeText(a.GetWeekDays(5786, 9, 25)); }},
        Call{"year",
             "GetYearSummary",
             {5786},
             [](app::App& a) { return treeText(a.GetYearSummary(5786)); }},
        Call{"day_in_the_omer",
             "GetDayInfo",
             {5786, 1, 20},
             [](app::App& a) { return treeText(a.GetDayInfo(5786, 1, 20)); }},
        Call{"search",
             "SearchAll",
             {"ה", 5786},
             [](app::App& a) { return treeText(a.SearchAll("ה", 5786)); }},
        Call{"cities", "ListCities", json::array(),
             [](app::App& a) { return treeText(a.ListCities()); }},
        Call{"city", "GetCity", json::array(), [](app::App& a) { return treeText(a.GetCity()); }},
        Call{"settings", "GetSettings", json::array(),
             [](app::App& a) { return treeText(a.GetSettings()); }},
        Call{"notes", "ListAllNotes", json::array(),
             [](app::App& a) { return treeText(a.store()->ListAllNotes()); }},
        Call{"no_notes",
             "ListNotesForMonth",
             {5786, 10},
             [](app::App& a) { return treeText(a.store()->ListNotesForMonth(5786, 10)); }},
        Call{"reminders", "ListReminders", json::array(),
             [](app::App& a) { return treeText(a.store()->ListReminders()); }},
        Call{"meetings",
             "ListUpcomingMeetings",
             {5},
             [](app::App& a) { return treeText(a.store()->ListUpcomingMeetings(5)); }},
        Call{"step",
             "StepMonth",
             {5786, 12, 1},
             [](app::App& a) { return treeText(a.StepMonth(5786, 12, 1)); }},
        Call{"date",
             "GregorianToJewish",
             {2025, 12, 15},
             [](app::App& a) { return treeText(a.GregorianToJewish(2025, 12, 15)); }},
        Call{"nothing", "SetCity", {"haifa"}, [](app::App&) { return std::string("null"); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
