// Records exchanged with the backend, keys exactly as the backend sends them.
// Lists the backend sends as null when empty are typed `T[] | null`.

export type Theme = 'dark' | 'light' | 'system' | '';
export type Language = 'he' | 'en' | '';
export type ViewName = 'day' | 'week' | 'month' | 'year' | 'items';
export type DefaultView = 'day' | 'week' | 'month' | 'year' | 'items' | '';
export type HolidayKind = 'chag' | 'tzom' | 'omer' | 'national' | 'other' | 'chol' | 'erev' | 'rosh_chodesh' | '';

export interface Settings {
  language: Language;
  theme: Theme;
  inIsrael: boolean;
  cityId: string;
  candleMin: number;
  soundOn: boolean;
  shabbatAlert: boolean;
  defaultView: DefaultView;
}

export interface JewishDate {
  year: number;
  month: number;
  day: number;
}
export type GregorianDate = JewishDate;
export interface YearMonth {
  year: number;
  month: number;
}

export interface City {
  id: string;
  nameHe: string;
  nameEn: string;
  region: string;
  country: string;
  lat: number;
  lon: number;
  timezone: string;
}

export interface Holiday {
  id: string;
  name: string;
  kind: HolidayKind;
}

export interface ParshaInfo {
  he: string;
  en: string;
  chag: boolean;
  double: boolean;
}

export interface ZmanimInfo {
  cityName: string;
  timezone: string;
  alotHaShachar: string;
  misheyakir: string;
  sunrise: string;
  sofZmanShmaMGA: string;
  sofZmanShma: string;
  sofZmanTfillaMGA: string;
  sofZmanTfilla: string;
  chatzot: string;
  minchaGedola: string;
  minchaKetana: string;
  plagHaMincha: string;
  sunset: string;
  beinHashmashos: string;
  tzeit: string;
  chatzotNight: string;
  candleLighting: string;
  candleMinutes: number;
  havdalah45: string;
  havdalah72: string;
}

export interface OmerInfo {
  day: number;
  textHe: string;
}

export interface DayInfo {
  jewish: JewishDate;
  gregorian: GregorianDate;
  gregorianIso: string;
  hebrewDateLong: string;
  dayLetters: string;
  monthNameHe: string;
  yearLetters: string;
  weekdayIndex: number;
  weekdayNameHe: string;
  daysInMonth: number;
  isLeapYear: boolean;
  isToday: boolean;
  isShabbat: boolean;
  isErevShabbat: boolean;
  holidays: Holiday[];
  parsha: ParshaInfo | null;
  omer: OmerInfo | null;
  chanukahDay: number;
  zmanim: ZmanimInfo;
}

export interface MonthCell {
  jewish: JewishDate;
  gregorian: GregorianDate;
  inMonth: boolean;
  isToday: boolean;
  isShabbat: boolean;
  isErevShabbat: boolean;
  holidays: Holiday[];
  dayLetters: string;
  parshaHe: string;
  omerDay: number;
  chanukahDay: number;
  sunrise: string;
  sunset: string;
  candleLighting: string;
  havdalah45: string;
}

export interface MonthGrid {
  year: number;
  month: number;
  monthNameHe: string;
  yearLetters: string;
  daysInMonth: number;
  gregorianFrom: GregorianDate;
  gregorianTo: GregorianDate;
  cityName: string;
  parshiot: string[] | null;
  holidayNames: string[] | null;
  weeks: MonthCell[][];
}

export interface YearDayCell {
  day: number;
  dayLetters: string;
  gregDay: number;
  gregMonth: number;
  inMonth: boolean;
  isShabbat: boolean;
  isToday: boolean;
}

export interface YearMonthSummary {
  month: number;
  monthNameHe: string;
  days: number;
  gregorianFrom: GregorianDate;
  gregorianTo: GregorianDate;
  weeks: YearDayCell[][];
}

export interface Note {
  id: number;
  hy: number;
  hm: number;
  hd: number;
  gy: number;
  gm: number;
  gd: number;
  title: string;
  body: string;
  createdAt: string;
  updatedAt: string;
}

export interface Reminder {
  id: number;
  noteId: number;
  hy: number;
  hm: number;
  hd: number;
  title: string;
  fireAt: string;
  enabled: boolean;
  fired: boolean;
  sound: boolean;
  createdAt: string;
}

export interface Meeting {
  id: number;
  title: string;
  body: string;
  startAt: string;
  endAt: string;
  color: string;
  createdAt: string;
  updatedAt: string;
}

export interface SearchHit {
  kind: 'note' | 'meeting' | 'holiday';
  id: number;
  title: string;
  subtitle: string;
  hy: number;
  hm: number;
  hd: number;
  startAt: string;
  endAt: string;
  color: string;
}

export interface ReminderEvent {
  id: number;
  title: string;
  sound: boolean;
}
