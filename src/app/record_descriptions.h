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
inline const Literals kLanguage{"Language", {"he", "en", ""}};
inline const Literals kDefaultView{"DefaultView", {"day", "week", "month", "year", "items", ""}};
// Every kind hebdate's kindOf answers.
inline const Literals kHolidayKind{
    "HolidayKind", {"chag", "tzom", "rosh_chodesh", "erev", "national", "chol", "other"}};
inline const Literals kSearchHitKind{"SearchHitKind", {"note", "meeting", "holiday"}};
inline const Literals kRegion{"Region",
                              {"israel", "africa", "americas", "asia", "europe", "oceania"}};

template <>
struct Record<store::Settings> {
  static constexpr std::string_view name = "Settings";
  static void fields(Fields<store::Settings>& f) {
    using S = store::Settings;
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

template <>
struct Record<hebdate::JewishDate> {
  static constexpr std::string_view name = "JewishDate";
  static void fields(Fields<hebdate::JewishDate>& f) {
    using D = hebdate::JewishDate;
    f.add("year", &D::year).add("month", &D::month).add("day", &D::day);
  }
};

template <>
struct Record<hebdate::GregorianDate> {
  static constexpr std::string_view name = "GregorianDate";
  static void fields(Fields<hebdate::GregorianDate>& f) {
    using D = hebdate::GregorianDate;
    f.add("year", &D::year).add("month", &D::month).add("day", &D::day);
  }
};

template <>
struct Record<hebdate::YearMonth> {
  static constexpr std::string_view name = "YearMonth";
  static void fields(Fields<hebdate::YearMonth>& f) {
    f.add("year", &hebdate::YearMonth::year).add("month", &hebdate::YearMonth::month);
  }
};

template <>
struct Record<hebdate::cities::City> {
  static constexpr std::string_view name = "City";
  static void fields(Fields<hebdate::cities::City>& f) {
    using C = hebdate::cities::City;
    f.add("id", &C::ID)
        .add("nameHe", &C::NameHe)
        .add("nameEn", &C::NameEn)
        .add("region", &C::Region, kRegion)
        .add("lat", &C::Lat)
        .add("lon", &C::Lon)
        .add("timezone", &C::Timezone)
        .add("country", &C::Country);
  }
};

template <>
struct Record<hebdate::Holiday> {
  static constexpr std::string_view name = "Holiday";
  static void fields(Fields<hebdate::Holiday>& f) {
    using H = hebdate::Holiday;
    f.add("id", &H::id).add("name", &H::name).add("kind", &H::kind, kHolidayKind);
  }
};

template <>
struct Record<hebdate::OmerInfo> {
  static constexpr std::string_view name = "OmerInfo";
  static void fields(Fields<hebdate::OmerInfo>& f) {
    using O = hebdate::OmerInfo;
    f.add("day", &O::Day).add("weeks", &O::Weeks).add("days", &O::Days).add("text", &O::Text);
  }
};

template <>
struct Record<hebdate::ParshaInfo> {
  static constexpr std::string_view name = "ParshaInfo";
  static void fields(Fields<hebdate::ParshaInfo>& f) {
    using P = hebdate::ParshaInfo;
    f.add("he", &P::He).add("en", &P::En).add("double", &P::Double).add("chag", &P::Chag);
  }
};

template <>
struct Record<hebdate::ZmanimInfo> {
  static constexpr std::string_view name = "ZmanimInfo";
  static void fields(Fields<hebdate::ZmanimInfo>& f) {
    using Z = hebdate::ZmanimInfo;
    f.add("alotHaShachar", &Z::AlotHaShachar)
        .add("misheyakir", &Z::Misheyakir)
        .add("sunrise", &Z::Sunrise)
        .add("sofZmanShma", &Z::SofZmanShma)
        .add("sofZmanShmaMGA", &Z::SofZmanShmaMGA)
        .add("sofZmanTfilla", &Z::SofZmanTfilla)
        .add("sofZmanTfillaMGA", &Z::SofZmanTfillaMGA)
        .add("chatzot", &Z::Chatzot)
        .add("minchaGedola", &Z::MinchaGedola)
        .add("minchaKetana", &Z::MinchaKetana)
        .add("plagHaMincha", &Z::PlagHaMincha)
        .add("sunset", &Z::Sunset)
        .add("candleLighting", &Z::CandleLighting)
        .add("candleMinutes", &Z::CandleMinutes)
        .add("beinHashmashos", &Z::BeinHashmashos)
        .add("havdalah45", &Z::Havdalah45)
        .add("havdalah72", &Z::Havdalah72)
        .add("tzeit", &Z::Tzeit)
        .add("chatzotNight", &Z::ChatzotNight)
        .add("cityName", &Z::CityName)
        .add("timezone", &Z::Timezone);
  }
};

template <>
struct Record<hebdate::DayInfo> {
  static constexpr std::string_view name = "DayInfo";
  static void fields(Fields<hebdate::DayInfo>& f) {
    using D = hebdate::DayInfo;
    f.add("jewish", &D::Jewish)
        .add("gregorian", &D::Gregorian)
        .add("gregorianIso", &D::GregorianISO)
        .add("weekdayIndex", &D::WeekdayIndex)
        .add("weekdayNameHe", &D::WeekdayNameHe)
        .add("monthNameHe", &D::MonthNameHe)
        .add("hebrewDateLong", &D::HebrewDateLong)
        .add("dayLetters", &D::DayLetters)
        .add("yearLetters", &D::YearLetters)
        .add("isLeapYear", &D::IsLeapYear)
        .add("daysInMonth", &D::DaysInMonth)
        .add("isShabbat", &D::IsShabbat)
        .add("isErevShabbat", &D::IsErevShabbat)
        .add("isToday", &D::IsToday)
        .add("holidays", &D::Holidays)
        .add("omer", &D::Omer)
        .add("parsha", &D::Parsha)
        .add("zmanim", &D::Zmanim)
        .add("chanukahDay", &D::ChanukahDay);
  }
};

template <>
struct Record<hebdate::MonthCell> {
  static constexpr std::string_view name = "MonthCell";
  static void fields(Fields<hebdate::MonthCell>& f) {
    using C = hebdate::MonthCell;
    f.add("jewish", &C::Jewish)
        .add("gregorian", &C::Gregorian)
        .add("inMonth", &C::InMonth)
        .add("isToday", &C::IsToday)
        .add("isShabbat", &C::IsShabbat)
        .add("isErevShabbat", &C::IsErevShabbat)
        .add("holidays", &C::Holidays)
        .add("dayLetters", &C::DayLetters)
        .add("parshaHe", &C::ParshaHe)
        .add("omerDay", &C::OmerDay)
        .add("chanukahDay", &C::ChanukahDay)
        .add("sunrise", &C::Sunrise)
        .add("sunset", &C::Sunset)
        .add("candleLighting", &C::CandleLighting)
        .add("havdalah45", &C::Havdalah45);
  }
};

template <>
struct Record<hebdate::MonthGrid> {
  static constexpr std::string_view name = "MonthGrid";
  static void fields(Fields<hebdate::MonthGrid>& f) {
    using G = hebdate::MonthGrid;
    f.add("year", &G::Year)
        .add("month", &G::Month)
        .add("monthNameHe", &G::MonthNameHe)
        .add("yearLetters", &G::YearLetters)
        .add("daysInMonth", &G::DaysInMonth)
        .add("gregorianFrom", &G::GregorianFrom)
        .add("gregorianTo", &G::GregorianTo)
        .add("cityName", &G::CityName)
        .add("parshiot", &G::Parshiot)
        .add("holidayNames", &G::HolidayNames)
        .add("weeks", &G::Weeks);
  }
};

template <>
struct Record<hebdate::YearDayCell> {
  static constexpr std::string_view name = "YearDayCell";
  static void fields(Fields<hebdate::YearDayCell>& f) {
    using C = hebdate::YearDayCell;
    f.add("day", &C::Day)
        .add("dayLetters", &C::DayLetters)
        .add("gregDay", &C::GregDay)
        .add("gregMonth", &C::GregMonth)
        .add("inMonth", &C::InMonth)
        .add("isToday", &C::IsToday)
        .add("isShabbat", &C::IsShabbat);
  }
};

template <>
struct Record<hebdate::YearMonthSummary> {
  static constexpr std::string_view name = "YearMonthSummary";
  static void fields(Fields<hebdate::YearMonthSummary>& f) {
    using M = hebdate::YearMonthSummary;
    f.add("month", &M::Month)
        .add("monthNameHe", &M::MonthNameHe)
        .add("days", &M::Days)
        .add("gregorianFrom", &M::GregorianFrom)
        .add("gregorianTo", &M::GregorianTo)
        .add("weeks", &M::Weeks);
  }
};

template <>
struct Record<store::Note> {
  static constexpr std::string_view name = "Note";
  static void fields(Fields<store::Note>& f) {
    using N = store::Note;
    f.add("id", &N::ID)
        .add("hy", &N::Hy)
        .add("hm", &N::Hm)
        .add("hd", &N::Hd)
        .add("gy", &N::Gy)
        .add("gm", &N::Gm)
        .add("gd", &N::Gd)
        .add("title", &N::Title)
        .add("body", &N::Body)
        .add("createdAt", &N::CreatedAt)
        .add("updatedAt", &N::UpdatedAt);
  }
};

template <>
struct Record<store::Reminder> {
  static constexpr std::string_view name = "Reminder";
  static void fields(Fields<store::Reminder>& f) {
    using R = store::Reminder;
    f.add("id", &R::ID)
        .add("noteId", &R::NoteID)
        .add("title", &R::Title)
        .add("fireAt", &R::FireAt)
        .add("hy", &R::Hy)
        .add("hm", &R::Hm)
        .add("hd", &R::Hd)
        .add("enabled", &R::Enabled)
        .add("fired", &R::Fired)
        .add("sound", &R::Sound)
        .add("createdAt", &R::CreatedAt);
  }
};

template <>
struct Record<store::Meeting> {
  static constexpr std::string_view name = "Meeting";
  static void fields(Fields<store::Meeting>& f) {
    using M = store::Meeting;
    f.add("id", &M::ID)
        .add("title", &M::Title)
        .add("body", &M::Body)
        .add("startAt", &M::StartAt)
        .add("endAt", &M::EndAt)
        .add("color", &M::Color)
        .add("createdAt", &M::CreatedAt)
        .add("updatedAt", &M::UpdatedAt);
  }
};

template <>
struct Record<store::SearchHit> {
  static constexpr std::string_view name = "SearchHit";
  static void fields(Fields<store::SearchHit>& f) {
    using H = store::SearchHit;
    f.add("kind", &H::Kind, kSearchHitKind)
        .add("id", &H::ID)
        .add("title", &H::Title)
        .add("subtitle", &H::Subtitle)
        .add("hy", &H::Hy)
        .add("hm", &H::Hm)
        .add("hd", &H::Hd)
        .omittedWhenEmpty("body", &H::Body)
        .omittedWhenEmpty("startAt", &H::StartAt)
        .omittedWhenEmpty("endAt", &H::EndAt)
        // A meeting's colour or a holiday's kind.
        .omittedWhenEmpty("color", &H::Color);
  }
};

template <>
struct Record<ReminderEvent> {
  static constexpr std::string_view name = "ReminderEvent";
  static void fields(Fields<ReminderEvent>& f) {
    f.add("id", &ReminderEvent::id)
        .add("title", &ReminderEvent::title)
        .add("sound", &ReminderEvent::sound);
  }
};

template <>
struct Record<feed::Item> {
  static constexpr std::string_view name = "Item";
  static void fields(Fields<feed::Item>& f) {
    f.add("image", &feed::Item::Image).add("link", &feed::Item::Link).add("title", &feed::Item::Title);
  }
};

template <>
struct Record<feed::Update> {
  static constexpr std::string_view name = "Update";
  static void fields(Fields<feed::Update>& f) {
    using U = feed::Update;
    f.add("hasUpdate", &U::HasUpdate)
        .add("clientVersion", &U::ClientVersion)
        .add("latestVersion", &U::LatestVersion)
        .add("message", &U::Message)
        .add("url", &U::URL);
  }
};

template <>
struct Record<feed::Config> {
  static constexpr std::string_view name = "Config";
  static void fields(Fields<feed::Config>& f) {
    using C = feed::Config;
    f.add("intervalMinutes", &C::IntervalMinutes).add("items", &C::Items).add("update", &C::Update);
  }
};

}  // namespace app::describe
