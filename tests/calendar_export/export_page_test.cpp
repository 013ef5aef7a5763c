// The export's branch for each view: title, file stem and orientation; the
// calendar record's failure passed on; the personal items fetched, grouped
// and, when their lookups fail or the store is closed, left out.

#include "calendar_export/export_page.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "calendar_export/pages.h"
#include "sample_sources.h"

namespace calendar_export {
namespace {

using tamrivo::Fail;

// Drives BuildExportPage with a view, a Hebrew date and a set of source callables, and reads the
// page or the error that comes back. A test takes a fresh sample::sources() and replaces single
// lookups, so what it leaves alone still answers with the sample's data. Tables cover the names of
// the pages and the ways items can be absent; the later tests go through the month, week, day and
// year branches. Items are found by their class names in the HTML, with count() for how often one
// occurs, so these names must stay in step with the page builders.
std::size_t count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  // The search goes on after the whole match, so matches do not overlap. part must not be empty:
  // an empty one would be found at the same place without end.
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
    ++n;
  return n;
}

// One row: the arguments and what they must give. GoogleTest puts name into the test's own name,
// so it must be unique in the table and hold just letters, digits and underscores.
struct NamingCase {
  const char* name;
  View view;
  hebdate::JewishDate date;
  std::string title, stem;
  Orientation orientation;
};

class Naming : public ::testing::TestWithParam<NamingCase> {};

TEST_P(Naming, TitleStemAndOrientation) {
  auto page = BuildExportPage(GetParam().view, GetParam().date, sample::sources());
  // Stops here on an error, since the lines below read through page.
  ASSERT_TRUE(page) << page.error().message;
  EXPECT_EQ(page->title, GetParam().title);
  EXPECT_EQ(page->fileStem, GetParam().stem);
  EXPECT_EQ(page->orientation, GetParam().orientation);
  EXPECT_FALSE(page->html.empty());
}

// 14 Sivan 5785 falls in the week of 12 to 18 Sivan: the title names that span, while the stem
// keeps the 14 that was asked for. Of the four views the day alone is portrait.
INSTANTIATE_TEST_SUITE_P(
    Table, Naming,
    ::testing::Values(
        NamingCase{"month",
                   View::Month,
                   {5787, 10, 17},
                   "לוח טֵבֵת תשפ״ז",
                   "לוח-תשפ״ז-טֵבֵת",
                   Orientation::Landscape},
        // Month 13 of a common year is its Adar.
        NamingCase{"adar_of_a_common_year",
                   View::Month,
                   {5785, 13, 1},
                   "לוח אַדָר תשפ״ה",
                   "לוח-תשפ״ה-אַדָר",
                   Orientation::Landscape},
        // The stem takes the arguments, the title the days of the week.
        NamingCase{"week",
                   View::Week,
                   {5785, 3, 14},
                   "שבוע יום ראשון י״ב סִיוָן תשפ״ה–י״ח",
                   "שבוע-5785-3-14",
                   Orientation::Landscape},
        NamingCase{"day",
                   View::Day,
                   {5787, 10, 1},
                   "יום שישי א׳ טֵבֵת תשפ״ז",
                   "יום-יום שישי א׳ טֵבֵת תשפ״ז",
                   Orientation::Portrait},
        NamingCase{
            "year", View::Year, {5785, 1, 1}, "שנת תשפ״ה", "שנה-תשפ״ה", Orientation::Landscape},
        NamingCase{"year_beyond_the_sixth_millennium",
                   View::Year,
                   {6001, 1, 1},
                   "שנת ו׳א׳",
                   "שנה-ו׳א׳",
                   Orientation::Landscape}),
    [](const auto& info) { return info.param.name; });

TEST(Branches, ACalendarFailureIsPassedOnWithItsMessage) {
  auto s = sample::sources();
  // These failures ignore their arguments, so the texts expected below can come from nowhere but
  // the lambdas and must arrive unchanged.
  s.monthGrid = [](auto, auto) -> Result<hebdate::MonthGrid> {
    return Fail("invalid Hebrew month 15");
  };
  s.weekDays = [](auto, auto, auto) -> Result<std::vector<hebdate::DayInfo>> {
    return Fail("week broke");
  };
  s.dayInfo = [](auto, auto, auto) -> Result<hebdate::DayInfo> {
    return Fail("invalid Hebrew day 31");
  };
  s.yearSummary = [](auto) -> Result<std::vector<hebdate::YearMonthSummary>> {
    return Fail("year broke");
  };
  EXPECT_EQ(BuildExportPage(View::Month, {5787, 15, 1}, s).error().message,
            "invalid Hebrew month 15");
  EXPECT_EQ(BuildExportPage(View::Week, {5787, 10, 1}, s).error().message, "week broke");
  EXPECT_EQ(BuildExportPage(View::Day, {5787, 10, 31}, s).error().message, "invalid Hebrew day 31");
  EXPECT_EQ(BuildExportPage(View::Year, {5787, 1, 1}, s).error().message, "year broke");

  // The real engine's own refusal reaches the caller too.
  EXPECT_FALSE(BuildExportPage(View::Day, {5787, 8, 31}, sample::sources()));

  // A lookup that succeeds with an empty list is a case of its own: the error text is then the
  // export's, one for the week and another for the year.
  s.weekDays = [](auto, auto, auto) -> Result<std::vector<hebdate::DayInfo>> { return {}; };
  s.yearSummary = [](auto) -> Result<std::vector<hebdate::YearMonthSummary>> { return {}; };
  EXPECT_EQ(BuildExportPage(View::Week, {5787, 10, 1}, s).error().message, "אין נתוני שבוע");
  EXPECT_EQ(BuildExportPage(View::Year, {5787, 1, 1}, s).error().message, "אין נתוני שנה");
  // Sources that were never wired fail rather than crash.
  EXPECT_FALSE(BuildExportPage(View::Month, {5787, 10, 1}, ExportSources{}));
  EXPECT_FALSE(BuildExportPage(View::Day, {5787, 10, 1}, ExportSources{}));
}

// The sample's items all show on the Tevet pages; these take them away.
struct ItemsCase {
  const char* name;
  // A plain function pointer, so the table's lambdas can capture nothing; they edit the sources
  // they are given.
  void (*change)(ExportSources&);
};

class WithoutItems : public ::testing::TestWithParam<ItemsCase> {};

// The year is not among the views here because its page shows no meetings even with the full
// sample; YearBranch covers it.
TEST_P(WithoutItems, PagesStillBuildWithNoNotesOrMeetings) {
  auto s = sample::sources();
  GetParam().change(s);
  for (auto [view, date] :
       {std::pair{View::Month, sample::monthDate()}, std::pair{View::Week, sample::weekDate()},
        std::pair{View::Day, sample::dayDate()}}) {
    auto page = BuildExportPage(view, date, s);
    ASSERT_TRUE(page) << page.error().message;
    // The views differ in markup, so three markers are needed: cal-note for notes in the cells,
    // meet for cal-meet and day-meet alike, and the list item for the entries of the day page.
    EXPECT_EQ(page->html.find("cal-note"), std::string::npos);
    EXPECT_EQ(page->html.find("meet"), std::string::npos);
    EXPECT_EQ(page->html.find("<li>"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, WithoutItems,
    ::testing::Values(
        ItemsCase{
            "store_closed",
            [](ExportSources& s) {
              // All four item lookups are made to throw as well. A returned failure would prove
              // nothing here, since the page leaves the items out in that case too; an exception
              // that gets out ends the test.
              s.storeOpen = false;
              // A closed store is not asked at all.
              s.notesForMonth = [](auto, auto) -> Result<std::vector<store::Note>> { throw 1; };
              // The return type must be written out, as a body that only throws would be taken to
              // return void.
              s.notesForDay = [](auto, auto, auto) -> Result<std::vector<store::Note>> { throw 1; };
              s.meetingsForMonth = [](auto, auto) -> Result<std::vector<store::Meeting>> {
                throw 1;
              };
              s.meetingsForDay = [](auto, auto, auto) -> Result<std::vector<store::Meeting>> {
                throw 1;
              };
            }},
        ItemsCase{"lookups_fail",
                  [](ExportSources& s) {
                    // The lookups are asked and answer with an error, which must cost the page its
                    // items but not become the page's own error.
                    s.notesForMonth = [](auto, auto) -> Result<std::vector<store::Note>> {
                      return Fail("busy");
                    };
                    s.notesForDay = [](auto, auto, auto) -> Result<std::vector<store::Note>> {
                      return Fail("busy");
                    };
                    s.meetingsForMonth = [](auto, auto) -> Result<std::vector<store::Meeting>> {
                      return Fail("busy");
                    };
                    s.meetingsForDay = [](auto, auto, auto) -> Result<std::vector<store::Meeting>> {
                      return Fail("busy");
                    };
                  }}),
    [](const auto& info) { return info.param.name; });

// The month asks for a whole month at once and the week day by day, so the two failures hit
// different pages: the month loses its meetings and keeps its notes, the week the other way round.
TEST(Branches, OneFailedLookupKeepsTheOtherItems) {
  auto s = sample::sources();
  s.meetingsForMonth = [](auto, auto) -> Result<std::vector<store::Meeting>> {
    return Fail("busy");
  };
  s.notesForDay = [](auto, auto, auto) -> Result<std::vector<store::Note>> { return Fail("busy"); };
  const auto month = BuildExportPage(View::Month, sample::monthDate(), s)->html;
  EXPECT_EQ(count(month, "cal-note"), 4u);
  EXPECT_EQ(count(month, "cal-meet"), 0u);
  const auto week = BuildExportPage(View::Week, sample::weekDate(), s)->html;
  EXPECT_EQ(count(week, "cal-note"), 0u);
  EXPECT_EQ(count(week, "cal-meet"), 4u);  // the night meeting shows on both its days
}

// Meetings on the month page, by the Hebrew day of their start in the zone.
TEST(MonthBranch, MeetingsGoToTheDayTheyStartOn) {
  const auto first = sample::monthDate();
  // Going through the fixed day number lets the minus one cross the end of a month or year. first
  // must be day 1 of Tevet for the result to lie in Kislev.
  const auto lastOfKislev = hebdate::gregorianFromFixed(sample::fixedOf(first) - 1);
  // 22:30 UTC on the evening of a Jerusalem civil day is 00:30 the next day.
  const auto g = hebdate::gregorianFromFixed(sample::fixedOf({first.year, first.month, 14}) - 1);
  // 1 Tevet 5787 is 11 December 2026, so 14 Tevet is the 24th and this is 22:30 UTC on the 23rd. A
  // day read straight from the UTC text would put the meeting in the cell of 13 Tevet.
  const std::string lateEvening =
      fmt::format("{:04d}-{:02d}-{:02d}T22:30:00.000Z", g.year, g.month, g.day);
  auto s = sample::sources();
  // All three end on 1 January, still in Tevet, so the start alone decides: the first starts in
  // Kislev and is dropped although it runs on into the month, and the third has no start that can
  // be read.
  s.meetingsForMonth = [&](auto, auto) -> Result<std::vector<store::Meeting>> {
    return std::vector<store::Meeting>{
        sample::meeting(1, "מהחודש הקודם",
                        fmt::format("{:04d}-{:02d}-{:02d}T10:00:00.000Z", lastOfKislev.year,
                                    lastOfKislev.month, lastOfKislev.day),
                        "2027-01-01T10:00:00.000Z", ""),
        sample::meeting(2, "חצות", lateEvening, "2027-01-01T10:00:00.000Z", ""),
        sample::meeting(3, "בלי שעה", "tomorrow", "2027-01-01T10:00:00.000Z", ""),
    };
  };
  s.notesForMonth = [](auto, auto) -> Result<std::vector<store::Note>> {
    return std::vector<store::Note>{};
  };
  const auto html = BuildExportPage(View::Month, first, s)->html;
  EXPECT_EQ(html.find("מהחודש הקודם"), std::string::npos);
  EXPECT_EQ(html.find("בלי שעה"), std::string::npos);
  // Exactly one also shows that a meeting of several days is not repeated on the days it covers.
  // The positions below need the title to be there, so the test stops otherwise.
  ASSERT_EQ(count(html, "cal-meet"), 1u);
  // The meeting sits in the cell of 14 Tevet (day letters י״ד).
  const auto at = html.find("חצות");
  // Searching backwards from the title finds the start of the cell around it, so the text between
  // the two holds that cell's head.
  const auto cellStart = html.rfind("<td", at);
  EXPECT_NE(html.substr(cellStart, at - cellStart).find(">י״ד<"), std::string::npos);

  // Without its zone no meeting can be placed.
  s.meetingZone = []() -> Result<const date::time_zone*> { return Fail("settings unreadable"); };
  EXPECT_EQ(count(BuildExportPage(View::Month, first, s)->html, "cal-meet"), 0u);
}

TEST(WeekBranch, ItemsAreLookedUpForEachDayOfTheWeek) {
  std::vector<std::string> asked;
  auto s = sample::sources();
  // Notes the date of the call and hands on the sample's own answer, so the page still has its
  // notes to count.
  s.notesForDay = [&](auto y, auto m, auto d) -> Result<std::vector<store::Note>> {
    asked.push_back(fmt::format("{}-{}-{}", y, m, d));
    return sample::sources().notesForDay(y, m, d);
  };
  const auto page = BuildExportPage(View::Week, sample::weekDate(), s);
  ASSERT_TRUE(page);
  // Exactly seven calls: a day asked once too often or left out shows up here.
  ASSERT_EQ(asked.size(), 7u);
  EXPECT_EQ(count(page->html, "cal-note"), 3u);  // the sample's notes of 16 and 18 December
  EXPECT_NE(page->html.find("&lt;b&gt;x&lt;/b&gt;&amp;"), std::string::npos);
}

TEST(DayBranch, ItemsTimesAndTheHebrewCityName) {
  const auto page = BuildExportPage(View::Day, sample::dayDate(), sample::sources());
  ASSERT_TRUE(page);
  EXPECT_NE(page->html.find("יום שישי · ירושלים"), std::string::npos);
  // The meeting began on the evening before this page's day, so its start carries a date, and the
  // end, though on the page's own day, carries one as well.
  EXPECT_NE(page->html.find("משמרת לילה</span> 22:00 17/12 – 07:30 18/12</li>"), std::string::npos)
      << page->html;
  // Both entries stand in one string, so their order is checked too.
  EXPECT_NE(page->html.find("<li>לקנות חלות ויין לשבת</li><li>להתקשר לסבתא לפני כניסת השבת</li>"),
            std::string::npos);
}

TEST(YearBranch, NoItemsAndTheHebrewCityName) {
  const auto page = BuildExportPage(View::Year, sample::yearDate(), sample::sources());
  ASSERT_TRUE(page);
  // 5787 is a leap year, hence 13 months.
  EXPECT_NE(page->html.find(R"(<div class="cal-meta">13 חודשים · ירושלים</div>)"),
            std::string::npos);
  EXPECT_EQ(page->html.find("meet"), std::string::npos);
}

}  // namespace
}  // namespace calendar_export
