/*
 * Gathers places from two sources, the city table and the system's zone table, and finds those
 * that match a query. The zone table is parsed on the first search with a non-blank query and kept
 * for the life of the process, as are ICU's name objects, which supply each zone's Hebrew and
 * English names. SearchPlaces puts the query and each candidate's names through the same
 * searchForm, so they compare as plain substrings; matchOf's rank then decides the order and what
 * the cut drops.
 */
#include "hebdate/cities/places.h"

#include <unicode/locdspnm.h>
#include <unicode/locid.h>
#include <unicode/tznames.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "common/record_json.h"
#include "hebdate/cities/cities.h"

namespace hebdate::cities {
namespace {

// If it can't be opened, readFile gives an empty text, and the search covers the city table alone.
constexpr const char* kZoneTab = "/usr/share/zoneinfo/zone1970.tab";

std::string utf8(const icu::UnicodeString& s) {
  std::string out;
  s.toUTF8String(out);
  return out;
}

// Case folded, without the quote marks of an abbreviation, so that ארה"ב
// typed with ASCII quotes finds ארה״ב.
std::string searchForm(std::string_view text) {
  auto s = icu::UnicodeString::fromUTF8(
      icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  s.foldCase();
  for (char16_t mark : {u'"', u'\'', u'`', u'\u05F4', u'\u05F3'})
    s.findAndReplace(icu::UnicodeString(mark), "");
  // Trimmed last, since removing a mark can lay bare a space at the edge; a text of only marks and
  // spaces ends up empty.
  return utf8(s.trim());
}

// ±DDMM[SS] or ±DDDMM[SS] as degrees.
std::optional<double> readAngle(std::string_view s, std::size_t degreeDigits) {
  // A sign, the degrees and two digits of minutes, with two more for seconds: 5 or 7 characters
  // for a latitude, 6 or 8 for a longitude.
  if (s.size() != degreeDigits + 3 && s.size() != degreeDigits + 5) return std::nullopt;
  if (s[0] != '+' && s[0] != '-') return std::nullopt;
  double value = 0, unit = 1;
  // The unit goes 1, 60, 3600: +314650 with two degree digits is 31 + 46/60 + 50/3600, about
  // 31.78.
  for (std::size_t at = 1, width = degreeDigits; at < s.size();
       at += width, width = 2, unit *= 60) {
    int part = 0;
    auto [end, ec] = std::from_chars(s.data() + at, s.data() + at + width, part);
    if (ec != std::errc{} || end != s.data() + at + width) return std::nullopt;
    value += part / unit;
  }
  // The sign is applied to the sum, not to the degrees, so -0030 gives -0.5 although its degrees
  // are zero.
  return s[0] == '-' ? -value : value;
}

// ICU's names of the two languages, made once.
struct Names {
  std::unique_ptr<icu::TimeZoneNames> zoneHe, zoneEn;
  std::unique_ptr<icu::LocaleDisplayNames> shortHe, shortEn;
};

const Names& names() {
  static const Names n = [] {
    UErrorCode status = U_ZERO_ERROR;
    Names made;
    made.zoneHe.reset(icu::TimeZoneNames::createInstance(icu::Locale("he"), status));
    made.zoneEn.reset(icu::TimeZoneNames::createInstance(icu::Locale("en"), status));
    UDisplayContext shortForm[] = {UDISPCTX_LENGTH_SHORT};
    made.shortHe.reset(icu::LocaleDisplayNames::createInstance(icu::Locale("he"), shortForm, 1));
    made.shortEn.reset(icu::LocaleDisplayNames::createInstance(icu::Locale("en"), shortForm, 1));
    return made;
  }();
  return n;
}

// Falls back on the last part of the zone's name when ICU has none: America/New_York gives New
// York, and a name without a slash is used whole, as npos + 1 is 0.
std::string exemplar(const icu::TimeZoneNames* zoneNames, std::string_view zone) {
  icu::UnicodeString name;
  if (zoneNames)
    zoneNames->getExemplarLocationName(icu::UnicodeString::fromUTF8(std::string(zone)), name);
  if (!name.isEmpty()) return utf8(name);
  std::string last(zone.substr(zone.rfind('/') + 1));
  std::replace(last.begin(), last.end(), '_', ' ');
  return last;
}

// Every name the country goes by in either language, in search form.
std::vector<std::string> countryForms(const std::string& code) {
  icu::Locale region("", code.c_str());
  icu::UnicodeString he, en, shortHe, shortEn;
  region.getDisplayCountry(icu::Locale("he"), he);
  region.getDisplayCountry(icu::Locale("en"), en);
  if (names().shortHe) names().shortHe->regionDisplayName(code.c_str(), shortHe);
  if (names().shortEn) names().shortEn->regionDisplayName(code.c_str(), shortEn);
  // matchOf relies on this order: the two codes first, then the names.
  return {searchForm(code),     searchForm(region.getISO3Country()), searchForm(utf8(he)),
          searchForm(utf8(en)), searchForm(utf8(shortHe)),           searchForm(utf8(shortEn))};
}

enum class Match { None, Whole, Part };

// Whole: a code, or a name or country that begins with the query; Part: the
// query inside one of them. A code matches only whole: "ru" must not find
// every "Peru".
Match matchOf(const Place& p, const std::string& query) {
  Match best = Match::None;
  auto consider = [&](const std::string& form) {
    // SearchPlaces returns early for an empty query; find would otherwise place it at 0 in every
    // non-empty name.
    auto at = form.empty() ? std::string::npos : form.find(query);
    if (at == 0) best = Match::Whole;
    if (at != std::string::npos && best == Match::None) best = Match::Part;
  };
  consider(searchForm(p.nameHe));
  consider(searchForm(p.nameEn));
  auto countries = countryForms(p.country);
  if (countries[0] == query || countries[1] == query) return Match::Whole;
  std::for_each(countries.begin() + 2, countries.end(), consider);
  return best;
}

std::string readFile(const char* path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

const std::vector<Place>& systemZonePlaces() {
  static const std::vector<Place> places = zonePlaces(readFile(kZoneTab));
  return places;
}

Place tablePlace(const City& c) {
  return {c.id, c.nameHe, c.nameEn, c.country, c.lat, c.lon, c.timezone};
}

}  // namespace

std::vector<Place> zonePlaces(std::string_view zoneTab) {
  std::vector<Place> out;
  std::istringstream lines{std::string(zoneTab)};
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> cols;
    std::istringstream fields(line);
    for (std::string col; std::getline(fields, col, '\t');) cols.push_back(col);
    if (cols.size() < 3) continue;
    const std::string& coords = cols[1];
    // Starts past the latitude's own sign: +314650+0351326 splits at 7, into a latitude of 7
    // characters and a longitude of 8.
    auto split = coords.find_first_of("+-", 1);
    if (split == std::string::npos) continue;
    auto lat = readAngle(std::string_view(coords).substr(0, split), 2);
    auto lon = readAngle(std::string_view(coords).substr(split), 3);
    if (!lat || !lon) continue;
    const std::string& zone = cols[2];
    out.push_back({"tz:" + zone, exemplar(names().zoneHe.get(), zone),
                   exemplar(names().zoneEn.get(), zone), cols[0].substr(0, cols[0].find(',')), *lat,
                   *lon, zone});
  }
  return out;
}

std::vector<Place> SearchPlaces(std::string_view query) {
  const std::string form = searchForm(query);
  if (form.empty()) return {};
  std::vector<Place> whole, part;
  auto add = [&](const Place& p) {
    Match m = matchOf(p, form);
    if (m == Match::Whole) whole.push_back(p);
    if (m == Match::Part) part.push_back(p);
  };
  // Holds the English names of all table cities, matched or not, so a zone city of the same name
  // is left out even when its table twin did not match.
  std::vector<std::string> tableNames;
  for (const City& c : All()) {
    tableNames.push_back(c.nameEn);
    add(tablePlace(c));
  }
  for (const Place& p : systemZonePlaces())
    // A table city is listed once, from the table.
    if (std::find(tableNames.begin(), tableNames.end(), p.nameEn) == tableNames.end()) add(p);
  // Whole matches go first, so the cut takes partial ones before them: 48 whole and 10 partial
  // leave 48 and 2.
  whole.insert(whole.end(), part.begin(), part.end());
  if (whole.size() > kMaxPlaces) whole.resize(kMaxPlaces);
  return whole;
}

void to_json(nlohmann::json& j, const Place& p) { tamrivo::json::writeFields(j, p); }

}  // namespace hebdate::cities
