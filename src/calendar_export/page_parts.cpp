// Pieces shared by the page builders: shortening, holiday classes, the cell
// foot and holiday limit, the Gregorian span and the meeting colour.

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "calendar_export/pages.h"
#include "common/utf8.h"
#include "common/white_space.h"
#include "pdf/color.h"
#include "pdf/esc.h"
#include "store/meeting_palette.h"
#include "store/timestamp.h"

namespace calendar_export {

// The extern declaration in pages.h gives this const array external linkage; without it the name
// would be local to this file and the other page builders would not link.
const std::string_view kWeekdayHeads[7] = {"א׳", "ב׳", "ג׳", "ד׳", "ה׳", "ו׳", "שבת"};

// Works on code points, so a multi-byte letter is not split. With n = 4, "abcdef" sets cut to 3 at
// the third letter and returns "abc…" on reaching the fifth, while "abcd" never passes n and comes
// back whole. The mark counts as one of the n.
std::string truncateRunes(std::string_view text, std::size_t n) {
  text = tamrivo::trimSpace(text);
  // Byte offset where the (n-1)th code point ends, and whether more than n follow.
  std::size_t count = 0, cut = 0;
  for (std::size_t i = 0; i < text.size();) {
    // Moves i past the code point it reads; the loop has no other step forward.
    tamrivo::nextCodePoint(text, i);
    ++count;
    if (count == n - 1) cut = i;
    if (count > n) return std::string(text.substr(0, cut)) + "…";
  }
  return std::string(text);
}

// The views returned point at string literals, so they outlive the call. A kind that is not in the
// table gets the "other" class rather than an empty one.
std::string_view holidayClass(std::string_view kind) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kClasses{{
      {"chag", "cal-hol cal-hol-chag"},
      {"erev", "cal-hol cal-hol-erev"},
      {"tzom", "cal-hol cal-hol-tzom"},
      {"chol", "cal-hol cal-hol-chol"},
      {"national", "cal-hol cal-hol-national"},
      {"rosh_chodesh", "cal-hol cal-hol-rosh"},
  }};
  for (const auto& [k, cls] : kClasses)
    if (k == kind) return cls;
  return "cal-hol cal-hol-other";
}

// The order of the tests is the rule: the first one whose time is present wins, so a fast on a
// Friday still shows candle lighting. A missing time falls through to the next test, and a Friday
// without a candle time can end up with the sun line. The views returned refer to the caller's
// text, which must outlive the result.
CellFoot cellFoot(const FootTimes& day) {
  if (day.erevShabbat && !day.candleLighting.empty())
    return {.kind = FootKind::Candle, .time = day.candleLighting};
  // A fast's end comes before havdalah: Yom Kippur on Shabbat ends at nightfall.
  if (!day.fastEnds.empty()) return {.kind = FootKind::Fast, .time = day.fastEnds};
  if (day.shabbat && !day.havdalah.empty())
    return {.kind = FootKind::Havdalah, .time = day.havdalah};
  if (!day.sunrise.empty() && !day.sunset.empty())
    return {.kind = FootKind::Sun, .sunrise = day.sunrise, .sunset = day.sunset};
  return {};
}

std::size_t holidayLimit(const hebdate::MonthCell& cell) {
  // A crowded cell keeps room for its portion, omer or candle.
  const bool crowded = !cell.parshaHe.empty() || cell.omerDay > 0 || cell.chanukahDay > 0;
  // A cell on omer day 5 lists two holidays; one with no portion, omer or Chanukah day lists
  // three.
  return crowded ? 2 : 3;
}

std::string cellFootHTML(const FootTimes& day) {
  const CellFoot foot = cellFoot(day);
  std::string span;
  switch (foot.kind) {
    case FootKind::Candle:
      span = R"(<span class="cal-candle">הדלקה )" + pdf::Esc(foot.time) + "</span>";
      break;
    case FootKind::Fast:
      span = R"(<span class="cal-fast">סוף הצום )" + pdf::Esc(foot.time) + "</span>";
      break;
    case FootKind::Havdalah:
      span = R"(<span class="cal-havdalah">הבדלה )" + pdf::Esc(foot.time) + "</span>";
      break;
    case FootKind::Sun:
      span = R"(<span class="cal-zman">)" + pdf::Esc(foot.sunrise) + " · " + pdf::Esc(foot.sunset) +
             "</span>";
      break;
    case FootKind::None:
      // Returns before the wrapper is added, so a cell with nothing to show gets no empty foot
      // div.
      return {};
  }
  return R"(<div class="cell-foot">)" + span + "</div>";
}

