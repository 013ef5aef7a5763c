// The pieces every page shares: shortening, the meeting colour, the cell
// foot, the Gregorian span and the meeting times.

#include <gtest/gtest.h>

#include "calendar_export/pages.h"

namespace calendar_export {
namespace {

// Calls the small text functions behind the pages directly, with no page built around them: values
// go in and the exact string is compared. Shortening, colours and meeting times run as tables of
// named rows, since they have many edge cases; the cell foot and the Gregorian span are plain
// tests. No state is shared between the tests, so a new case is one more row or line.
std::string repeat(std::string_view s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// n counts code points, not bytes, and includes the ellipsis: 29 letters cut to 28 give 27 letters
// and the ellipsis.
struct TruncateCase {
  const char* name;
  std::string text;
  std::size_t n;
  std::string want;
};

class Truncate : public ::testing::TestWithParam<TruncateCase> {};

TEST_P(Truncate, CutsToNCodePointsEndingInAnEllipsis) {
  EXPECT_EQ(truncateRunes(GetParam().text, GetParam().n), GetParam().want);
}

// In the row of spaces the text has 32 code points, and 28 once the two spaces, the no-break space
// and the newline are trimmed, so it stays whole. In the pointed row the first letter with its two
// points takes three of the four places.
INSTANTIATE_TEST_SUITE_P(
    Table, Truncate,
    ::testing::Values(TruncateCase{"exactly_n_is_whole", repeat("א", 28), 28, repeat("א", 28)},
                      TruncateCase{"one_more_is_cut", repeat("א", 29), 28, repeat("א", 27) + "…"},
                      TruncateCase{"forty_to_thirty_six", repeat("ב", 40), 36,
                                   repeat("ב", 35) + "…"},
                      TruncateCase{"spaces_trimmed_before_counting",
                                   "  " + repeat("x", 28) + "\u00A0\n", 28, repeat("x", 28)},
                      TruncateCase{"pointed_letters_count_their_points", "שָׁלוֹם", 4, "שָׁ…"},
                      TruncateCase{"only_spaces", " \t ", 28, ""}),
    [](const auto& info) { return info.param.name; });

// id matters when stored cannot be used: it then picks the palette colour.
struct ColorCase {
  const char* name;
  std::int64_t id;
  std::string stored;
  std::string want;
};

class MeetingColor : public ::testing::TestWithParam<ColorCase> {};

TEST_P(MeetingColor, OnlyAReadableColourReachesThePageAndItIsRewritten) {
  store::Meeting m;
  m.id = GetParam().id;
  m.color = GetParam().stored;
  EXPECT_EQ(meetingBackground(m), GetParam().want);
}

// A value that merely begins with a colour is refused whole, not cut down to its readable part.
// What is accepted is written anew: #ABC doubles its digits to #aabbcc, 99, 102, 241 become
// 6366f1, and the alpha 80 is 128 of 255, or 0.502. A negative id must also land inside the
// palette.
INSTANTIATE_TEST_SUITE_P(
    Table, MeetingColor,
    ::testing::Values(
        ColorCase{"hostile_declarations_take_the_palette", 3, "#fff;position:absolute", "#14b8a6"},
        ColorCase{"quote_cannot_close_the_attribute", 4, "red\" onload=\"x", "#f59e0b"},
        ColorCase{"empty_takes_the_palette_by_id", 8, "", "#6366f1"},
        ColorCase{"negative_id_still_picks_a_colour", -1, "nope", "#a855f7"},
        ColorCase{"transparent_would_hide_the_title", 0, "transparent", "#3b82f6"},
        ColorCase{"short_hex_spaces_and_case", 0, "  #ABC ", "#aabbcc"},
        ColorCase{"named", 0, "Crimson", "#dc143c"},
        ColorCase{"rgb_with_spaces", 0, "rgb(99, 102, 241)", "#6366f1"},
        ColorCase{"translucent_keeps_its_alpha", 0, "#ff000080", "rgba(255,0,0,0.502)"}),
    [](const auto& info) { return info.param.name; });

TEST(CellFoot, FirstMatchingCaseWins) {
  // The values go by position: erev Shabbat, Shabbat, candle lighting, havdalah, sunrise, sunset,
  // end of the fast. The last five are all text, so a swapped pair would still compile.
  EXPECT_EQ(cellFootHTML({true, false, "16:10", "", "06:30", "16:40"}),
            R"(<div class="cell-foot"><span class="cal-candle">הדלקה 16:10</span></div>)");
  // Erev Shabbat without a candle time falls through to sunrise and sunset.
  EXPECT_EQ(cellFootHTML({true, false, "", "", "06:30", "16:40"}),
            R"(<div class="cell-foot"><span class="cal-zman">06:30 · 16:40</span></div>)");
  // On Shabbat a candle time in the record is passed over.
  EXPECT_EQ(cellFootHTML({false, true, "16:10", "17:25", "06:30", "16:40"}),
            R"(<div class="cell-foot"><span class="cal-havdalah">הבדלה 17:25</span></div>)");
  // Sunrise and sunset show as a pair; with one of them blank there is no foot.
  EXPECT_EQ(cellFootHTML({false, false, "", "", "06:30", ""}), "");
  // The fast's end shows on the printed week and month in its own colour.
  EXPECT_EQ(cellFootHTML({false, true, "", "19:10", "06:20", "18:10", "18:39"}),
            R"(<div class="cell-foot"><span class="cal-fast">סוף הצום 18:39</span></div>)");
  EXPECT_EQ(cellFootHTML({false, false, "", "", "<b>", "&"}),
            R"(<div class="cell-foot"><span class="cal-zman">&lt;b&gt; · &amp;</span></div>)");
}

TEST(GregSpan, OneMonthOrTwo) {
  // The short form needs the same month and the same year; otherwise both dates are written in
  // full. Days and months get no leading zero.
  EXPECT_EQ(fmtGregSpan({2024, 11, 1}, {2024, 11, 30}), "1–30/11/2024");
  EXPECT_EQ(fmtGregSpan({2024, 12, 30}, {2025, 1, 28}), "30/12/2024 – 28/1/2025");
  EXPECT_EQ(fmtGregSpan({2024, 1, 5}, {2025, 1, 6}),
            "5/1/2024 – 6/1/2025");  // same month, another year
}

// page is the civil day the range is printed on, and it decides which times need a date.
struct RangeCase {
  const char* name;
  std::string start, end;
  hebdate::GregorianDate page;
  std::string want;
};

class MeetTimeRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(MeetTimeRange, InJerusalemTime) {
  // locate_zone throws when the time zone data has no such zone, so these rows need that data at
  // hand.
  EXPECT_EQ(formatMeetTimeRange(GetParam().start, GetParam().end,
                                date::locate_zone("Asia/Jerusalem"), GetParam().page),
            GetParam().want);
}

// 06:00 UTC is 09:00 in July and 08:00 in December, so the offset must come from the zone's rules
// for that date. In the last row 22:30 UTC on the 17th is 00:30 on the 18th, the page's own day,
// so no date is shown. A range with a date in it has spaces around its dash.
INSTANTIATE_TEST_SUITE_P(
    Table, MeetTimeRange,
    ::testing::Values(
        RangeCase{"summer_offset",
                  "2025-07-01T06:00:00.000Z",
                  "2025-07-01T07:30:00.000Z",
                  {2025, 7, 1},
                  "09:00–10:30"},
        RangeCase{"winter_offset",
                  "2025-12-01T06:00:00.000Z",
                  "2025-12-01T07:30:00Z",
                  {2025, 12, 1},
                  "08:00–09:30"},
        RangeCase{
            "bad_end_gives_the_start", "2025-07-01T06:00:00.000Z", "soon", {2025, 7, 1}, "09:00"},
        RangeCase{"bad_start_gives_nothing", "06:00", "2025-07-01T07:30:00.000Z", {2025, 7, 1}, ""},
        RangeCase{"end_next_day_shows_its_date",
                  "2026-12-17T20:00:00.000Z",
                  "2026-12-18T05:30:00.000Z",
                  {2026, 12, 17},
                  "22:00 – 07:30 18/12"},
        RangeCase{"start_before_the_page_day_shows_its_date",
                  "2026-12-17T20:00:00.000Z",
                  "2026-12-18T05:30:00.000Z",
                  {2026, 12, 18},
                  "22:00 17/12 – 07:30 18/12"},
        RangeCase{"local_midnight_crossing_in_utc_only",
                  "2026-12-17T22:30:00.000Z",
                  "2026-12-17T23:00:00.000Z",
                  {2026, 12, 18},
                  "00:30–01:00"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace calendar_export
