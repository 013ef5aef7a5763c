import type { DayInfo, Holiday, JewishDate, Meeting, Note, Reminder } from '../../bridge';
import { sameDate } from '../../calendar/jewishDates';
import { layoutBars, type Bar } from '../common/barLayout';
import { withoutNiqqud } from '../month/monthText';

// What a week column and the banner show, decided apart from how it is drawn.
// A time row's label is a catalogue key, drawn in the interface language.

// Each kind of item a column shows at most this many of, so the columns of a
// busy week keep their times in sight.
export const MAX_HOLIDAYS = 3;
export const MAX_NOTES = 2;
export const MAX_REMINDERS = 3;
export const MAX_STRIPS = 4;

// Friday and Shabbat carry one more time row, their Shabbat time.
const ROWS_ON_SHABBAT = 5;
const ROWS_ON_WEEKDAYS = 4;

// The period lists may hold two Hebrew months, so the whole date places an item.
function onDate<T extends { hy: number; hm: number; hd: number }>(
  items: readonly T[] | null | undefined,
  date: JewishDate,
): T[] {
  return (items ?? []).filter((i) => sameDate({ year: i.hy, month: i.hm, day: i.hd }, date));
}

export interface DayItems {
  holidays: Holiday[];
  notes: Note[];
  reminders: Reminder[];
  strips: Bar[];
}

// What a column lists, and the whole day behind its "+N" (`more` counts what
// the cuts leave out).
export interface ColumnItems extends DayItems {
  all: DayItems;
  more: number;
}

export interface PeriodLists {
  notes: readonly Note[] | null;
  reminders: readonly Reminder[] | null;
  meetings: readonly Meeting[] | null;
}

// The user's items of one day, each kind cut to what a column shows.
export function columnItems(day: DayInfo, lists: PeriodLists, timeZone: string): ColumnItems {
  const all: DayItems = {
    holidays: day.holidays ?? [],
    notes: onDate(lists.notes, day.jewish),
    reminders: onDate(lists.reminders, day.jewish),
    strips: layoutBars(lists.meetings, day.gregorian, { timeZone }),
  };
  const shown: DayItems = {
    holidays: all.holidays.slice(0, MAX_HOLIDAYS),
    notes: all.notes.slice(0, MAX_NOTES),
    reminders: all.reminders.slice(0, MAX_REMINDERS),
    strips: all.strips.slice(0, MAX_STRIPS),
  };
  const size = (d: DayItems) => d.holidays.length + d.notes.length + d.reminders.length + d.strips.length;
  return { ...shown, all, more: size(all) - size(shown) };
}

export type TimeLook = 'candle' | 'havdalah' | 'accent' | 'plain';

export interface TimeRow {
  label: string;
  time: string;
  look: TimeLook;
}

// The times a column ends with, in the order of the day. A missing time is
// left out before the cut, so the cut always keeps times that exist.
export function timeRows(day: DayInfo): TimeRow[] {
  const z = day.zmanim;
  if (!z) return [];
  const fast = day.fast;
  const rows: (TimeRow | false | null)[] = [
    fast && { label: fast.startsEve ? 'zman.fastStartsEve' : 'zman.fastStarts', time: fast.starts, look: 'accent' },
    fast && { label: 'zman.fastEnds', time: fast.ends, look: 'accent' },
    day.isErevShabbat && { label: 'zman.candle', time: z.candleLighting, look: 'candle' },
    day.isShabbat && { label: 'zman.havdalah', time: z.havdalah45, look: 'havdalah' },
    day.isShabbat && { label: 'zman.rabbeinuTam', time: z.havdalah72, look: 'havdalah' },
    { label: 'zman.sunrise', time: z.sunrise, look: 'accent' },
    { label: 'zman.shma', time: z.sofZmanShma, look: 'plain' },
    { label: 'zman.minchaGedola', time: z.minchaGedola, look: 'plain' },
    { label: 'zman.sunset', time: z.sunset, look: 'accent' },
  ];
  const present = rows.filter((r): r is TimeRow => !!r && !!r.time);
  return present.slice(0, day.isErevShabbat || day.isShabbat ? ROWS_ON_SHABBAT : ROWS_ON_WEEKDAYS);
}

export type ColumnFoot = { kind: 'erev' } | { kind: 'shabbat' } | { kind: 'sun'; sunrise: string; sunset: string };

export function columnFoot(day: DayInfo): ColumnFoot | null {
  if (day.isErevShabbat) return { kind: 'erev' };
  if (day.isShabbat) return { kind: 'shabbat' };
  const z = day.zmanim;
  if (z?.sunrise && z.sunset) return { kind: 'sun', sunrise: z.sunrise, sunset: z.sunset };
  return null;
}

export type BannerPill =
  | { kind: 'candle'; time: string }
  | { kind: 'parsha'; name: string }
  | { kind: 'havdalah'; time: string }
  | { kind: 'city'; name: string };

// The week's Shabbat at a glance; each pill only when the week has its data.
// The city pill needs zmanim like the times it names; it shows the city in the
// interface language when the shell knows it, else as the zmanim name it.
export function bannerPills(days: readonly DayInfo[], cityLabel = ''): BannerPill[] {
  const erev = days.find((d) => d.isErevShabbat);
  const shabbat = days.find((d) => d.isShabbat);
  const zmanimCity = days.find((d) => d.zmanim?.cityName)?.zmanim?.cityName;
  const city = zmanimCity && (cityLabel || zmanimCity);
  const pills: BannerPill[] = [];
  if (erev?.zmanim?.candleLighting) pills.push({ kind: 'candle', time: erev.zmanim.candleLighting });
  if (shabbat?.parsha?.he) pills.push({ kind: 'parsha', name: shabbat.parsha.he });
  if (shabbat?.zmanim?.havdalah45) pills.push({ kind: 'havdalah', time: shabbat.zmanim.havdalah45 });
  if (city) pills.push({ kind: 'city', name: city });
  return pills;
}

// Every conditional look of a column, by class (the looks are in week.css).
export function columnClassName(day: DayInfo, selected: boolean): string {
  const marks: [string, boolean][] = [
    ['is-today', day.isToday],
    ['is-selected', selected],
    ['is-shabbat', day.isShabbat],
    ['is-erev', day.isErevShabbat],
  ];
  return ['week-col', ...marks.filter(([, on]) => on).map(([name]) => name)].join(' ');
}

// A column's accessible name: "יום שישי, י״ד טבת תשפ״ז, 25/12/2026".
export function columnLabel(day: DayInfo): string {
  const hebrew = [day.dayLetters, withoutNiqqud(day.monthNameHe), day.yearLetters].filter(Boolean).join(' ');
  const g = day.gregorian;
  return [`יום ${day.weekdayNameHe}`, hebrew, g?.year ? `${g.day}/${g.month}/${g.year}` : '']
    .filter(Boolean)
    .join(', ');
}

// The strip's time line and tooltip share the label; the arrows say the
// meeting runs on from the day before or into the next one.
export function stripTimes(bar: Bar): string {
  return `${bar.labelStart}–${bar.labelEnd}`;
}

export function stripTooltip(bar: Bar): string {
  return `${bar.title} · ${stripTimes(bar)}`;
}
