/*
 * Drives the calendar's bound methods through app::Dispatch with JSON arguments and compares the
 * answers, or the exact error texts. The main fixture starts an App on a temporary folder, so
 * settings saved by one call are seen by the next. Tests of cities and of the diaspora rely on
 * that order: they save first, then read the views. A table of date conversions and month steps
 * runs on the same fixture, and one separate test uses an App that was never started, to show what
 * works without a store.
 */
#include <gtest/gtest.h>

#include "app/dispatch.h"
#include "shell/headless_context.h"
#include "support/temp_dir.h"

using nlohmann::json;

namespace {

class CalendarMethods : public testing::Test {
 protected:
  void SetUp() override {
    app = app::NewApp({.configRoot = dir.path()});
    app->startup(&ctx);
  }
  void TearDown() override { app->shutdown(); }
  // Arguments are positional, so `args` is an array even for a method that takes none.
  tamrivo::Result<json> call(const char* method, json args = json::array()) {
    return app::Dispatch(*app, method, args);
  }

  // Members are destroyed in reverse order, so `app` goes before the context it was given a
  // pointer to and before the folder its store lives in. Keep it last.
  testsupport::TempDir dir;
  shell::HeadlessContext ctx;
  std::unique_ptr<app::App> app;
};

TEST_F(CalendarMethods, ListCitiesInPickerOrder) {
  auto r = call("ListCities");
  ASSERT_TRUE(r);
  ASSERT_EQ(r->size(), 48u);
  EXPECT_EQ((*r)[0]["id"], "eilat");
  // Indices 23 and 24 pin the place where the list passes from Tel Aviv to Johannesburg; 0 and 47
  // pin its ends.
  EXPECT_EQ((*r)[23]["id"], "tel-aviv");
  EXPECT_EQ((*r)[24]["id"], "johannesburg");
  EXPECT_EQ((*r)[47]["id"], "sydney");
  EXPECT_EQ((*r)[0].size(), 8u);  // id, nameHe, nameEn, region, lat, lon, timezone, country
}

// The setting holds the typed text, while the lookup ignores case: "Tel-Aviv" is stored and finds
// the city "tel-aviv".
TEST_F(CalendarMethods, SetCityKeepsTheTextAsTyped) {
  ASSERT_TRUE(call("SetCity", {"Tel-Aviv"}));
  EXPECT_EQ((*call("GetSettings"))["cityId"], "Tel-Aviv");
  auto city = call("GetCity");
  ASSERT_TRUE(city);
  EXPECT_EQ((*city)["id"], "tel-aviv");
  EXPECT_EQ((*city)["nameHe"], "תל אביב");
}

TEST_F(CalendarMethods, UnknownCityChangesNothing) {
  auto before = *call("GetSettings");
  auto r = call("SetCity", {"atlantis"});
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message, "unknown city");
  EXPECT_EQ(*call("GetSettings"), before);
}

TEST_F(CalendarMethods, StoredUnknownCityFallsBackToJerusalem) {
  auto s = *call("GetSettings");
  s["cityId"] = "rehovot";
  // SaveSettings accepts a city id that SetCity would refuse, so the fallback has to happen when
  // the city is read.
  ASSERT_TRUE(call("SaveSettings", {s}));
  auto city = call("GetCity");
  ASSERT_TRUE(city);
  EXPECT_EQ((*city)["id"], "jerusalem");
  EXPECT_TRUE(call("Today"));
}

// One row of the table below. `name` becomes part of the test's name, so it must be unique and
// hold only letters, digits and underscores.
struct DateCall {
  const char* name;
  const char* method;
  json args;
  json want;  // the result, or the error text when `fails`
  bool fails = false;
};

class DateMethods : public CalendarMethods, public testing::WithParamInterface<DateCall> {};

