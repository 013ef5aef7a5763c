/*
 * Checks the holidays that the library lists for a Hebrew date, in Israel and abroad, along with
 * the steps that produce them. Dates go in through holidaysFor and chanukahDayFor, while
 * baseNameOf and keepHoliday are tried directly on descriptions and class bits. The concurrency
 * tests take buildYearObservances as their reference: it builds a year's list afresh, and
 * holidaysFor must give the same answers from many threads. Dates are written year, month, day
 * with Nisan as month 1 and Tishrei as month 7, so a year's first day is {year, 7, 1}.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "hebdate/hebdate.h"
#include "hebdate/holidays/holiday_cache.h"
#include "hebdate/holidays/holiday_names.h"

namespace hebdate {
namespace {

// One date in one place, with the full list expected there. The place matters because the same
// date can differ: 16 Tishrei 5785 is a festival abroad ("chag") but an intermediate day in Israel
// ("other").
struct DayCase {
  const char* label;
  JewishDate date;
  bool inIsrael;
  // Empty means that the call must succeed with no events, which is a different outcome from an
  // error. The order counts and isn't alphabetical by id: on 9 Av 5782 "Tish'a B'Av" comes before
  // "Shabbat Chazon".
  std::vector<Holiday> expected;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of DayCase. Without it a failing case would be shown as raw bytes instead of its label.
void PrintTo(const DayCase& c, std::ostream* os) { *os << c.label; }

class HolidaysOnDate : public testing::TestWithParam<DayCase> {};

// The day's list is compared whole, so an extra event fails as surely as a missing one. Many rows
// pin a moved date: 1 Tishrei 5785 is a Thursday, which puts 3 Tishrei on Shabbat, so the fast of
// Gedaliah is expected on the 4th.
TEST_P(HolidaysOnDate, ListsTheDaysEventsInSourceOrder) {
  const DayCase& c = GetParam();
  auto got = holidaysFor(c.date, c.inIsrael);
  // Ends the case on an error, since the next check dereferences the result.
  ASSERT_TRUE(got.has_value()) << got.error().message;
  // Comparing the serialized text covers id, name, kind and list order at once, and a failure
  // prints both lists in readable form.
  EXPECT_EQ(nlohmann::json(*got).dump(), nlohmann::json(c.expected).dump());
}

constexpr bool kIsrael = true, kDiaspora = false;

// 5785 is a complete common year from Thursday: 14 Nisan falls on Shabbat and
// Pesach begins on a Sunday. In 5782 17 Tammuz and 9 Av fall on Shabbat. 5784 is a deficient
// leap year whose Pesach begins on a Tuesday.
INSTANTIATE_TEST_SUITE_P(
    Calendar, HolidaysOnDate,
    testing::Values(
        DayCase{"rosh hashana named with the year",
                {5785, 7, 1},
                kIsrael,
                {{"Rosh Hashana", "רֹאשׁ הַשָּׁנָה תשפ״ה", "chag"}}},
        DayCase{"fast of Gedaliah moved off Shabbat",
                {5785, 7, 4},
                kIsrael,
                {{"Tzom Gedaliah", "צוֹם גְּדַלְיָה", "tzom"}}},
        DayCase{"yom kippur is a festival",
                {5785, 7, 10},
                kDiaspora,
                {{"Yom Kippur", "יוֹם כִּפּוּר", "chag"}}},
        DayCase{"sukkot I abroad", {5785, 7, 15}, kDiaspora, {{"Sukkot", "סֻכּוֹת א׳", "chag"}}},
        DayCase{"sukkot II abroad", {5785, 7, 16}, kDiaspora, {{"Sukkot", "סֻכּוֹת ב׳", "chag"}}},
        DayCase{"sukkot II in Israel is chol hamoed",
                {5785, 7, 16},
                kIsrael,
                {{"Sukkot", "סֻכּוֹת ב׳ (חוה״מ)", "other"}}},
        DayCase{
            "hoshana raba", {5785, 7, 21}, kIsrael, {{"Sukkot", "סֻכּוֹת ז׳ (הוֹשַׁעְנָא רַבָּה)", "other"}}},
        DayCase{"shmini atzeret in Israel has no simchat torah",
                {5785, 7, 22},
                kIsrael,
                {{"Shmini Atzeret", "שְׁמִינִי עֲצֶרֶת", "chag"}}},
        DayCase{"simchat torah abroad",
                {5785, 7, 23},
                kDiaspora,
                {{"Simchat Torah", "שִׂמְחַת תּוֹרָה", "chag"}}},
        DayCase{"nothing the day after in Israel", {5785, 7, 23}, kIsrael, {}},
        DayCase{"shabbat mevarchim",
                {5785, 7, 24},
                kIsrael,
                {{"Shabbat Mevarchim Chodesh Cheshvan", "שַׁבַּת מְבָרְכִים חוֹדֶשׁ חֶשְׁוָן", "other"}}},
        DayCase{"rosh chodesh on the 30th",
                {5785, 7, 30},
                kIsrael,
                {{"Rosh Chodesh Cheshvan", "רֹאשׁ חוֹדֶשׁ חֶשְׁוָן", "rosh_chodesh"}}},
        DayCase{"ordinary weekday", {5785, 8, 10}, kIsrael, {}},
        DayCase{"yom kippur katan moved from Shabbat to Thursday",
                {5785, 8, 27},
                kIsrael,
                {{"Yom Kippur Katan Kislev", "יוֹם כִּפּוּר קָטָן כִּסְלֵו", "tzom"}}},
        DayCase{"first candle is an eve",
                {5785, 9, 24},
                kIsrael,
                {{"Chanukah", "חֲנוּכָּה: א׳ נֵר", "erev"}}},
        DayCase{"30 Kislev in byte order",
                {5785, 9, 30},
                kIsrael,
                {{"Chag HaBanot", "חַג הַבָּנוֹת", "chol"},
                 {"Chanukah", "חֲנוּכָּה: ז׳ נֵרוֹת", "chol"},
                 {"Rosh Chodesh Tevet", "רֹאשׁ חוֹדֶשׁ טֵבֵת", "rosh_chodesh"}}},
        DayCase{"7 candles on 1 Tevet after a short Kislev",
                {5784, 10, 1},
                kIsrael,
                {{"Chag HaBanot", "חַג הַבָּנוֹת", "chol"},
                 {"Chanukah", "חֲנוּכָּה: ז׳ נֵרוֹת", "chol"},
                 {"Rosh Chodesh Tevet", "רֹאשׁ חוֹדֶשׁ טֵבֵת", "rosh_chodesh"}}},
        DayCase{"eighth day of Chanukah after a short Kislev",
                {5784, 10, 3},
                kIsrael,
                {{"Chanukah", "חֲנוּכָּה: יוֹם ח׳", "chol"}}},
        DayCase{"yom kippur katan names Adar I",
                {5784, 11, 29},
                kIsrael,
                {{"Yom Kippur Katan Adar", "יוֹם כִּפּוּר קָטָן אֲדָר א׳", "tzom"}}},
        DayCase{"leap-year month words",
                {5784, 12, 29},
                kIsrael,
                {{"Shabbat Mevarchim Chodesh Adar", "שַׁבַּת מְבָרְכִים חוֹדֶשׁ אֲדָר ב׳", "other"},
                 {"Shabbat Shekalim", "שַׁבַּת שְׁקָלִים", "other"}}},
        DayCase{"rosh chodesh adar II",
                {5784, 13, 1},
                kIsrael,
                {{"Rosh Chodesh Adar", "רֹאשׁ חוֹדֶשׁ אֲדָר ב׳", "rosh_chodesh"}}},
        DayCase{
            "shabbat shirah", {5785, 11, 10}, kIsrael, {{"Shabbat Shirah", "שַׁבַּת שִׁירָה", "other"}}},
        DayCase{"purim katan", {5784, 12, 14}, kIsrael, {{"Purim Katan", "פּוּרִים קָטָן", "chol"}}},
        DayCase{"fast of Esther moved back to Thursday",
                {5784, 13, 11},
                kIsrael,
                {{"Ta'anit Esther", "תַּעֲנִית אֶסְתֵּר", "tzom"}}},
        DayCase{"erev purim on Shabbat Zachor",
                {5784, 13, 13},
                kIsrael,
                {{"Purim", "עֶרֶב פּוּרִים", "erev"}, {"Shabbat Zachor", "שַׁבַּת זָכוֹר", "other"}}},
        DayCase{"purim in Adar II", {5784, 13, 14}, kIsrael, {{"Purim", "פּוּרִים", "chol"}}},
        DayCase{"erev purim and the fast of Esther",
                {5785, 12, 13},
                kIsrael,
                {{"Purim", "עֶרֶב פּוּרִים", "erev"}, {"Ta'anit Esther", "תַּעֲנִית אֶסְתֵּר", "tzom"}}},
        DayCase{"purim meshulash",
                {5785, 12, 16},
                kIsrael,
                {{"Purim Meshulash", "פּוּרִים מְשׁוּלָּשׁ", "chol"}}},
        DayCase{"shabbat shekalim on rosh chodesh adar",
                {5785, 12, 1},
                kIsrael,
                {{"Rosh Chodesh Adar", "רֹאשׁ חוֹדֶשׁ אֲדָר", "rosh_chodesh"},
                 {"Shabbat Shekalim", "שַׁבַּת שְׁקָלִים", "other"}}},
        DayCase{"fast of the firstborn moved to Thursday",
                {5785, 1, 12},
                kIsrael,
                {{"Ta'anit Bechorot", "תַּעֲנִית בְּכוֹרוֹת", "tzom"}}},
        DayCase{"erev pesach on Shabbat HaGadol",
                {5785, 1, 14},
                kIsrael,
                {{"Pesach", "עֶרֶב פֶּסַח", "erev"}, {"Shabbat HaGadol", "שַׁבַּת הַגָּדוֹל", "other"}}},
        DayCase{"birkat hachamah",
                {5769, 1, 14},
                kIsrael,
                {{"Birkat Hachamah", "בִּרְכַּת הַחַמָּה", "chol"},
                 {"Pesach", "עֶרֶב פֶּסַח", "erev"},
                 {"Ta'anit Bechorot", "תַּעֲנִית בְּכוֹרוֹת", "tzom"}}},
        DayCase{"pesach II abroad", {5785, 1, 16}, kDiaspora, {{"Pesach", "פֶּסַח ב׳", "chag"}}},
        DayCase{
            "pesach II in Israel", {5785, 1, 16}, kIsrael, {{"Pesach", "פֶּסַח ב׳ (חוה״מ)", "other"}}},
        DayCase{"pesach VIII only abroad", {5785, 1, 22}, kIsrael, {}},
        DayCase{"yom hashoah moved back from Friday",
                {5785, 1, 26},
                kIsrael,
                {{"Yom HaShoah", "יוֹם הַשּׁוֹאָה", "national"}}},
        DayCase{"yom hashoah moved on from Sunday",
                {5784, 1, 28},
                kIsrael,
                {{"Yom HaShoah", "יוֹם הַשּׁוֹאָה", "national"}}},
        DayCase{"yom hazikaron before a Thursday independence day",
                {5785, 2, 2},
                kIsrael,
                {{"Yom HaZikaron", "יוֹם הַזִּכָּרוֹן", "national"}}},
        DayCase{"independence day moved to Tuesday",
                {5784, 2, 6},
                kDiaspora,
                {{"Yom HaAtzma'ut", "יוֹם הָעַצְמָאוּת", "national"}}},
        DayCase{"no herzl day", {5784, 2, 10}, kIsrael, {}},
        DayCase{"shavuot in Israel", {5785, 3, 6}, kIsrael, {{"Shavuot", "שָׁבוּעוֹת", "chag"}}},
        DayCase{"shavuot II abroad", {5785, 3, 7}, kDiaspora, {{"Shavuot", "שָׁבוּעוֹת ב׳", "chag"}}},
        DayCase{"17 Tammuz moved off Shabbat",
                {5782, 4, 18},
                kIsrael,
                {{"Tzom Tammuz", "צוֹם י״ז בְּתַמּוּז", "tzom"}}},
        DayCase{"9 Av on Shabbat",
                {5782, 5, 9},
                kIsrael,
                {{"Tish'a B'Av", "עֶרֶב תִּשְׁעָה בְּאָב", "tzom"}, {"Shabbat Chazon", "שַׁבַּת חֲזוֹן", "other"}}},
        DayCase{
            "postponed 9 Av", {5782, 5, 10}, kIsrael, {{"Tish'a B'Av", "(תִּשְׁעָה בְּאָב (נִדְחָה", "tzom"}}},
        DayCase{"leil selichot", {5785, 6, 20}, kIsrael, {{"Leil Selichot", "סְלִיחוֹת", "chol"}}}));

// Asks for the same calendar date twice: in the first year it must give exactly the one id, and a
// year earlier nothing at all. A date added here must therefore be free of other events in both
// years, such as a Shabbat Mevarchim, or the row fails for an unrelated reason.
TEST(HolidaysFor, IsraeliDaysBeginInTheirFirstYear) {
  struct Row {
    const char* id;
    std::int64_t firstYear, month, day;
  };
  // In 5708 Pesach began on a Saturday, so both days came a day early.
  const Row rows[] = {{"Yom HaZikaron", 5708, 2, 3},
                      {"Yom HaAtzma'ut", 5708, 2, 4},
                      {"Yom HaShoah", 5711, 1, 27},
                      {"Yom Yerushalayim", 5727, 2, 28}};
  auto ids = [](std::int64_t year, std::int64_t month, std::int64_t day) {
    std::vector<std::string> out;
    // Held in a named variable so that the list lives as long as the loop that walks it.
    const auto list = holidaysFor({year, month, day}, true);
    for (const auto& h : list.value()) out.push_back(h.id);
    return out;
  };
  for (const Row& r : rows) {
    EXPECT_EQ(ids(r.firstYear, r.month, r.day), std::vector<std::string>{r.id});
    // The id goes into the message because the expected list is empty and wouldn't tell which row
    // failed.
    EXPECT_EQ(ids(r.firstYear - 1, r.month, r.day), std::vector<std::string>{}) << r.id;
  }
}

// No Hebrew month is longer than 30 days, so day 31 must fail rather than roll over into the next
// month.
TEST(HolidaysFor, ImpossibleDateFailsWithTheCalendarMessage) {
  auto got = holidaysFor({5785, 8, 31}, true);
  ASSERT_FALSE(got.has_value());
  EXPECT_EQ(got.error().message, "invalid Hebrew day 31");
  // Years count from 1, so year 0 is refused. The bad month in the next check is 15 and not 14, a
  // number that the month functions accept as Nisan.
  EXPECT_FALSE(holidaysFor({0, 7, 1}, true).has_value());
  EXPECT_FALSE(chanukahDayFor({5785, 15, 1}).has_value());
}

TEST(HolidaysFor, SendsHolidayUnderItsJsonKeys) {
  const Holiday h{"Purim", "x", "chol"};
  const nlohmann::json j = h;
  // Both sides are JSON objects, so key order has no effect, but a renamed or additional key
  // fails.
  EXPECT_EQ(j, nlohmann::json::parse(R"({"id":"Purim","name":"x","kind":"chol"})"));
  EXPECT_EQ(j.get<Holiday>(), h);
}

// Zero means that the date is outside Chanukah. The count depends on the length of Kislev: with 30
// days, 25 to 30 Kislev are days 1 to 6 and 1 Tevet is day 7; with 29 days, 1 Tevet is day 6 and
// the eighth day moves to 3 Tevet. These are days, not candles: 30 Kislev 5785 is day 6 here,
// while its holiday name counts seven candles.
TEST(ChanukahDay, CountsFrom25KislevAcrossTevet) {
  struct Row {
    JewishDate date;
    std::int64_t day;
  };
  // 5785 has a 30-day Kislev, 5784 a 29-day one.
  const Row rows[] = {{{5785, 9, 24}, 0}, {{5785, 9, 25}, 1}, {{5785, 9, 30}, 6},
                      {{5785, 10, 1}, 7}, {{5785, 10, 2}, 8}, {{5785, 10, 3}, 0},
                      {{5784, 9, 29}, 5}, {{5784, 10, 1}, 6}, {{5784, 10, 3}, 8},
                      {{5784, 10, 4}, 0}, {{5785, 1, 15}, 0}};
  for (const Row& r : rows) {
    auto got = chanukahDayFor(r.date);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, r.day) << r.date.year << "-" << r.date.month << "-" << r.date.day;
  }
}

// One description can lose two parts: "Sukkot VII (Hoshana Raba)" sheds both the bracketed note
// and the numeral. "Purim Katan" and "Shabbat Shuva" must come through whole, as they are days of
// their own and not variants of another. The last row marks a limit: a two-digit candle count is
// left in place.
TEST(BaseName, StripsTheEightPatternsInOrder) {
  const std::pair<const char*, const char*> rows[] = {
      {"Rosh Hashana 5785", "Rosh Hashana"},
      {"Rosh Hashana II", "Rosh Hashana"},
      {"Sukkot VII (Hoshana Raba)", "Sukkot"},
      {"Pesach IV (CH''M)", "Pesach"},
      {"Pesach VIII", "Pesach"},
      {"Tish'a B'Av (observed)", "Tish'a B'Av"},
      {"Erev Tish'a B'Av", "Tish'a B'Av"},
      {"Erev Pesach", "Pesach"},
      {"Chanukah: 1 Candle", "Chanukah"},
      {"Chanukah: 5 Candles", "Chanukah"},
      {"Chanukah: 8th Day", "Chanukah"},
      {"Rosh Chodesh Adar II", "Rosh Chodesh Adar"},
      {"Shabbat Mevarchim Chodesh Adar I", "Shabbat Mevarchim Chodesh Adar"},
      {"Yom HaAtzma'ut", "Yom HaAtzma'ut"},
      {"Shabbat Shuva", "Shabbat Shuva"},
      {"Purim Katan", "Purim Katan"},
      {"Rosh Hashana 950", "Rosh Hashana"},
      {"Rosh Hashana 12000", "Rosh Hashana"},
      {"Chanukah: 8 Candles", "Chanukah"},
      {"Chanukah: 10 Candles", "Chanukah: 10 Candles"},
  };
  for (const auto& [description, base] : rows) {
    EXPECT_EQ(observance::baseNameOf(description), base) << description;
  }
}

// The class bits take part in the decision, not just the name: "Herzl Day" is dropped as a modern
// Israeli day but kept as a minor holiday.
TEST(KeepHoliday, DropsModernDaysOtherThanTheFourNationalDays) {
  auto event = [](const char* description, unsigned classes) {
    HolidayEvent e;
    e.description = description;
    e.classes = classes;
    return e;
  };
  EXPECT_FALSE(keepHoliday(event("Herzl Day", kModernIsraeli)));
  EXPECT_FALSE(keepHoliday(event("Yom HaAliyah School Observance", kModernIsraeli)));
  EXPECT_TRUE(keepHoliday(event("Yom HaZikaron", kModernIsraeli)));
  // The eve of a national day must survive too, although its description starts with "Erev" and it
  // carries a second class bit.
  EXPECT_TRUE(keepHoliday(event("Erev Yom HaShoah", kModernIsraeli | kEve)));
  EXPECT_TRUE(keepHoliday(event("Herzl Day", kMinorHoliday)));
}

// Eight threads ask for dates from six years at once. The expected lists are built beforehand with
// buildYearObservances, so they don't depend on the answers under test.
TEST(HolidayCache, ConcurrentReadersSeeTheColdBuild) {
  constexpr std::int64_t kFirstYear = 5900, kYears = 6;
  // Runs parallel to days: expected[k] is the whole list for days[k]. A date with two events gets
  // two equal entries, so it is simply asked for more often.
  std::vector<std::vector<Holiday>> expected;  // by year and day
  std::vector<JewishDate> days;
  for (std::int64_t y = kFirstYear; y < kFirstYear + kYears; ++y) {
    const auto cold = observance::buildYearObservances(y, false);
    for (const auto& h : cold.shown) {
      days.push_back(jewishFromFixed(h.fixed));
      std::vector<Holiday> list;
      // Gathers the day's other events as well, because holidaysFor returns them together, and
      // keeps the order they have in shown.
      for (const auto& other : cold.shown) {
        if (other.fixed == h.fixed) list.push_back(other.holiday);
      }
      expected.push_back(std::move(list));
    }
  }
  std::vector<std::thread> threads;
  // One slot per thread, so no two threads write the same element and no lock is needed. A
  // std::vector<bool> would break this, because its neighbouring elements can share a byte.
  std::vector<int> failures(8, 0);
  for (int t = 0; t < 8; ++t) {
    // The loop variable is copied because it changes while the thread runs. The rest is captured
    // by reference and stays alive until the threads are joined.
    threads.emplace_back([&, t] {
      // With a stride of 3, threads 0, 3 and 6 walk through the same indexes, so requests for the
      // same date can coincide. The index wraps round the date list four times.
      for (std::size_t i = static_cast<std::size_t>(t); i < days.size() * 4; i += 3) {
        const std::size_t k = i % days.size();
        auto got = holidaysFor(days[k], false);
        // The check for an error comes first, since a failed result has no list to compare.
        if (!got || *got != expected[k]) ++failures[static_cast<std::size_t>(t)];
        (void)parshaFor(days[k], t % 2 == 0);
      }
    });
  }
  // The counters may be read only after the threads have finished, and destroying an unjoined
  // std::thread would terminate the program.
  for (auto& th : threads) th.join();
  // Counts the slots still at zero, so 8 means that no thread saw a wrong answer.
  EXPECT_EQ(std::count(failures.begin(), failures.end(), 0), 8);
}

// What observancesOf returns is compared by identity, not content: a rebuilt 5700 has the same
// holidays and must still differ from the first result.
TEST(HolidayCache, KeepsYearsInUseAndDropsTheLeastRecentlyUsed) {
  const auto inUse = observance::observancesOf(5786, true);
  const auto idle = observance::observancesOf(5700, true);
  // Touches 5786 after each of 100 other years, so it stays recently used while 5700 becomes the
  // oldest. Together that makes 102 lists; a cache with room for them all would fail the last
  // check.
  for (std::int64_t y = 6000; y < 6100; ++y) {
    (void)observance::observancesOf(y, y % 2 == 0);
    (void)observance::observancesOf(5786, true);
  }
  EXPECT_EQ(observance::observancesOf(5786, true), inUse);  // the same list, not rebuilt
  EXPECT_NE(observance::observancesOf(5700, true), idle);   // dropped, built anew
}

// Many threads over more years than the cache holds: evictions and rebuilds
// race with readers, and every answer still equals a cold build.
TEST(HolidayCache, EvictionUnderConcurrentUseKeepsAnswersRight) {
  constexpr std::int64_t kFirstYear = 6200, kYears = 60;
  // The name of Rosh Hashana's first day ends in the letters of the year, so a list taken from the
  // wrong year can't match.
  std::vector<std::vector<Holiday>> expected;  // Rosh Hashana, by year and place
  for (std::int64_t y = kFirstYear; y < kFirstYear + kYears; ++y) {
    // This order fixes the index that the threads decode: Israel comes first, so even positions
    // are Israel. Position 5 gives 5 / 2 = 2, hence year 6202, and being odd it means abroad.
    for (bool israel : {true, false}) {
      const auto cold = observance::buildYearObservances(y, israel);
      std::vector<Holiday> list;
      for (const auto& h : cold.shown)
        if (h.fixed == newYearFixed(y)) list.push_back(h.holiday);
      expected.push_back(std::move(list));
    }
  }
  std::vector<std::thread> threads;
  std::vector<int> failures(4, 0);
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      // The threads follow the same sequence from starting points seven lists apart and go round
      // it up to three times, so one may need a list that the others have just pushed out.
      for (std::size_t i = static_cast<std::size_t>(t) * 7; i < expected.size() * 3; ++i) {
        const std::size_t k = i % expected.size();
        const std::int64_t year = kFirstYear + static_cast<std::int64_t>(k / 2);
        auto got = holidaysFor({year, 7, 1}, k % 2 == 0);
        if (!got || *got != expected[k]) ++failures[static_cast<std::size_t>(t)];
      }
    });
  }
  for (auto& th : threads) th.join();
  EXPECT_EQ(std::count(failures.begin(), failures.end(), 0), 4);
}

}  // namespace
}  // namespace hebdate
