// The description behind the page's generated types against the real encoders
// and the real method table: a key renamed in a to_json, a field added without
// its description, or an argument dropped from a signature fails here.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/anniversary_days.h"
#include "app/dispatch.h"
#include "app/events.h"
#include "feed/records.h"
#include "hebdate/hebdate.h"
#include "store/meeting.h"
#include "store/note.h"
#include "store/reminder.h"
#include "store/search_hit.h"
#include "store/settings.h"

using nlohmann::json;

namespace {

// Built once and kept for the whole run. Pointers from findNamed into it stay valid for that
// reason.
const json& description() {
  static const json d = app::DescribeMethods();
  return d;
}

// The pointer refers into the list passed in, so do not pass a temporary. Each entry needs a
// "name", because indexing a const JSON object by an absent key is undefined.
const json* findNamed(const json& list, const std::string& name) {
  for (const auto& e : list)
    if (e["name"] == name) return &e;
  return nullptr;
}

// A union that is not described gives an empty set, so the membership checks fail with a message
// instead of dereferencing null.
std::set<std::string> unionValues(const std::string& name) {
  const json* u = findNamed(description()["unions"], name);
  if (!u) return {};
  return (*u)["values"].get<std::set<std::string>>();
}

// Checks `value` against a described type, records key by key. A zero-valued
// record holds "" where a closed set is described; `zero` lets that pass.
void expectMatches(const json& type, const json& value, const std::string& where,
                   bool zero = false) {
  // Names the path in the output of failures from nested calls too, for example "Settings.theme".
  SCOPED_TRACE(where);
  // A type is either a plain name or an object with one of the keys nullable, list, union or
  // record. The branches below return as soon as one applies.
  if (type.is_string()) {
    // "number" accepts integers and fractions alike. A name outside the four ends in the last arm
    // and fails.
    const bool ok = type == "number"    ? value.is_number()
                    : type == "boolean" ? value.is_boolean()
                    : type == "string"  ? value.is_string()
                                        : type == "null" && value.is_null();
    EXPECT_TRUE(ok) << value << " is not a " << type;
    return;
  }
  ASSERT_TRUE(type.is_object()) << type;
  if (type.contains("nullable")) {
    // Null is accepted here and nowhere else except for the type "null". Any other value must
    // match the inner type in full.
    if (!value.is_null()) expectMatches(type["nullable"], value, where, zero);
    return;
  }
  if (type.contains("list")) {
    // A failed ASSERT leaves just this call. The callers go on, so one wrong field does not hide
    // the others.
    ASSERT_TRUE(value.is_array()) << value;
    for (size_t i = 0; i < value.size(); ++i)
      expectMatches(type["list"], value[i], where + "[" + std::to_string(i) + "]", zero);
    return;
  }
  if (type.contains("union")) {
    ASSERT_TRUE(value.is_string()) << value;
    auto values = unionValues(type["union"]);
    if (zero && value == "") return;
    EXPECT_TRUE(values.contains(value.get<std::string>()))
        << value << " is not a " << type["union"];
    return;
  }
  ASSERT_TRUE(type.contains("record")) << type;
  // Records refer to each other by name, so nested ones are looked up afresh at each level. The
  // recursion follows the value and ends where the value does.
  const json* record = findNamed(description()["records"], type["record"]);
  ASSERT_NE(record, nullptr) << "undescribed record " << type["record"];
  ASSERT_TRUE(value.is_object()) << value;
  // The three sets catch a mismatch from both sides: a sent key that is not described, and a
  // required key that was not sent. A renamed key shows up as both.
  std::set<std::string> described, required, sent;
  for (const auto& f : (*record)["fields"]) {
    described.insert(f["name"]);
    // A field without the "optional" mark counts as required.
    if (!f.value("optional", false)) required.insert(f["name"]);
  }
  for (const auto& [key, v] : value.items()) {
    sent.insert(key);
    // Without a description there is no type to check against, so the key is reported and the rest
    // of the record is still compared.
    if (!described.contains(key)) {
      ADD_FAILURE() << type["record"] << " sends the undescribed key " << key;
      continue;
    }
    for (const auto& f : (*record)["fields"])
      if (f["name"] == key) expectMatches(f["type"], v, where + "." + key, zero);
  }
  for (const auto& key : required)
    EXPECT_TRUE(sent.contains(key)) << type["record"] << " lacks the described key " << key;
}

// The filled samples are checked without the leniency for zero values, so a kind used here has to
// be a member of its described set.
hebdate::Holiday sampleHoliday() { return {.id = "Sukkot", .name = "סוכות", .kind = "chag"}; }

store::Settings settingsWithPlace() {
  store::Settings s = store::StoreDefaults();
  s.location = store::CustomPlace{"Home", 31.7, 35.2, 750, "Asia/Jerusalem"};
  return s;
}

hebdate::MonthCell sampleCell() {
  return {.jewish = {5786, 7, 15},
          .gregorian = {2025, 10, 7},
          .inMonth = true,
          .holidays = std::vector{sampleHoliday()},
          .dayLetters = "ט״ו",
          .parshaHe = "בראשית",
          .omerDay = 3,
          .chanukahDay = 2,
          .sunrise = "06:30",
          .sunset = "18:00",
          .candleLighting = "17:42",
          .havdalah45 = "18:45",
          .anniversaries = {{.id = 2, .kind = "birthday", .name = "b", .count = 3}},
          .fast = hebdate::FastTimes{.startsEve = true, .starts = "17:40", .ends = "18:20"}};
}

// One filled value of every record (non-empty lists, nested records present)
// and one with zero values, both encoded by the record's own to_json.
struct Sample {
  json filled, empty;
};

template <class T>
Sample sampleOf(const T& filled) {
  // T{} supplies the zero values, so a field added to a record is covered in the empty sample
  // without a change here.
  return {json(filled), json(T{})};
}

std::map<std::string, Sample> samples() {
  hebdate::DayInfo day{.jewish = {5786, 7, 15},
                       .gregorian = {2025, 10, 7},
                       .gregorianIso = "2025-10-07",
                       .holidays = {sampleHoliday()},
                       .omer = hebdate::OmerInfo{.day = 10, .weeks = 2, .days = 3, .text = "היום"},
                       .parsha = hebdate::ParshaInfo{.he = "נח", .en = "Noach"},
                       .zmanim = hebdate::ZmanimInfo{.sunrise = "06:30", .candleMinutes = 40},
                       .fast = hebdate::FastTimes{.starts = "04:50", .ends = "18:20"}};
  const hebdate::AnniversaryMark mark{.id = 1, .kind = "yahrzeit", .name = "n", .count = 12};
  day.anniversaries = {mark};
  hebdate::MonthGrid grid{.year = 5786,
                          .month = 7,
                          .parshiot = std::vector<std::string>{"בראשית"},
                          .holidayNames = std::vector<std::string>{"סוכות"},
                          .weeks = {{sampleCell()}}};
  hebdate::YearMonthSummary year{
      .month = 7, .days = 30, .weeks = {{hebdate::YearDayCell{.day = 1}}}, .anniversaryCount = 2};
  store::SearchHit hit{.kind = "meeting",
                       .id = 3,
                       .title = "t",
                       .body = "b",
                       .startAt = "2025-10-07T10:00:00.000Z",
                       .endAt = "2025-10-07T11:00:00.000Z",
                       .color = "#3b82f6"};
  feed::Item feedItem{.image = "https://publisher.example/ads/a.png", .link = "", .title = "t"};
  feed::Update feedUpdate{
      .hasUpdate = true, .latestVersion = "1.1.0", .url = "https://publisher.example/"};
  return {
      {"Settings", sampleOf(settingsWithPlace())},
      {"CustomPlace", sampleOf(*settingsWithPlace().location)},
      {"JewishDate", sampleOf(hebdate::JewishDate{5786, 7, 1})},
      {"GregorianDate", sampleOf(hebdate::GregorianDate{2025, 9, 23})},
      {"YearMonth", sampleOf(hebdate::YearMonth{5786, 8})},
      {"City", sampleOf(*hebdate::cities::Get("jerusalem"))},
      {"Place", sampleOf(hebdate::cities::SearchPlaces("Montevideo").at(0))},
      {"Holiday", sampleOf(sampleHoliday())},
      {"OmerInfo", sampleOf(*day.omer)},
      {"ParshaInfo", sampleOf(*day.parsha)},
      {"ZmanimInfo", sampleOf(*day.zmanim)},
      {"FastTimes", sampleOf(*day.fast)},
      {"DayInfo", sampleOf(day)},
      {"MonthCell", sampleOf(sampleCell())},
      {"MonthGrid", sampleOf(grid)},
      {"YearDayCell", sampleOf(year.weeks[0][0])},
      {"YearMonthSummary", sampleOf(year)},
      {"Note", sampleOf(store::Note{.id = 1, .title = "t"})},
      {"Reminder", sampleOf(store::Reminder{.id = 1, .title = "t", .sound = true})},
      {"Meeting", sampleOf(store::Meeting{.id = 1, .title = "t"})},
      {"Anniversary", sampleOf(store::Anniversary{.id = 1, .kind = "yahrzeit", .name = "n"})},
      {"AnniversaryMark", sampleOf(mark)},
      {"AnniversaryDate",
       sampleOf(app::AnniversaryDate{.hy = 5786, .gregorian = {2026, 3, 4}, .count = 1})},
      {"SearchHit", {json(hit), json(store::SearchHit{.kind = "note"})}},
      {"ReminderEvent", sampleOf(app::ReminderEvent{.id = 1, .title = "t", .sound = true})},
      {"ColorSchemeEvent", sampleOf(app::ColorSchemeEvent{.dark = true})},
      {"Item", sampleOf(feedItem)},
      {"Update", sampleOf(feedUpdate)},
      {"Config",
       sampleOf(feed::Config{.intervalMinutes = 5, .items = {feedItem}, .update = feedUpdate})},
  };
}

TEST(Description, EveryRecordMatchesItsEncoder) {
  // A working copy from which matched samples are removed. Whatever remains at the end has no
  // description. A record described twice would find no sample the second time.
  auto all = samples();
  for (const auto& record : description()["records"]) {
    const std::string name = record["name"];
    auto it = all.find(name);
    if (it == all.end()) {
      ADD_FAILURE() << "no sample for the described record " << name;
      continue;
    }
    const json type{{"record", name}};
    // The filled sample is checked strictly; the zero one may hold an empty text where a closed
    // set is described.
    expectMatches(type, it->second.filled, name);
    expectMatches(type, it->second.empty, name + " (zero values)", true);
    // The filled sample sends every described key, the optional ones too.
    EXPECT_EQ(it->second.filled.size(), record["fields"].size()) << name;
    all.erase(it);
  }
  for (const auto& [name, sample] : all)
    ADD_FAILURE() << "sample of an undescribed record " << name;
}

TEST(Description, MethodsAgreeWithTheTable) {
  // Needs no store or context, as the calls in the first loop are meant to be turned away at the
  // argument count.
  auto app = app::NewApp();
  std::set<std::string> names;
  for (const auto& m : description()["methods"]) {
    const std::string name = m["name"];
    SCOPED_TRACE(name);
    std::set<std::string> argNames;
    for (const auto& a : m["args"]) argNames.insert(a["name"].get<std::string>());
    EXPECT_FALSE(argNames.contains("")) << "an argument without a name";
    // The set drops repeats, so two arguments both called "year" would leave one name against a
    // count of two.
    EXPECT_EQ(argNames.size(), m["args"].size()) << "two arguments with one name";
    // One argument too many: the table's own count comes back in the message.
    json args = json::array();
    // The loop runs to and including the size. Two described arguments give three zeros and the
    // message "expected 2 arguments, got 3". If the method really took three, the call would pass
    // the count and the test would fail.
    for (size_t i = 0; i <= m["args"].size(); ++i) args.push_back(0);
    auto r = app::Dispatch(*app, name, args);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().message, name + ": expected " + std::to_string(m["args"].size()) +
                                     " arguments, got " + std::to_string(args.size()));
    names.insert(name);
  }
  // The page calls these; each must be in the table and described.
  for (const char* page : {"GetSettings",
                           "SaveSettings",
                           "ListCities",
                           "SetCity",
                           "Today",
                           "GetDayInfo",
                           "GetWeekDays",
                           "GetMonthGrid",
                           "GetYearSummary",
                           "StepMonth",
                           "JewishToGregorian",
                           "GregorianToJewish",
                           "JumpToDate",
                           "UpsertNote",
                           "DeleteNote",
                           "CreateReminder",
                           "DeleteReminder",
                           "UpsertMeeting",
                           "DeleteMeeting",
                           "SearchAll",
                           "ExportCalendarPDF",
                           "WindowSetDarkTheme",
                           "WindowSetLightTheme",
                           "WindowSetSystemDefaultTheme",
                           "ReportPageDrawn",
                           "FetchAds",
                           "OpenExternalURL"}) {
    EXPECT_TRUE(names.contains(page)) << page;
    // Any outcome but "unknown method" will do, so the five zeros need not fit the method; a
    // complaint about their number is enough.
    auto r = app::Dispatch(*app, page, json::array({0, 0, 0, 0, 0}));
    EXPECT_NE(r ? "" : r.error().message, std::string("unknown method: ") + page);
  }
  EXPECT_NE(findNamed(description()["events"], "reminder"), nullptr);
}

