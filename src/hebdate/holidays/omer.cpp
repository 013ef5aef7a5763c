/*
 * Works out the omer day of a date and composes its Hebrew counting sentence. A date becomes a
 * fixed day, its distance from the start of the count gives the day number, and that number yields
 * the week, the place in the week and the text. The phrase helpers each end in a space, so the
 * pieces join without further separators.
 */
#include "hebdate/holidays/omer.h"

#include <array>
#include <string_view>

#include "common/record_json.h"

namespace hebdate {

namespace {

// Indexed by the number itself; the empty slot 0 keeps the index equal to the value.
constexpr std::array<std::string_view, 10> kUnits{
    "", "אֶחָד", "שְׁנַיִם", "שְׁלוֹשָׁה", "אַרְבָּעָה", "חֲמִשָׁה", "שִׁשָׁה", "שִׁבְעָה", "שְׁמוֹנָה", "תִּשְׁעָה",
};
// Indexed by the tens digit; four is enough because the count ends at 49.
constexpr std::array<std::string_view, 5> kTens{
    "", "עֲשָׂרָה", "עֶשְׂרִים", "שְׁלוֹשִׁים", "אַרְבָּעִים",
};

constexpr std::string_view kToday = "הַיוֹם ";
constexpr std::string_view kDay = "יוֹם ";
constexpr std::string_view kTwoDays = "שְׁנֵי יָמִים ";
constexpr std::string_view kDaysWord = "יָמִים";
constexpr std::string_view kTeen = " עָשָׂר";
constexpr std::string_view kDayAfterNumber = " יוֹם ";
constexpr std::string_view kAndBetweenNumbers = " וְ";
constexpr std::string_view kOfTheOmer = "לָעוֹמֶר";
constexpr std::string_view kWhichAre = ", שְׁהֵם ";
constexpr std::string_view kOneWeek = "שָׁבוּעַ ";
constexpr std::string_view kTwoWeeks = "שְׁנֵי שָׁבוּעוֹת ";
constexpr std::string_view kWeeksWord = "שָׁבוּעוֹת";
constexpr std::string_view kAnd = "וְ";

constexpr std::int64_t kFirstDayOfCount = 16;  // of Nisan
constexpr std::int64_t kDaysOfCount = 49;

std::string join(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (auto p : parts) out += p;
  return out;
}

// "n days" inside a count or a remainder: 1, 2 and 3..9 take different forms.
std::string smallDays(std::int64_t n) {
  // One puts the noun before the number, and two has a phrase of its own without a numeral.
  if (n == 1) return join({kDay, kUnits[1], " "});
  if (n == 2) return std::string(kTwoDays);
  return join({kUnits[n], " ", kDaysWord, " "});
}

std::string countPhrase(std::int64_t n) {
  std::string out(kToday);
  if (n < 10) return out + smallDays(n);
  if (n == 10) return out + join({kTens[1], " ", kDaysWord, " "});
  if (n < 20) return out + join({kUnits[n - 10], kTeen, kDayAfterNumber});
  if (n % 10 == 0) return out + join({kTens[n / 10], kDayAfterNumber});
  // Units come before tens: 23 takes kUnits[3], then kTens[2].
  return out + join({kUnits[n % 10], kAndBetweenNumbers, kTens[n / 10], kDayAfterNumber});
}

std::string weekPhrase(std::int64_t weeks) {
  if (weeks == 1) return join({kOneWeek, kUnits[1], " "});
  if (weeks == 2) return std::string(kTwoWeeks);
  return join({kUnits[weeks], " ", kWeeksWord, " "});
}

}  // namespace

std::string omerSentence(std::int64_t day) {
  if (day < 1 || day > kDaysOfCount) return {};
  std::string out = countPhrase(day);
  if (day < 7) return out + std::string(kOfTheOmer);
  // Every branch of countPhrase ends in a one-byte space, so removing one char cannot split a
  // Hebrew letter.
  out.pop_back();  // the count's trailing space gives way to the comma
  out += kWhichAre;
  out += weekPhrase(day / 7);
  // Day 17 gives two weeks and three days; day 14 is two whole weeks and adds nothing.
  if (day % 7 > 0) out += join({kAnd, smallDays(day % 7)});
  return out + std::string(kOfTheOmer);
}

std::int64_t omerCountStart(std::int64_t year) {
  // The dereference relies on a valid year, which omerFor has established by converting its date
  // first.
  return *fixedFromJewish(year, 1, kFirstDayOfCount);  // every year has 16 Nisan
}

std::int64_t omerDayOn(std::int64_t countStart, std::int64_t fixed) {
  const std::int64_t d = fixed - countStart;
  // Offset 0 is day 1, offset 48 is day 49, and offset 49 is already outside.
  return (d < 0 || d >= kDaysOfCount) ? 0 : d + 1;
}

Result<std::optional<OmerInfo>> omerFor(const JewishDate& date, [[maybe_unused]] bool inIsrael) {
  auto day = fixedFromJewish(date.year, date.month, date.day);
  if (!day) return tamrivo::Fail(day.error().message);
  const std::int64_t n = omerDayOn(omerCountStart(date.year), *day);
  if (n == 0) return std::nullopt;
  const std::int64_t d = n - 1;
  // The week here is the one in progress, unlike the completed weeks in the sentence: day 14 gives
  // 13 / 7 + 1 = 2 and place 7, day 15 gives week 3 and place 1.
  return OmerInfo{n, d / 7 + 1, n % 7 == 0 ? 7 : n % 7, omerSentence(n)};
}

void to_json(nlohmann::json& j, const OmerInfo& o) { tamrivo::json::writeFields(j, o); }
void from_json(const nlohmann::json& j, OmerInfo& o) { tamrivo::json::readFields(j, o); }

}  // namespace hebdate
