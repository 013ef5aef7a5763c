// The HTML of the four page builders, on small hand-made records where the
// exact markup is the point and on the real engine's records elsewhere.

#include "calendar_export/pages.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <regex>

#include "pdf/esc.h"
#include "sample_sources.h"

namespace calendar_export {
namespace {

using hebdate::Holiday;

// Checks the HTML that the month, week, day and year builders make from calendar records and
// personal items. Small helpers give a base record, which a test then changes in the one respect
// it is about. Hand-made records are mostly compared as exact markup, while the engine's records
// are searched for fragments. The items reach the builders in different shapes: by Hebrew day
// number for the month, by a year-month-day key for the week, and as lists in DayPageInput for the
// day; the year takes none.
std::size_t count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
    ++n;
  return n;
}

// The hour is fixed because the cells of the month and week print a meeting's title without its
// time. The default colour is a readable one, so the palette comes into play where a test passes
// something else.
store::Meeting meet(std::int64_t id, std::string title, std::string color = "#0ea5e9") {
  return sample::meeting(id, std::move(title), "2026-12-16T07:00:00.000Z",
                         "2026-12-16T08:00:00.000Z", std::move(color));
}

// A Friday inside the month with a candle time, so its foot is the candle line until a test clears
// isErevShabbat. holidays is an empty list, not an unset one.
hebdate::MonthCell cell() {
  hebdate::MonthCell c;
  c.jewish = {5787, 10, 9};
  c.gregorian = {2026, 12, 18};
  c.inMonth = true;
  c.isErevShabbat = true;
  c.dayLetters = "ט׳";
  c.holidays = std::vector<Holiday>{};
  c.candleLighting = "16:06";
  c.sunrise = "06:32";
  c.sunset = "16:41";
  return c;
}

TEST(MonthCell, WholeCellMarkup) {
  auto c = cell();
  c.parshaHe = "וַיִּגַּשׁ";
  // The empty name is passed over before the limit applies, so the two places go to the first and
  // third entries and the fourth is dropped. The kind picks the second class: rosh_chodesh becomes
  // cal-hol-rosh.
  c.holidays = std::vector<Holiday>{{"a", "צום", "tzom"},
                                    {"b", "", "chag"},
                                    {"c", "ראש חודש", "rosh_chodesh"},
                                    {"d", "שלישי", "mystery"}};
  // One title needs escaping and one colour needs rewriting; the third meeting is there to be cut
  // off.
  const std::vector<store::Meeting> meetings = {meet(1, "<i>צוות</i>"), meet(2, "שני", " #ABC "),
                                                meet(3, "שלישי")};
  // A note without a title prints its body. The blank second note prints nothing but uses up the
  // second place, so the third does not move up.
  const std::vector<store::Note> notes = {sample::note(1, c.jewish, "", "גוף & עוד"),
                                          sample::note(2, c.jewish, "  "),
                                          sample::note(3, c.jewish, "שלישי")};
  // A portion leaves room for two holidays; the empty name does not count;
  // two meetings and two notes at most, the note with nothing still counting.
  EXPECT_EQ(
      monthCellHTML(notes, meetings, c),
      R"(<td class="erev"><div class="cell-head"><span class="cal-greg">18/12</span>)"
      R"(<span class="cal-daynum">ט׳</span></div><div class="cell-body">)"
      R"(<span class="cal-parsha">וַיִּגַּשׁ</span>)"
      R"(<span class="cal-hol cal-hol-tzom">צום</span><span class="cal-hol cal-hol-rosh">ראש חודש</span>)"
      R"(<span class="cal-meet" style="background:#0ea5e9">&lt;i&gt;צוות&lt;/i&gt;</span>)"
      R"(<span class="cal-meet" style="background:#aabbcc">שני</span>)"
      R"(<span class="cal-note">גוף &amp; עוד</span></div>)"
      R"(<div class="cell-foot"><span class="cal-candle">הדלקה 16:06</span></div></td>)");
}

TEST(MonthCell, LimitsAndClasses) {
  auto c = cell();
  // The candle time stays in the record; with the flag off it no longer takes a holiday's place.
  c.isErevShabbat = false;
  c.holidays = std::vector<Holiday>{
      {"", "א", "chag"}, {"", "ב", "erev"}, {"", "ג", "chol"}, {"", "ד", "national"}};
  const std::string four = monthCellHTML({}, {meet(1, "א"), meet(2, ""), meet(3, "ג")}, c);
  EXPECT_EQ(count(four, "cal-hol "), 3u) << "three holidays without portion, omer or candle";
  // The empty title stands in the second of two places, and the meeting after it does not move up.
  EXPECT_EQ(count(four, "cal-meet"), 1u) << "an empty title ends the meetings";
  // The omer line takes one of the three places, so two holidays are left.
  c.omerDay = 12;
  EXPECT_EQ(count(monthCellHTML({}, {}, c), "cal-hol "), 2u);

  // A default cell lies outside the month: it keeps its today mark but prints neither day nor
  // items, even when a note is passed in.
  hebdate::MonthCell blank;
  blank.isToday = true;
  EXPECT_EQ(monthCellHTML({sample::note(1, {}, "x")}, {}, blank), R"(<td class="out today"></td>)");
  // A new base cell, since the omer day and the four holidays above would otherwise carry over.
  c = cell();
  c.isErevShabbat = false;
  c.isShabbat = true;
  c.isToday = true;
  EXPECT_TRUE(monthCellHTML({}, {}, c).starts_with(R"(<td class="shabbat today">)"));
}

TEST(MonthPage, RealTevetWithItems) {
  // The engine's own grid, so the dates, fasts and Chanukah days below are computed ones.
  auto grid = *sample::sources().monthGrid(5787, 10);
  NotesByDay notes;
  // The key is the Hebrew day of the month, so this note belongs in the cell of 10 Tevet.
  notes[10].push_back(sample::note(1, {5787, 10, 10}, "<b>x</b>&"));
  MeetingsByDay meetings;
  // The stored text is not a plain colour, so the page must show the palette's colour for id 3,
  // and no part of the text may get through.
  meetings[12].push_back(meet(3, "ישיבה", "#fff;position:absolute"));
  meetings[12].push_back(meet(4, sample::kLongTitle));
  const std::string html = buildMonthPDFHTML(notes, meetings, grid);

  EXPECT_TRUE(html.starts_with(
      R"(<div class="cal-banner"><div class="cal-title">טֵבֵת תשפ״ז</div>)"
      R"(<div class="cal-meta">29 ימים</div><div class="cal-dates">11/12/2026 – 8/1/2027</div>)"
      R"(<div class="cal-pills-line">פרשת )"))
      << html.substr(0, 400);
  EXPECT_NE(html.find("\u00A0·\u00A0ירושלים</div></div>"), std::string::npos)
      << "the city ends the pills line";
  EXPECT_NE(html.find(R"(<th class="dow">א׳</th>)"), std::string::npos);
  EXPECT_NE(html.find(R"(<th class="dow dow-shabbat">שבת</th></tr></thead><tbody><tr>)"),
            std::string::npos);
  EXPECT_NE(html.find(R"(<span class="cal-hol cal-hol-tzom">)"), std::string::npos)
      << "the fast of 10 Tevet";
  // The last day of Chanukah falls in Tevet, and its line has the plain class without a kind.
  EXPECT_NE(html.find(R"(<span class="cal-hol">נר חנוכה 8</span>)"), std::string::npos);
  EXPECT_NE(html.find(R"(<span class="cal-note">&lt;b&gt;x&lt;/b&gt;&amp;</span>)"),
            std::string::npos);
  EXPECT_EQ(html.find("position"), std::string::npos);
  EXPECT_NE(html.find(R"(style="background:#14b8a6">ישיבה)"), std::string::npos);
  // The month cuts titles at 28 code points; the week allows 36.
  EXPECT_NE(html.find(">" + truncateRunes(sample::kLongTitle, 28) + "</span>"), std::string::npos);
  // Tevet 5787 begins on a Friday and has 29 days, so its Shabbatot are the 2nd, 9th, 16th and
  // 23rd. The open quote lets a cell that is also today count; the Saturday after the month's end
  // does not count.
  EXPECT_EQ(count(html, R"(<td class="shabbat)"), 4u);
  EXPECT_EQ(html.find('\n'), std::string::npos);
  EXPECT_TRUE(html.ends_with("</tr></tbody></table>"));
}

TEST(MonthPage, NoPillsLineWithoutEntriesAndListsCutAtSixOrAtAnEmptyEntry) {
  hebdate::MonthGrid g;
  g.monthNameHe = "כסלו";
  g.yearLetters = "תשפ״ה";
  g.daysInMonth = 30;
  g.gregorianFrom = {2024, 11, 1};
  g.gregorianTo = {2024, 11, 30};
  // With portions, holidays and city all unset the whole line is left out, not printed empty.
  EXPECT_TRUE(buildMonthPDFHTML({}, {}, g).starts_with(
      R"(<div class="cal-banner"><div class="cal-title">כסלו תשפ״ה</div><div class="cal-meta">30 ימים</div>)"
      R"(<div class="cal-dates">1–30/11/2024</div></div><table class="cal-grid xPdfTable">)"));
  // Seven portions are cut to six. The holiday list ends at its empty entry, so the third name is
  // lost, unlike in a month cell, where an empty name is passed over.
  g.parshiot = std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7"};
  g.holidayNames = std::vector<std::string>{"א", "", "ג"};
  g.cityName = "<city>";
  EXPECT_NE(
      buildMonthPDFHTML({}, {}, g).find(
          R"(<div class="cal-pills-line">פרשת 1 · פרשת 2 · פרשת 3 · פרשת 4 · פרשת 5 · פרשת 6 · א · &lt;city&gt;</div>)"),
      std::string::npos);
}

// Builds a record whose texts show where they came from: day 8 on weekday 0 reads "8" in its head
// and "0 8" in the banner. The Gregorian day is simply d - 1, so that head shows 7/6. Weekdays run
// from 0 for Sunday to 6 for Shabbat.
hebdate::DayInfo day(std::int64_t d, std::int64_t weekday) {
  hebdate::DayInfo info;
  info.jewish = {5785, 3, d};
  info.gregorian = {2025, 6, d - 1};
  info.weekdayNameHe = std::string(hebdate::weekdayNameHe(weekday));
  info.hebrewDateLong = fmt::format("יום {} {}", weekday, d);
  info.dayLetters = std::to_string(d);
  info.isShabbat = weekday == 6;
  info.isErevShabbat = weekday == 5;
  return info;
}

TEST(WeekPage, BannerHeadsAndCells) {
  std::vector<hebdate::DayInfo> days;
  // Days 8 to 14, so days[1] is the 9th, the one the item keys below refer to.
  for (int w = 0; w < 7; ++w) days.push_back(day(8 + w, w));
  // The portion sits on a single weekday, yet it must come out in the banner and not in that day's
  // cell.
  days[1].parsha = hebdate::ParshaInfo{"נָשֹׂא", "Nasso"};
  for (const char* kind : {"chag", "erev", "tzom", "chol", "national"})
    days[1].holidays.push_back({"", std::string("חג ") + kind, kind});
  // Sunrise and sunset without a candle time give the plain foot; days[5], a Friday with all
  // three, must show the candle line instead.
  days[2].zmanim = hebdate::ZmanimInfo{.sunrise = "05:31", .sunset = "19:45"};
  days[3].omer = hebdate::OmerInfo{.day = 44};
  days[5].zmanim =
      hebdate::ZmanimInfo{.sunrise = "05:31", .sunset = "19:46", .candleLighting = "19:06"};
  days[6].isToday = true;

  // Keys are the Hebrew year, month and day without leading zeros; 5785-03-09 would not match.
  NotesByKey notes;
  // Four places for notes: the empty second one uses one up, so the first, third and fourth print
  // and the fifth is cut, which leaves three.
  notes["5785-3-9"] = {sample::note(1, {}, "<b>x</b>&"), sample::note(2, {}, ""),
                       sample::note(3, {}, "ג"), sample::note(4, {}, "ד"),
                       sample::note(5, {}, "ה")};
  MeetingsByKey meetings;
  // Five meetings for four places. The first title has 40 letters and is cut to 35 and an
  // ellipsis; the second has a colour that must be replaced.
  for (int i = 0; i < 5; ++i)
    meetings["5785-3-9"].push_back(meet(i,
                                        i == 0 ? std::string(40, 'm') : fmt::format("פגישה {}", i),
                                        i == 1 ? "#fff;position:absolute" : ""));
  const std::string html = buildWeekPDFHTML(days, notes, meetings);

  EXPECT_TRUE(html.starts_with(
      R"(<div class="cal-banner"><div class="cal-title">שבוע עברי</div>)"
      R"(<div class="cal-meta">יום 0 8 – יום 6 14</div>)"
      R"(<div class="cal-meta"><span class="cal-parsha">פרשת נָשֹׂא</span></div></div>)"
      R"(<table class="week-grid xPdfTable">)"
      R"(<thead><tr><th class="head">ראשון<br>8 <span class="cal-greg">7/6</span></th>)"));
  EXPECT_NE(
      html.find(
          R"(<th class="head head-shabbat">שבת<br>14 <span class="cal-greg">13/6</span></th></tr></thead>)"),
      std::string::npos);
  EXPECT_EQ(count(html, "head-shabbat"), 1u);
  // The portion once, in the banner. Monday: all five holidays, four meetings,
  // four places for notes.
  EXPECT_EQ(count(html, "cal-parsha"), 1u);
  EXPECT_NE(
      html.find(
          R"(<td class=""><div class="cell-body"><span class="cal-hol cal-hol-chag">חג chag</span>)"),
      std::string::npos);
  // The week sets no limit of two or three here: all five holidays print, each with its own kind's
  // class.
  EXPECT_EQ(count(html, "<span class=\"cal-hol cal-hol-"), 5u);
  EXPECT_EQ(count(html, "cal-meet"), 4u);
  EXPECT_NE(html.find(">" + std::string(35, 'm') + "…</span>"), std::string::npos);
  EXPECT_EQ(html.find("position"), std::string::npos);
  EXPECT_NE(
      html.find(
          R"(<span class="cal-note">&lt;b&gt;x&lt;/b&gt;&amp;</span><span class="cal-note">ג</span>)"
          R"(<span class="cal-note">ד</span></div>)"),
      std::string::npos);
  EXPECT_NE(html.find(R"(<span class="cal-omer">עומר 44</span>)"), std::string::npos);
  EXPECT_NE(html.find(R"(<span class="cal-zman">05:31 · 19:45</span>)"), std::string::npos);
  // A day with nothing in it still has its cell body, so the foot follows an empty one.
  EXPECT_NE(
      html.find(
          R"(<td class="erev"><div class="cell-body"></div><div class="cell-foot"><span class="cal-candle">)"),
      std::string::npos);
  EXPECT_NE(
      html.find(
          R"(<td class="shabbat today"><div class="cell-body"></div></td></tr></tbody></table>)"),
      std::string::npos)
      << "no zmanim, no foot";
  // Unlike the month's grid, a week has no cells outside its range, so the class for them must not
  // occur.
  EXPECT_EQ(html.find("out"), std::string::npos);

  // With a single day the banner names it as both ends of the span.
  EXPECT_NE(buildWeekPDFHTML({days[0]}, {}, {}).find("יום 0 8 – יום 0 8"), std::string::npos);
  // No days means no page at all, even when items are passed in.
  EXPECT_EQ(buildWeekPDFHTML({}, notes, meetings), "");
}

// The engine's record for the sample's day, returned by value so that a test can blank out parts
// of it.
hebdate::DayInfo friday() {
  const auto date = sample::dayDate();  // Friday 18 December 2026
  auto d = *sample::sources().dayInfo(date.year, date.month, date.day);
  // EXPECT and not ASSERT: a failing ASSERT returns without a value, which a function with a
  // result cannot do.
  EXPECT_TRUE(d.isErevShabbat);
  return d;
}

TEST(DayPage, BannerChipsAndZmanim) {
  auto d = friday();
  DayPageInput in;
  // The Hebrew name comes in with the input; the engine's record carries the English one, which it
  // must replace.
  in.cityName = "ירושלים";
  const std::string html = buildDayPDFHTML(in, d);
  EXPECT_TRUE(html.starts_with(
      R"(<div class="day-banner"><div class="cal-title">)" + pdf::Esc(d.hebrewDateLong) +
      R"(</div><div class="cal-meta">יום שישי · ירושלים</div>)"
      R"(<div class="cal-dates">18/12/2026</div><div class="day-chips">ערב שבת · פרשת )"))
      << html.substr(0, 500);
  EXPECT_EQ(html.find("Jerusalem"), std::string::npos) << "the city is named in Hebrew";
  EXPECT_NE(
      html.find(
          R"(<div class="day-section"><h2>בוקר</h2><table class="zman-table"><tr class=""><td class="z-lbl">עלות השחר</td>)"),
      std::string::npos);
  // The expected times are read from the record itself, so the test checks where they are placed
  // and not how they are computed.
  EXPECT_NE(html.find(R"(<tr class="z-em"><td class="z-lbl">הנץ החמה</td><td class="z-val">)" +
                      d.zmanim->sunrise),
            std::string::npos);
  EXPECT_NE(
      html.find(
          R"(<h2>שבת</h2><table class="zman-table"><tr class="z-shabbat"><td class="z-lbl">הדלקת נרות (40 דק׳)</td><td class="z-val">)" +
          d.zmanim->candleLighting + "</td></tr></table></div>"),
      std::string::npos)
      << "only the candle row on a Friday";
  // Empty item lists leave out the heading as well.
  EXPECT_EQ(html.find("<h2>פגישות"), std::string::npos);
  EXPECT_EQ(html.find("<h2>פתקים"), std::string::npos);

  // Blank times leave out their rows, and a section with none is left out.
  d.zmanim->chatzot = " ";
  // Together with the blanked midday above, this empties the noon section, so its heading must go
  // too.
  d.zmanim->minchaGedola = d.zmanim->minchaKetana = d.zmanim->plagHaMincha = "";
  // White space counts as blank, so this row goes while its section stays.
  d.zmanim->misheyakir = "\t";
  const std::string sparse = buildDayPDFHTML(in, d);
  EXPECT_EQ(sparse.find("צהריים"), std::string::npos);
  EXPECT_EQ(sparse.find("משיכיר"), std::string::npos);

  // Without zmanim: no tables and no city.
  d.zmanim.reset();
  // The input still names the city, but without zmanim there are no times for it to explain and
  // the banner drops it.
  EXPECT_NE(buildDayPDFHTML(in, d).find(R"(<div class="cal-meta">יום שישי</div>)"),
            std::string::npos);
  EXPECT_EQ(buildDayPDFHTML(in, d).find("day-section"), std::string::npos);
}

TEST(DayPage, ShabbatHavdalahRowsAndAPlainDayWithoutChips) {
  const auto saturday = sample::hebrewOf(2026, 12, 19);
  auto shabbat = *sample::sources().dayInfo(saturday.year, saturday.month, saturday.day);
  // Guards the date chosen above: the rows below exist on Shabbat alone.
  ASSERT_TRUE(shabbat.isShabbat);
  // One of the two havdalah times is blanked, so its row must go and the other must stay.
  shabbat.zmanim->havdalah72 = "";
  const std::string html = buildDayPDFHTML({}, shabbat);
  EXPECT_NE(
      html.find(
          R"(<h2>שבת</h2><table class="zman-table"><tr class="z-shabbat"><td class="z-lbl">הבדלה (45 דק׳)</td>)"),
      std::string::npos);
  EXPECT_EQ(html.find("רבנו תם"), std::string::npos);
  EXPECT_EQ(html.find("הדלקת"), std::string::npos);
  // With no Hebrew name at hand the record's own city name is shown.
  EXPECT_NE(html.find("יום שבת · Jerusalem"), std::string::npos);

  const auto plain = sample::hebrewOf(2026, 12, 22);  // a Tuesday of no feast
  auto tuesday = *sample::sources().dayInfo(plain.year, plain.month, plain.day);
  // A weekday with no feast still shows the week's portion among the chips.
  EXPECT_NE(buildDayPDFHTML({}, tuesday).find(R"(<div class="day-chips">פרשת )"),
            std::string::npos);
  // The portion was the last chip, so the whole line goes with it.
  tuesday.parsha.reset();
  EXPECT_EQ(buildDayPDFHTML({}, tuesday).find("day-chips"), std::string::npos);
}

// The real 10 Tevet 5787 and Yom Kippur 5787 from the engine: the fast's
// span heads the times, the eve's start named as such.
TEST(DayPage, FastDaysOpenWithTheFastsSpan) {
  const auto tevet = *sample::sources().dayInfo(5787, 10, 10);
  // fast is an optional and is read through below, so the test stops if the engine gives none.
  ASSERT_TRUE(tevet.fast);
  const std::string html = buildDayPDFHTML({}, tevet);
  EXPECT_NE(
      html.find(
          R"(<h2>צום</h2><table class="zman-table"><tr class="z-em"><td class="z-lbl">תחילת הצום</td><td class="z-val">)" +
          tevet.fast->starts),
      std::string::npos);
  // The fast's section must stand before the morning times.
  EXPECT_LT(html.find("<h2>צום</h2>"), html.find("<h2>בוקר</h2>"));
  // Months are numbered from Nisan, so 7 is Tishrei. This fast starts on the evening before, and
  // the label has to say so.
  const auto kippur = *sample::sources().dayInfo(5787, 7, 10);
  ASSERT_TRUE(kippur.fast);
  EXPECT_NE(buildDayPDFHTML({}, kippur).find("תחילת הצום (בערב שלפניו)"), std::string::npos);
  const auto plain = sample::hebrewOf(2026, 12, 22);
  EXPECT_EQ(buildDayPDFHTML({}, *sample::sources().dayInfo(plain.year, plain.month, plain.day))
                .find("<h2>צום</h2>"),
            std::string::npos);
}

TEST(DayPage, MeetingsAndNotes) {
  DayPageInput in;
  // Without a zone the times could not be turned into local ones: 06:00 UTC has to print as 08:00.
  in.zone = sample::zone();
  // Four cases in order: a title and colour that need cleaning up, an empty title that is passed
  // over without ending the list, a start that cannot be read and so leaves the time blank, and a
  // meeting that began the evening before. The 100-letter title shows that the day page does not
  // shorten titles.
  in.meetings = {
      sample::meeting(3, "<b>x</b>&", "2026-12-18T06:00:00.000Z", "2026-12-18T07:30:00.000Z",
                      "#fff;position:absolute"),
      sample::meeting(4, "", "2026-12-18T06:00:00.000Z", "", ""),
      sample::meeting(5, std::string(100, 'L'), "garbage", "", "#abc"),
      sample::meeting(6, "לילה", "2026-12-17T20:00:00.000Z", "2026-12-18T05:30:00.000Z", "")};
  // A note without a title prints its body, cut to 120 code points: 119 letters and the ellipsis.
  // The blank note is passed over and the one after it still prints.
  in.notes = {sample::note(1, {}, "", std::string(130, 'n')), sample::note(2, {}, ""),
              sample::note(3, {}, "פתק")};
  const std::string html = buildDayPDFHTML(in, friday());
  EXPECT_NE(
      html.find(
          R"(<div class="day-section"><h2>פגישות</h2><ul class="day-list">)"
          R"(<li><span class="day-meet" style="background:#14b8a6">&lt;b&gt;x&lt;/b&gt;&amp;</span> 08:00–09:30</li>)"
          R"(<li><span class="day-meet" style="background:#aabbcc">)" +
          std::string(100, 'L') +
          R"(</span> </li><li><span class="day-meet" style="background:#a855f7">לילה</span> 22:00 17/12 – 07:30 18/12</li>)"
          R"(</ul></div><div class="day-section"><h2>פתקים</h2><ul class="day-list"><li>)" +
          std::string(119, 'n') + "…</li><li>פתק</li></ul></div>"),
      std::string::npos)
      << html;

  // The sections depend on the lists and not on what gets printed: each list has one entry that is
  // passed over, so both headings stand above an empty list.
  DayPageInput skipped;
  skipped.meetings = {sample::meeting(1, "", "", "", "")};
  skipped.notes = {sample::note(1, {}, "")};
  EXPECT_TRUE(
      buildDayPDFHTML(skipped, friday())
          .ends_with(
              R"(<h2>פגישות</h2><ul class="day-list"></ul></div><div class="day-section"><h2>פתקים</h2>)"
              R"(<ul class="day-list"></ul></div>)"));
}

TEST(YearPage, RowsOfFourMiniMonths) {
  // Taken from the engine for a leap year, since 13 months do not fill whole rows.
  const auto leap = *hebdate::YearSummary(5787, "Asia/Jerusalem");
  ASSERT_EQ(leap.size(), 13u);
  const std::string html = buildYearPDFHTML("תשפ״ז", "ירושלים", leap);
  EXPECT_TRUE(html.starts_with(
      R"(<div class="cal-banner"><div class="cal-title">שנת תשפ״ז</div>)"
      R"(<div class="cal-meta">13 חודשים · ירושלים</div></div><table class="year-wrap"><tbody><tr><td><table class="mini-month">)"));
  // A row starts with a table in its first cell, so this counts rows: 13 months need four, and the
  // fourth is filled up with three empty cells.
  EXPECT_EQ(count(html, "<tr><td><table"), 4u);
  EXPECT_TRUE(html.ends_with("</table></td><td></td><td></td><td></td></tr></tbody></table>"));
  EXPECT_EQ(count(html, R"(<td class="mini-title" colspan="7">)"), 13u);

  const auto common = *hebdate::YearSummary(5785, "Asia/Jerusalem");
  // An empty city drops the separator along with the name. Twelve months fill three rows, so no
  // empty cell is added.
  const std::string plain = buildYearPDFHTML("תשפ״ה", "", common);
  EXPECT_NE(plain.find(R"(<div class="cal-meta">12 חודשים</div>)"), std::string::npos);
  EXPECT_EQ(count(plain, "<tr><td><table"), 3u);
  EXPECT_EQ(plain.find("<td></td>"), std::string::npos);
}

TEST(YearPage, MiniMonthCells) {
  hebdate::YearMonthSummary m;
  m.monthNameHe = "<אדר>";
  // Days outside the month lose their letters and their Shabbat mark but keep the today mark.
  // Inside the month both marks can stand together, Shabbat first, and a plain day keeps an empty
  // class attribute.
  m.weeks = {
      {{.day = 29, .dayLetters = "כ״ט", .inMonth = false, .isToday = true, .isShabbat = false},
       {.day = 30, .dayLetters = "ל׳", .inMonth = false, .isShabbat = true},
       {.day = 1, .dayLetters = "א׳", .inMonth = true, .isToday = true, .isShabbat = true},
       {.day = 2, .dayLetters = "ב׳", .inMonth = true}}};
  EXPECT_EQ(
      miniMonthPDFHTML(m),
      R"(<table class="mini-month"><tr><td class="mini-title" colspan="7">&lt;אדר&gt;</td></tr><tr>)"
      R"(<td class="mini-dow">א׳</td><td class="mini-dow">ב׳</td><td class="mini-dow">ג׳</td>)"
      R"(<td class="mini-dow">ד׳</td><td class="mini-dow">ה׳</td><td class="mini-dow">ו׳</td>)"
      R"(<td class="mini-dow mini-dow-shabbat">שבת</td></tr><tr><td class="mini-out mini-today"></td>)"
      R"(<td class="mini-out"></td><td class="mini-shabbat mini-today">א׳</td><td class="">ב׳</td></tr></table>)");
}

}  // namespace
}  // namespace calendar_export