std::string fmtGregSpan(const hebdate::GregorianDate& from, const hebdate::GregorianDate& to) {
  // The year is compared too, since the same month number in two years is not one month. 3 to 28
  // April 2024 gives "3–28/4/2024"; 20 April to 18 May gives "20/4/2024 – 18/5/2024".
  if (from.year == to.year && from.month == to.month)
    return fmt::format("{}–{}/{}/{}", from.day, to.day, from.month, from.year);
  return fmt::format("{}/{}/{} – {}/{}/{}", from.day, from.month, from.year, to.day, to.month,
                     to.year);
}

namespace {

// Clamping before scaling keeps the result within 0 to 255, so the hex form below has exactly two
// digits a channel. 0.5 becomes 127.5, which lround takes to 128, or "80" in hex.
int channel(double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); }

}  // namespace

std::string meetingBackground(const store::Meeting& meeting) {
  const auto color = pdf::ParseColor(tamrivo::trimSpace(meeting.color));
  if (!color || !color->visible()) {
    // As the window does for a meeting without a colour: by id, so the same
    // meeting keeps its colour between views.
    const auto n = static_cast<std::int64_t>(store::kMeetingPalette.size());
    // In C++ the remainder takes the sign of the dividend, so a negative id needs the second step:
    // were n 8, id -3 would give -3, then 5. The palette must not be empty, as n is the divisor.
    return std::string(store::kMeetingPalette[static_cast<std::size_t>((meeting.id % n + n) % n)]);
  }
  if (color->a >= 1)
    return fmt::format("#{:02x}{:02x}{:02x}", channel(color->r), channel(color->g),
                       channel(color->b));
  // Only a partly transparent colour gets here; its alpha is written with up to three significant
  // digits.
  return fmt::format("rgba({},{},{},{:.3g})", channel(color->r), channel(color->g),
                     channel(color->b), std::clamp(color->a, 0.0, 1.0));
}

std::optional<LocalTime> localTimeOf(std::string_view rfc3339, const date::time_zone* zone) {
  using namespace std::chrono;
  const auto t = store::parseRfc3339(rfc3339);
  if (!t) return std::nullopt;
  // Without a zone the UTC count is relabelled as local time, unchanged, so both cases go through
  // the same arithmetic below.
  const auto local = zone ? zone->to_local(t->instant.seconds)
                          : date::local_seconds(t->instant.seconds.time_since_epoch());
  // floor, not truncation, keeps `since` between 0 and 24 hours before 1970 as well: one hour
  // before the epoch falls on day -1 at 23:00. Seconds are dropped, so 13:45:59 reads as 13:45.
  const auto day = floor<days>(local);
  const auto since = local - day;
  return LocalTime{day.time_since_epoch().count() + hebdate::kUnixEpochFixed,
                   static_cast<int>(since / hours(1)),
                   static_cast<int>(since % hours(1) / minutes(1))};
}

// Returns a reference into the note, which must outlive its use. A title of white space alone
// counts as empty, but the text itself is returned untrimmed.
const std::string& noteText(const store::Note& note) {
  return tamrivo::trimSpace(note.title).empty() ? note.body : note.title;
}

std::string countLinesHTML(std::int64_t omerDay, std::int64_t chanukahDay) {
  std::string html;
  if (omerDay > 0)
    html += R"(<span class="cal-omer">)" + pdf::Esc(fmt::format("עומר {}", omerDay)) + "</span>";
  if (chanukahDay > 0)
    html +=
        R"(<span class="cal-hol">)" + pdf::Esc(fmt::format("נר חנוכה {}", chanukahDay)) + "</span>";
  return html;
}

std::string cellItemsHTML(const std::vector<store::Meeting>& meetings,
                          const std::vector<store::Note>& notes, std::size_t limit,
                          std::size_t runes) {
  std::string html;
  for (std::size_t i = 0; i < meetings.size() && i < limit; ++i) {
    if (meetings[i].title.empty()) break;
    html += R"(<span class="cal-meet" style="background:)" +
            pdf::Esc(meetingBackground(meetings[i])) + R"(">)" +
            pdf::Esc(truncateRunes(meetings[i].title, runes)) + "</span>";
  }
  // Notes have a limit of their own and do not share the meetings' one: with a limit of 2, a cell
  // can hold two chips and two notes.
  for (std::size_t i = 0; i < notes.size() && i < limit; ++i) {
    const std::string text = truncateRunes(noteText(notes[i]), runes);
    if (!text.empty()) html += R"(<span class="cal-note">)" + pdf::Esc(text) + "</span>";
  }
  return html;
}

}  // namespace calendar_export