TEST_P(DateMethods, AnswerOrFailWithTheCalendarsMessage) {
  auto r = call(GetParam().method, GetParam().args);
  if (GetParam().fails) {
    ASSERT_FALSE(r);
    // The message is wrapped as JSON because `want` holds either a result or an error text.
    EXPECT_EQ(json(r.error().message), GetParam().want);
  } else {
    ASSERT_TRUE(r) << r.error().message;
    EXPECT_EQ(*r, GetParam().want);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Calls, DateMethods,
    testing::Values(
        DateCall{"rosh_hashana_5786",
                 "JewishToGregorian",
                 {5786, 7, 1},
                 {{"year", 2025}, {"month", 9}, {"day", 23}}},
        DateCall{"counts_on_past_february",
                 "GregorianToJewish",
                 {2023, 2, 30},
                 {{"year", 5783}, {"month", 12}, {"day", 9}}},
        DateCall{"elul_to_tishrei", "StepMonth", {5784, 6, 1}, {{"year", 5785}, {"month", 7}}},
        DateCall{
            "tishrei_back_to_elul", "StepMonth", {5785, 7, -1}, {{"year", 5784}, {"month", 6}}},
        DateCall{"step_size_ignored", "StepMonth", {5784, 12, 5}, {{"year", 5784}, {"month", 13}}},
        DateCall{"thirteen_back", "ShiftMonths", {5785, 7, -13}, {{"year", 5784}, {"month", 7}}},
        DateCall{"bad_month",
                 "JewishToGregorian",
                 {5786, 15, 1},
                 "invalid Hebrew Month %!HMonth(15)",
                 true},
        DateCall{"reform_gap",
                 "GregorianToJewish",
                 {1752, 9, 5},
                 "Error: Date is between GREG_ADJUSTMENT_BEGIN and GREG_ADJUSTMENT_END",
                 true},
        DateCall{"float_argument",
                 "StepMonth",
                 {5784, 6.5, 1},
                 "StepMonth: argument 2: expected integer, got number",
                 true}),
    [](const auto& info) { return std::string(info.param.name); });

// Every date the converters accept has its views, far past the years the
// time-zone library can place (its times are then empty).
TEST_F(CalendarMethods, FarFutureDatesGiveTheirViews) {
  // The date comes back from the parser as numbers and is passed on to the day view, so the two
  // must accept the same range of years.
  auto jumped = call("JumpToDate", {"14 Tishrei 31140"});
  ASSERT_TRUE(jumped) << jumped.error().message;
  auto day = call("GetDayInfo", {(*jumped)["year"], (*jumped)["month"], (*jumped)["day"]});
  ASSERT_TRUE(day) << day.error().message;
  EXPECT_EQ((*day)["zmanim"]["sunset"], "");
  auto week = call("GetWeekDays", {31140, 7, 14});
  ASSERT_TRUE(week) << week.error().message;
  EXPECT_EQ(week->size(), 7u);
  EXPECT_TRUE(call("GetMonthGrid", {31140, 7}));
  auto far = call("GetDayInfo", {40000, 7, 1});
  ASSERT_TRUE(far) << far.error().message;
  EXPECT_EQ((*far)["jewish"], (json{{"year", 40000}, {"month", 7}, {"day", 1}}));
}

TEST(CalendarWithoutStore, ReadsDefaultsAndCannotSave) {
  shell::HeadlessContext ctx;
  auto app = app::NewApp();
  // attachShell takes the place of startup here, so no store is opened and reads answer with the
  // default settings.
  app->attachShell(&ctx);
  EXPECT_TRUE(app::Dispatch(*app, "Today", json::array()));
  auto city = app::Dispatch(*app, "GetCity", json::array());
  ASSERT_TRUE(city);
  EXPECT_EQ((*city)["id"], "jerusalem");
  auto set = app::Dispatch(*app, "SetCity", json::array({"paris"}));
  ASSERT_FALSE(set);
  EXPECT_EQ(set.error().message, "store not ready");
  // The city is looked up before the store is needed, so an unknown one gets its own message even
  // when nothing could be saved.
  EXPECT_EQ(app::Dispatch(*app, "SetCity", json::array({"atlantis"})).error().message,
            "unknown city");
}

}  // namespace

namespace {

TEST_F(CalendarMethods, MonthGridNamesTheCityInHebrewWhenKnown) {
  ASSERT_TRUE(call("SetCity", {"london"}));
  auto grid = call("GetMonthGrid", {5786, 7});
  ASSERT_TRUE(grid);
  EXPECT_EQ((*grid)["cityName"], "לונדון");
  auto s = *call("GetSettings");
  s["cityId"] = "atlantis";
  ASSERT_TRUE(call("SaveSettings", {s}));
  grid = call("GetMonthGrid", {5786, 7});
  ASSERT_TRUE(grid);
  // A stored id that matches no city gives the fallback's English name, where a known city gives
  // its Hebrew one.
  EXPECT_EQ((*grid)["cityName"], "Jerusalem");
}

TEST_F(CalendarMethods, WeekDaysAreSevenNormalisedRecords) {
  auto week = call("GetWeekDays", {5785, 13, 1});  // Adar of a common year, asked as 13
  ASSERT_TRUE(week);
  ASSERT_EQ(week->size(), 7u);
  // The week starts at weekday 0 whichever day was asked for, so the first record need not be the
  // requested date.
  EXPECT_EQ((*week)[0]["weekdayIndex"], 0);
  // A common year has no month 13; the request is taken as Adar, and the records must say 12.
  for (const auto& d : *week) EXPECT_NE(d["jewish"]["month"], 13);
  EXPECT_EQ(call("GetWeekDays", {5786, 8, 31}).error().message, "invalid Hebrew day 31");
}

TEST_F(CalendarMethods, DiasporaSettingChangesTheRecords) {
  auto s = *call("GetSettings");
  s["inIsrael"] = false;
  ASSERT_TRUE(call("SaveSettings", {s}));
  auto day = call("GetDayInfo", {5786, 7, 16});  // the second day of Sukkot abroad
  ASSERT_TRUE(day);
  // In Israel 16 Tishrei is already an intermediate day, so "chag" shows that the saved flag
  // reached the record.
  EXPECT_EQ((*day)["holidays"][0]["kind"], "chag");
}

TEST_F(CalendarMethods, JumpAnswersDateOrParserMessage) {
  // The day is written before the month: 23/09/2025 is 23 September, which is 1 Tishrei 5786.
  EXPECT_EQ(*call("JumpToDate", {"23/09/2025"}), (json{{"year", 5786}, {"month", 7}, {"day", 1}}));
  EXPECT_EQ(call("JumpToDate", {"hello"}).error().message, "unrecognized date: hello");
  EXPECT_EQ(call("JumpToDate", {"  "}).error().message, "empty date");
}

}  // namespace
