// The personal records as the page sees them, and timestamp reading.

#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "common/json_fields.h"
#include "store/search_hit.h"
#include "store/timestamp.h"

using nlohmann::json;

namespace {

using namespace std::chrono;

// The values are given in the order the struct declares its fields, so reordering those fields
// breaks this test. The order of keys in the JSON text does not matter to the comparison.
TEST(NoteJson, AllKeysBothWays) {
  store::Note n{1, 5785, 7, 1, 2024, 10, 3, "t", "b", "c", "u"};
  json j = n;
  EXPECT_EQ(j, json::parse(R"({"id":1,"hy":5785,"hm":7,"hd":1,"gy":2024,"gm":10,"gd":3,
      "title":"t","body":"b","createdAt":"c","updatedAt":"u"})"));
  EXPECT_EQ(j.get<store::Note>(), n);
  // An unknown key is passed over, and missing keys leave their fields at the defaults.
  EXPECT_EQ(json::parse(R"({"hy":5785,"extra":1})").get<store::Note>(), (store::Note{.hy = 5785}));
  // A number where a text belongs is refused, not converted.
  EXPECT_THROW((void)json::parse(R"({"title":5})").get<store::Note>(), tamrivo::json::DecodeError);
}

TEST(MeetingJson, AllKeysBothWays) {
  // Each field has a value of its own, so two keys swapped in either direction would show.
  store::Meeting m{3, "t", "b", "s", "e", "#fff", "c", "u"};
  json j = m;
  EXPECT_EQ(j, json::parse(R"({"id":3,"title":"t","body":"b","startAt":"s","endAt":"e",
      "color":"#fff","createdAt":"c","updatedAt":"u"})"));
  EXPECT_EQ(j.get<store::Meeting>(), m);
}

TEST(SearchHitJson, EmptyOptionalKeysAreLeftOut) {
  // With neither title nor body, the hit gets a fixed title, and the body key is missing
  // altogether. The subtitle is built as hd/hm/hy: 14, 7 and 5785 give "14/7/5785".
  json note = store::hitFromNote({.id = 4, .hy = 5785, .hm = 7, .hd = 14, .title = "", .body = ""});
  EXPECT_EQ(note, json::parse(R"({"kind":"note","id":4,"title":"פתק","subtitle":"14/7/5785",
      "hy":5785,"hm":7,"hd":14})"));
  // An empty title is filled from the body, which is still sent under its own key too.
  json bodyOnly = store::hitFromNote({.title = "", .body = "remember"});
  EXPECT_EQ(bodyOnly["title"], "remember");
  EXPECT_EQ(bodyOnly["body"], "remember");
  // A meeting's subtitle is its start text. Its hy, hm and hd are written as 0, so the rule for
  // leaving out empty keys does not reach these numbers.
  json meeting = store::hitFromMeeting({.id = 9,
                                        .title = "m",
                                        .startAt = "2025-03-09T10:00:00.000Z",
                                        .endAt = "2025-03-09T11:00:00.000Z",
                                        .color = "#fff"});
  EXPECT_EQ(meeting, json::parse(R"({"kind":"meeting","id":9,"title":"m",
      "subtitle":"2025-03-09T10:00:00.000Z","hy":0,"hm":0,"hd":0,
      "startAt":"2025-03-09T10:00:00.000Z","endAt":"2025-03-09T11:00:00.000Z","color":"#fff"})"));
}

// The instant is in UTC, but year, month and day are those written in the text. Each row needs an
// instant, since the loop reads it unchecked.
struct TimestampCase {
  const char* text;
  std::optional<store::Moment> instant;
  int year = 0, month = 0, day = 0;
};

// Whole seconds and nanoseconds stay apart. A signed 64-bit count of nanoseconds from 1970 ends in
// 2262, while the rows here run from year 1000 to 9999.
store::Moment utc(int y, unsigned mo, unsigned d, int h, int mi, int s, int ns = 0) {
  return {sys_days{year{y} / mo / d} + hours(h) + minutes(mi) + seconds(s), nanoseconds(ns)};
}

TEST(Rfc3339, ReadsInstantAndTheDateInItsOwnOffset) {
  // For example, 20:00 at -05:30 on the 9th is 01:30 UTC on the 10th, yet the date read is the
  // 9th. Fraction digits past the ninth are cut off, not rounded.
  for (const auto& c : std::vector<TimestampCase>{
           {"2025-03-09T22:30:00.000Z", utc(2025, 3, 9, 22, 30, 0), 2025, 3, 9},
           {"2025-03-09T14:05:00Z", utc(2025, 3, 9, 14, 5, 0), 2025, 3, 9},
           {"2025-03-09T12:00:00+02:00", utc(2025, 3, 9, 10, 0, 0), 2025, 3, 9},
           {"2025-03-10T00:30:00+02:00", utc(2025, 3, 9, 22, 30, 0), 2025, 3, 10},
           {"2025-03-09T20:00:00-05:30", utc(2025, 3, 10, 1, 30, 0), 2025, 3, 9},
           {"2025-03-09T14:05:00.123456789123Z", utc(2025, 3, 9, 14, 5, 0, 123456789), 2025, 3, 9},
           {"2024-02-29T00:00:00Z", utc(2024, 2, 29, 0, 0, 0), 2024, 2, 29},
           {"1000-01-01T00:00:00Z", utc(1000, 1, 1, 0, 0, 0), 1000, 1, 1},
           {"2300-06-01T12:00:00.5+02:00", utc(2300, 6, 1, 10, 0, 0, 500000000), 2300, 6, 1},
           {"2025-03-09T23:00:00+14:59", utc(2025, 3, 9, 8, 1, 0), 2025, 3, 9},
           {"9999-12-31T23:59:59.9994Z", utc(9999, 12, 31, 23, 59, 59, 999400000), 9999, 12, 31},
       }) {
    auto t = store::parseRfc3339(c.text);
    ASSERT_TRUE(t) << c.text;
    EXPECT_EQ(t->instant, *c.instant) << c.text;
    EXPECT_EQ((std::array{t->year, t->month, t->day}),
              (std::array<std::int64_t, 3>{c.year, c.month, c.day}))
        << c.text;
  }
}

TEST(Rfc3339, RefusesWhatIsNotOne) {
  // Several entries sit just past a limit whose near side is accepted above: +15:00 against
  // +14:59, and .9995 against .9994 in the last second of 9999, where rounding to milliseconds
  // would reach year 10000.
  for (const char* text :
       {"", "soon", "2025-03-09", "2025-03-09 14:05:00Z", "2025-03-09T14:05:00",
        "2025-02-29T00:00:00Z", "2025-13-01T00:00:00Z", "2025-03-09T24:00:00Z",
        "2025-03-09T14:60:00Z", "2025-03-09T14:05:00.Z", "2025-03-09T14:05:00Zjunk",
        "2025-03-09T14:05:00+0200", "2025-03-09T14:05:00+24:00", "2025-3-09T14:05:00Z",
        "+025-03-09T14:05:00Z", "9999-12-31T23:00:00-05:00" /* after year 9999 in UTC */,
        // SQLite reads neither: stored, they would never be found by a time query.
        "2025-03-09T14:05:00+15:00", "9999-12-31T23:59:59.9995Z"}) {
    EXPECT_FALSE(store::parseRfc3339(text)) << text;
  }
  // A fraction of any length is read without recursing per digit.
  EXPECT_FALSE(store::parseRfc3339("2025-03-09T14:05:00." + std::string(200000, '1') + "Z"));
}

}  // namespace