// The page's palette is generated from the described one: it must be the
// table the store picks from, in its order (the page picks by id, the store by
// title, and both must land on the same seven colours).
TEST(Description, MeetingPaletteIsTheStoresOwn) {
  const json& palette = description()["constants"]["meetingPalette"];
  ASSERT_EQ(palette.size(), 7u) << palette;
  EXPECT_EQ(palette[0], store::defaultMeetingColor(""))
      << "an empty title hashes to the first colour";
  std::set<std::string> picked;
  for (int i = 0; i < 200; ++i)
    picked.insert(std::string(store::defaultMeetingColor(std::to_string(i))));
  EXPECT_EQ(picked, palette.get<std::set<std::string>>());
}

// The closed sets hold every value the engine really produces.
TEST(Description, UnionsCoverWhatTheEngineSends) {
  auto kinds = unionValues("HolidayKind");
  for (bool inIsrael : {true, false})
    for (std::int64_t year : {5785, 5786, 5787})
      for (std::int64_t month = 1; month <= 13; ++month)
        for (std::int64_t day = 1; day <= 30; ++day)
          if (auto hs = hebdate::holidaysFor({year, month, day}, inIsrael))
            for (const auto& h : *hs)
              EXPECT_TRUE(kinds.contains(h.kind))
                  << h.kind << " on " << day << "/" << month << "/" << year;
  auto regions = unionValues("Region");
  for (const auto& c : hebdate::cities::All()) EXPECT_TRUE(regions.contains(c.region)) << c.id;
  auto themes = unionValues("Theme"), views = unionValues("DefaultView"),
       languages = unionValues("Language");
  for (const auto& s : {store::StoreDefaults(), store::BuiltinDefaults()}) {
    EXPECT_TRUE(themes.contains(s.theme)) << s.theme;
    EXPECT_TRUE(views.contains(s.defaultView)) << s.defaultView;
    EXPECT_TRUE(languages.contains(s.language)) << s.language;
  }
}

}  // namespace
