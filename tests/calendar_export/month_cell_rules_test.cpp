// The printed month cell against tests/fixtures/month-cell-rules.json, the
// one statement of the rules it shares with the page's month view (whose
// Vitest suite reads the same file).

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "calendar_export/pages.h"
#include "sample_sources.h"

namespace calendar_export {
namespace {

using nlohmann::json;

// Turns each row of the shared JSON file into a MonthCell with numbered meetings and notes, prints
// it with monthCellHTML and compares the result with what the row expects. The foot is checked
// twice, as the choice made by cellFoot and as printed markup; the rest is checked by counting
// class names. A row may leave out an expectation, and what it leaves out is not checked. The
// parsed rows are kept in a static, so the file is read once.
const json& fixture() {
  static const json cases = [] {
    std::ifstream in(TAMRIVO_TEST_FIXTURES "/month-cell-rules.json");
    // Without a "cases" key this gives null, whose size is 0, and the test's first assertion then
    // stops it. A file that cannot be opened makes parse throw.
    return json::parse(in)["cases"];
  }();
  return cases;
}

// Keys the row leaves out take the defaults given here, but "cell" itself must be there, as row is
// const and cannot grow one. inMonth is set because a cell outside the month prints empty.
hebdate::MonthCell cellOf(const json& row) {
  const json& c = row["cell"];
  hebdate::MonthCell cell;
  cell.jewish = {5787, 10, 9};
  cell.gregorian = {2026, 12, 18};
  cell.inMonth = true;
  cell.isShabbat = c.value("isShabbat", false);
  cell.isErevShabbat = c.value("isErevShabbat", false);
  cell.parshaHe = c.value("parshaHe", "");
  cell.omerDay = c.value("omerDay", 0);
  cell.chanukahDay = c.value("chanukahDay", 0);
  cell.candleLighting = c.value("candleLighting", "");
  cell.havdalah45 = c.value("havdalah45", "");
  cell.sunrise = c.value("sunrise", "");
  cell.sunset = c.value("sunset", "");
  if (c.contains("fast"))
    cell.fast = hebdate::FastTimes{c["fast"].value("startsEve", false),
                                   c["fast"].value("starts", ""), c["fast"].value("ends", "")};
  // Set even when the row names no holidays, because the test reads the size through this
  // optional.
  cell.holidays = std::vector<hebdate::Holiday>{};
  for (const auto& name : c.value("holidays", json::array()))
    cell.holidays->push_back({.id = "", .name = name, .kind = "other"});
  return cell;
}

// The printed month's count where the row gives one; absent when the printed
// month never shows the item.
std::optional<std::size_t> printed(const json& expect, const char* key) {
  if (!expect.contains(key)) return std::nullopt;
  const json& v = expect[key];
  // A plain 2 gives 2 and {"print": 3} gives 3; an object without "print" gives nothing, so no
  // check is made.
  if (v.is_number()) return v.get<std::size_t>();
  if (v.contains("print")) return v["print"].get<std::size_t>();
  return std::nullopt;
}

std::size_t count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  // part must not be empty, or the search would stay where it is.
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
    ++n;
  return n;
}

// Puts the foot into the fixture's own shape, so the two compare as whole values. No foot becomes
// JSON null, the way the fixture writes it.
json footJSON(const CellFoot& foot) {
  switch (foot.kind) {
    case FootKind::Candle:
      return {{"kind", "candle"}, {"time", foot.time}};
    case FootKind::Fast:
      return {{"kind", "fast"}, {"time", foot.time}};
    case FootKind::Havdalah:
      return {{"kind", "havdalah"}, {"time", foot.time}};
    case FootKind::Sun:
      return {{"kind", "sun"}, {"sunrise", foot.sunrise}, {"sunset", foot.sunset}};
    case FootKind::None:
      break;
  }
  return nullptr;
}

// The foot's class in the printed cell, and the times it shows.
std::string footHTML(const json& foot) {
  // An empty string tells the test to expect no foot at all.
  if (foot.is_null()) return "";
  const std::string kind = foot["kind"];
  if (kind == "candle")
    return R"(<span class="cal-candle">הדלקה )" + foot["time"].get<std::string>() + "</span>";
  if (kind == "fast")
    return R"(<span class="cal-fast">סוף הצום )" + foot["time"].get<std::string>() + "</span>";
  if (kind == "havdalah")
    return R"(<span class="cal-havdalah">הבדלה )" + foot["time"].get<std::string>() + "</span>";
  // Any other kind is read as "sun", so a new kind in the fixture needs a branch above this line.
  return R"(<span class="cal-zman">)" + foot["sunrise"].get<std::string>() + " · " +
         foot["sunset"].get<std::string>() + "</span>";
}

TEST(MonthCellRules, PrintedCellFollowsTheSharedFixture) {
  // Keeps an emptied fixture from passing with a loop that checks nothing.
  ASSERT_GE(fixture().size(), 10u);
  for (const auto& row : fixture()) {
    SCOPED_TRACE(row["name"].get<std::string>());
    const hebdate::MonthCell cell = cellOf(row);
    std::vector<store::Meeting> meetings;
    for (int i = 1; i <= row.value("meetings", 0); ++i)
      meetings.push_back(sample::meeting(i, "פגישה " + std::to_string(i),
                                         "2026-12-18T07:00:00.000Z", "2026-12-18T08:00:00.000Z",
                                         ""));
    std::vector<store::Note> notes;
    for (int i = 1; i <= row.value("notes", 0); ++i)
      notes.push_back(sample::note(i, cell.jewish, "פתק " + std::to_string(i)));
    const std::string html = monthCellHTML(notes, meetings, cell);
    const json& expect = row["expect"];

    // A "foot" of null asks for no foot; a row without the key asks for no check.
    if (expect.contains("foot")) {
      const CellFoot foot =
          cellFoot({.erevShabbat = cell.isErevShabbat,
                    .shabbat = cell.isShabbat,
                    .candleLighting = cell.candleLighting,
                    .havdalah = cell.havdalah45,
                    .sunrise = cell.sunrise,
                    .sunset = cell.sunset,
                    .fastEnds = cell.fast ? std::string_view(cell.fast->ends) : ""});
      EXPECT_EQ(footJSON(foot), expect["foot"]);
      const std::string span = footHTML(expect["foot"]);
      if (span.empty()) {
        EXPECT_EQ(count(html, "cell-foot"), 0u) << html;
      } else {
        EXPECT_NE(html.find(R"(<div class="cell-foot">)" + span + "</div>"), std::string::npos)
            << html;
      }
    }
    if (auto n = printed(expect, "holidays")) {
      // The space after cal-hol matters: it leaves out the Chanukah line, whose class is cal-hol
      // alone.
      EXPECT_EQ(count(html, R"(class="cal-hol )"), *n) << html;
      // holidayLimit is a ceiling, not a count: a limit of 3 with one holiday gives 1.
      EXPECT_EQ(std::min(holidayLimit(cell), cell.holidays->size()), *n);
    }
    if (auto n = printed(expect, "meetings")) {
      EXPECT_EQ(count(html, R"(class="cal-meet")"), *n) << html;
    }
    if (auto n = printed(expect, "notes")) {
      EXPECT_EQ(count(html, R"(class="cal-note")"), *n) << html;
    }
  }
}

}  // namespace
}  // namespace calendar_export
