/*
 * Describes records by the shape of their JSON: each Record specialization pairs a type name with
 * a fields function that hands a collector key texts and member pointers, one after another.
 * Fields limited to a fixed set of texts also pass one of the Literals defined at the top. No
 * value is encoded or decoded here. Records that others hold stand above them, because C++ wants a
 * specialization declared before the first use that would instantiate the template.
 */
#pragma once

// The JSON keys of every record the bound methods take or answer, in the order
// their to_json writes them, with the closed sets of texts some fields hold.
// tests/app/describe_test.cpp encodes a sample of each with its real to_json
// and fails when the two part.

#include "feed/records.h"
#include "app/describe.h"
#include "app/events.h"
#include "hebdate/hebdate.h"
#include "store/meeting.h"
#include "store/note.h"
#include "store/reminder.h"
#include "store/search_hit.h"
#include "store/settings.h"

namespace app::describe {

// What the page may save; "" is what an unset value reads as.
inline const Literals kTheme{"Theme", {"dark", "light", "system", ""}};
// Being inline, these constants can sit in a header that several sources include and still be one
// object each.
inline const Literals kLanguage{"Language", {"he", "en", ""}};
// The empty text is listed because a setting that was never saved reads so; without it such a
// value would fall outside the described set.
inline const Literals kDefaultView{"DefaultView", {"day", "week", "month", "year", "items", ""}};
// Every kind hebdate's kindOf answers.
inline const Literals kHolidayKind{
    "HolidayKind", {"chag", "tzom", "rosh_chodesh", "erev", "national", "chol", "other"}};
inline const Literals kSearchHitKind{"SearchHitKind", {"note", "meeting", "holiday"}};
// Used by the region of a city. For a custom place, GetCity takes the region from the time zone,
// as there is no table entry to read it from.
inline const Literals kRegion{"Region",
                              {"israel", "africa", "americas", "asia", "europe", "oceania"}};

// The key is a plain text but the member is a pointer, so renaming a member stops the build here,
// while a mistyped key compiles and shows only when compared with real JSON. This holds for all
// the records below.
template <>
struct Record<store::Settings> {
  static constexpr std::string_view name = "Settings";
  static void fields(Fields<store::Settings>& f) {
    using S = store::Settings;
    // Each add answers something the next add can be called on, so the chain runs in the written
    // order. The city id has no closed set, since SetCity stores it as typed and it may also be
    // the custom id.
    f.add("language", &S::language, kLanguage)
        .add("theme", &S::theme, kTheme)
        .add("inIsrael", &S::inIsrael)
        .add("cityId", &S::cityId)
        .add("candleMin", &S::candleMin)
        .add("soundOn", &S::soundOn)
        .add("shabbatAlert", &S::shabbatAlert)
        .add("defaultView", &S::defaultView, kDefaultView);
  }
};

// Shares its three keys with GregorianDate; only the record name tells the calendars apart, so a
// reader of the JSON has to know which field it came from.
template <>
struct Record<hebdate::JewishDate> {
  static constexpr std::string_view name = "JewishDate";
  static void fields(Fields<hebdate::JewishDate>& f) {
    using D = hebdate::JewishDate;
    f.add("year", &D::year).add("month", &D::month).add("day", &D::day);
  }
};

// Kept as its own record although the keys match JewishDate, because Record is chosen by C++ type.
template <>
struct Record<hebdate::GregorianDate> {
  static constexpr std::string_view name = "GregorianDate";
  static void fields(Fields<hebdate::GregorianDate>& f) {
    using D = hebdate::GregorianDate;
    f.add("year", &D::year).add("month", &D::month).add("day", &D::day);
  }
};

// A date without a day. Its keys are the first two of the full dates, so the record name matters
// here too.
template <>
struct Record<hebdate::YearMonth> {
  static constexpr std::string_view name = "YearMonth";
  static void fields(Fields<hebdate::YearMonth>& f) {
    f.add("year", &hebdate::YearMonth::year).add("month", &hebdate::YearMonth::month);
  }
};

// The coordinates are lat and lon here, while the custom place in the settings names them latitude
// and longitude; customCity copies one to the other. It sets no country, so that member stays at
// its default for a custom place.
template <>
struct Record<hebdate::cities::City> {
  static constexpr std::string_view name = "City";
  static void fields(Fields<hebdate::cities::City>& f) {
    using C = hebdate::cities::City;
    f.add("id", &C::id)
        .add("nameHe", &C::nameHe)
        .add("nameEn", &C::nameEn)
        .add("region", &C::region, kRegion)
        .add("lat", &C::lat)
        .add("lon", &C::lon)
        .add("timezone", &C::timezone)
        .add("country", &C::country);
  }
};

// The kind is tied to its closed set here. hitFromHoliday copies the same text into the colour of
// a search hit, where no set is attached.
template <>
struct Record<hebdate::Holiday> {
  static constexpr std::string_view name = "Holiday";
  static void fields(Fields<hebdate::Holiday>& f) {
    using H = hebdate::Holiday;
    f.add("id", &H::id).add("name", &H::name).add("kind", &H::kind, kHolidayKind);
  }
};

// The key day and the key days are different members, one letter apart, so take care when editing
// this line.
template <>
struct Record<hebdate::OmerInfo> {
  static constexpr std::string_view name = "OmerInfo";
  static void fields(Fields<hebdate::OmerInfo>& f) {
    using O = hebdate::OmerInfo;
    f.add("day", &O::day).add("weeks", &O::weeks).add("days", &O::days).add("text", &O::text);
  }
};

template <>
struct Record<hebdate::ParshaInfo> {
  static constexpr std::string_view name = "ParshaInfo";
  static void fields(Fields<hebdate::ParshaInfo>& f) {
    using P = hebdate::ParshaInfo;
    // The key double cannot be a member name because it is a C++ keyword, so the member is called
    // isDouble. It is the one key in this header that differs from its member.
    f.add("he", &P::he).add("en", &P::en).add("double", &P::isDouble).add("chag", &P::chag);
  }
};

// Several members differ only in their ending, such as sofZmanShma and sofZmanShmaMGA, or
// havdalah45 and havdalah72. Where two have the same type, a swapped pointer compiles without
// complaint, so keep key and member side by side when adding one.
template <>
struct Record<hebdate::ZmanimInfo> {
  static constexpr std::string_view name = "ZmanimInfo";
  static void fields(Fields<hebdate::ZmanimInfo>& f) {
    using Z = hebdate::ZmanimInfo;
    f.add("alotHaShachar", &Z::alotHaShachar)
        .add("misheyakir", &Z::misheyakir)
        .add("sunrise", &Z::sunrise)
        .add("sofZmanShma", &Z::sofZmanShma)
        .add("sofZmanShmaMGA", &Z::sofZmanShmaMGA)
        .add("sofZmanTfilla", &Z::sofZmanTfilla)
        .add("sofZmanTfillaMGA", &Z::sofZmanTfillaMGA)
        .add("chatzot", &Z::chatzot)
        .add("minchaGedola", &Z::minchaGedola)
        .add("minchaKetana", &Z::minchaKetana)
        .add("plagHaMincha", &Z::plagHaMincha)
        .add("sunset", &Z::sunset)
        .add("candleLighting", &Z::candleLighting)
        .add("candleMinutes", &Z::candleMinutes)
        .add("beinHashmashos", &Z::beinHashmashos)
        .add("havdalah45", &Z::havdalah45)
        .add("havdalah72", &Z::havdalah72)
        .add("tzeit", &Z::tzeit)
        .add("chatzotNight", &Z::chatzotNight)
        .add("cityName", &Z::cityName)
        .add("timezone", &Z::timezone);
  }
};

// GetDayInfo answers one of these and GetWeekDays a list of them, so a change of keys reaches both
// the day and the week view.
template <>
struct Record<hebdate::DayInfo> {
  static constexpr std::string_view name = "DayInfo";
  static void fields(Fields<hebdate::DayInfo>& f) {
    using D = hebdate::DayInfo;
    // The Jewish and Gregorian dates are records of their own, described above, so their year,
    // month and day are nested and do not clash with each other.
    f.add("jewish", &D::jewish)
        .add("gregorian", &D::gregorian)
        .add("gregorianIso", &D::gregorianIso)
        .add("weekdayIndex", &D::weekdayIndex)
        .add("weekdayNameHe", &D::weekdayNameHe)
        .add("monthNameHe", &D::monthNameHe)
        .add("hebrewDateLong", &D::hebrewDateLong)
        .add("dayLetters", &D::dayLetters)
        .add("yearLetters", &D::yearLetters)
        .add("isLeapYear", &D::isLeapYear)
        .add("daysInMonth", &D::daysInMonth)
        .add("isShabbat", &D::isShabbat)
        .add("isErevShabbat", &D::isErevShabbat)
        .add("isToday", &D::isToday)
        .add("holidays", &D::holidays)
        .add("omer", &D::omer)
        .add("parsha", &D::parsha)
        .add("zmanim", &D::zmanim)
        .add("chanukahDay", &D::chanukahDay);
  }
};

// Separate from DayInfo although many keys are the same: the month view takes flat values such as
// parshaHe and omerDay where the day view has the parsha and omer members.
template <>
struct Record<hebdate::MonthCell> {
  static constexpr std::string_view name = "MonthCell";
  static void fields(Fields<hebdate::MonthCell>& f) {
    using C = hebdate::MonthCell;
    f.add("jewish", &C::jewish)
        .add("gregorian", &C::gregorian)
        .add("inMonth", &C::inMonth)
        .add("isToday", &C::isToday)
        .add("isShabbat", &C::isShabbat)
        .add("isErevShabbat", &C::isErevShabbat)
        .add("holidays", &C::holidays)
        .add("dayLetters", &C::dayLetters)
        .add("parshaHe", &C::parshaHe)
        .add("omerDay", &C::omerDay)
        .add("chanukahDay", &C::chanukahDay)
        .add("sunrise", &C::sunrise)
        .add("sunset", &C::sunset)
        .add("candleLighting", &C::candleLighting)
        .add("havdalah45", &C::havdalah45);
  }
};

// The weeks are rows of MonthCell, a list within a list, as the nested loops in GetMonthGrid show.
template <>
struct Record<hebdate::MonthGrid> {
  static constexpr std::string_view name = "MonthGrid";
  static void fields(Fields<hebdate::MonthGrid>& f) {
    using G = hebdate::MonthGrid;
    // The city name may not be the one BuildMonthGrid wrote: GetMonthGrid replaces it with the
    // Hebrew name when the city table knows the id and has such a name.
    f.add("year", &G::year)
        .add("month", &G::month)
        .add("monthNameHe", &G::monthNameHe)
        .add("yearLetters", &G::yearLetters)
        .add("daysInMonth", &G::daysInMonth)
        .add("gregorianFrom", &G::gregorianFrom)
        .add("gregorianTo", &G::gregorianTo)
        .add("cityName", &G::cityName)
        .add("parshiot", &G::parshiot)
        .add("holidayNames", &G::holidayNames)
        .add("weeks", &G::weeks);
  }
};

// Has no nested date: the Gregorian day and month are two plain keys, gregDay and gregMonth, and
// no year is listed.
template <>
struct Record<hebdate::YearDayCell> {
  static constexpr std::string_view name = "YearDayCell";
  static void fields(Fields<hebdate::YearDayCell>& f) {
    using C = hebdate::YearDayCell;
    f.add("day", &C::day)
        .add("dayLetters", &C::dayLetters)
        .add("gregDay", &C::gregDay)
        .add("gregMonth", &C::gregMonth)
        .add("inMonth", &C::inMonth)
        .add("isToday", &C::isToday)
        .add("isShabbat", &C::isShabbat);
  }
};

// GetYearSummary answers a list of these and finds the right one by its month value, not by its
// position in the list.
template <>
struct Record<hebdate::YearMonthSummary> {
  static constexpr std::string_view name = "YearMonthSummary";
  static void fields(Fields<hebdate::YearMonthSummary>& f) {
    using M = hebdate::YearMonthSummary;
    f.add("month", &M::month)
        .add("monthNameHe", &M::monthNameHe)
        .add("days", &M::days)
        .add("gregorianFrom", &M::gregorianFrom)
        .add("gregorianTo", &M::gregorianTo)
        .add("weeks", &M::weeks);
  }
};

// The two dates lie flat in the record, hy, hm and hd for the Hebrew one and gy, gm and gd for the
// Gregorian. A note sent with gy 0 has all three Gregorian fields filled in by upsertNote before
// it is stored.
template <>
struct Record<store::Note> {
  static constexpr std::string_view name = "Note";
  static void fields(Fields<store::Note>& f) {
    using N = store::Note;
    f.add("id", &N::id)
        .add("hy", &N::hy)
        .add("hm", &N::hm)
        .add("hd", &N::hd)
        .add("gy", &N::gy)
        .add("gm", &N::gm)
        .add("gd", &N::gd)
        .add("title", &N::title)
        .add("body", &N::body)
        .add("createdAt", &N::createdAt)
        .add("updatedAt", &N::updatedAt);
  }
};

// What the page sends is not always what is kept: createReminder sets enabled to true whatever was
// sent, and if any one of hy, hm and hd is 0 it replaces all three with the date of fireAt.
template <>
struct Record<store::Reminder> {
  static constexpr std::string_view name = "Reminder";
  static void fields(Fields<store::Reminder>& f) {
    using R = store::Reminder;
    f.add("id", &R::id)
        .add("noteId", &R::noteId)
        .add("title", &R::title)
        .add("fireAt", &R::fireAt)
        .add("hy", &R::hy)
        .add("hm", &R::hm)
        .add("hd", &R::hd)
        .add("enabled", &R::enabled)
        .add("fired", &R::fired)
        .add("sound", &R::sound)
        .add("createdAt", &R::createdAt);
  }
};

// The start and end are texts that upsertMeeting requires to parse as RFC 3339. The colour has no
// closed set, because any value that isMeetingColor accepts may be sent, or an empty one.
template <>
struct Record<store::Meeting> {
  static constexpr std::string_view name = "Meeting";
  static void fields(Fields<store::Meeting>& f) {
    using M = store::Meeting;
    f.add("id", &M::id)
        .add("title", &M::title)
        .add("body", &M::body)
        .add("startAt", &M::startAt)
        .add("endAt", &M::endAt)
        .add("color", &M::color)
        .add("createdAt", &M::createdAt)
        .add("updatedAt", &M::updatedAt);
  }
};

// One shape serves hits from different sources, so some fields have no meaning for some of them.
// The last four keys can be missing from the JSON, and a reader must treat them as optional; the
// id is listed with the keys that stay.
template <>
struct Record<store::SearchHit> {
  static constexpr std::string_view name = "SearchHit";
  static void fields(Fields<store::SearchHit>& f) {
    using H = store::SearchHit;
    f.add("kind", &H::kind, kSearchHitKind)
        .add("id", &H::id)
        .add("title", &H::title)
        .add("subtitle", &H::subtitle)
        .add("hy", &H::hy)
        .add("hm", &H::hm)
        .add("hd", &H::hd)
        .omittedWhenEmpty("body", &H::body)
        .omittedWhenEmpty("startAt", &H::startAt)
        .omittedWhenEmpty("endAt", &H::endAt)
        // A meeting's colour or a holiday's kind.
        .omittedWhenEmpty("color", &H::color);
  }
};

// The type is found without a qualifier because this namespace lies inside app. Its three keys are
// also keys of Reminder, so the two records are easy to mix up in JSON.
template <>
struct Record<ReminderEvent> {
  static constexpr std::string_view name = "ReminderEvent";
  static void fields(Fields<ReminderEvent>& f) {
    f.add("id", &ReminderEvent::id)
        .add("title", &ReminderEvent::title)
        .add("sound", &ReminderEvent::sound);
  }
};

// Described ahead of Config, whose items key is listed below.
template <>
struct Record<feed::Item> {
  static constexpr std::string_view name = "Item";
  static void fields(Fields<feed::Item>& f) {
    f.add("image", &feed::Item::image).add("link", &feed::Item::link).add("title", &feed::Item::title);
  }
};

// All five keys use add, so none of them is marked as one that may be left out.
template <>
struct Record<feed::Update> {
  static constexpr std::string_view name = "Update";
  static void fields(Fields<feed::Update>& f) {
    using U = feed::Update;
    f.add("hasUpdate", &U::hasUpdate)
        .add("clientVersion", &U::clientVersion)
        .add("latestVersion", &U::latestVersion)
        .add("message", &U::message)
        .add("url", &U::url);
  }
};

// Gathers the interval, the items and the update under one record, so one answer carries all
// three.
template <>
struct Record<feed::Config> {
  static constexpr std::string_view name = "Config";
  static void fields(Fields<feed::Config>& f) {
    using C = feed::Config;
    f.add("intervalMinutes", &C::intervalMinutes).add("items", &C::items).add("update", &C::update);
  }
};

}  // namespace app::describe
