import type { DayInfo, MonthGrid, ViewName } from '../bridge';

type T = (key: string) => string;

const two = (n: number) => String(n).padStart(2, '0');

interface WallTime {
  year: number;
  month: number;
  day: number;
  hour: number;
  minute: number;
}

// The wall date and time of an instant in a zone; the computer's zone when
// the name is empty or unknown.
export function wallTime(instant: Date, timeZone?: string): WallTime {
  let fmt: Intl.DateTimeFormat;
  try {
    fmt = new Intl.DateTimeFormat('en-US', {
      timeZone: timeZone || undefined,
      hourCycle: 'h23',
      year: 'numeric',
      month: 'numeric',
      day: 'numeric',
      hour: 'numeric',
      minute: 'numeric',
    });
  } catch {
    return wallTime(instant);
  }
  const parts = Object.fromEntries(fmt.formatToParts(instant).map((p) => [p.type, p.value]));
  return {
    year: Number(parts.year),
    month: Number(parts.month),
    day: Number(parts.day),
    hour: Number(parts.hour) % 24,
    minute: Number(parts.minute),
  };
}

// An upcoming item's time: "Today HH:MM" on the current day, else
// "DD/MM HH:MM", both in the city's zone; the raw text when it does not parse.
export function upcomingTimeText(stamp: string, t: T, timeZone?: string, now: Date = new Date()): string {
  const instant = new Date(stamp);
  if (!stamp || Number.isNaN(instant.getTime())) return stamp;
  const w = wallTime(instant, timeZone);
  const n = wallTime(now, timeZone);
  const hm = `${two(w.hour)}:${two(w.minute)}`;
  if (w.year === n.year && w.month === n.month && w.day === n.day) return `${t('Today')} ${hm}`;
  return `${two(w.day)}/${two(w.month)} ${hm}`;
}

// The toolbar's title for the view and the records loaded for it.
export function toolbarTitle(
  view: ViewName,
  dayInfo: DayInfo | null,
  monthGrid: MonthGrid | null,
  cursorYear: number,
  t: T,
): string {
  if (view === 'items') return t('All items');
  if (!dayInfo) return '';
  const suffix = dayInfo.gregorian?.year ? ` · ${dayInfo.gregorian.year}` : '';
  if (view === 'month' && monthGrid) return `${monthGrid.monthNameHe} ${monthGrid.yearLetters}${suffix}`;
  if (view === 'year') return `${dayInfo.yearLetters || String(cursorYear)}${suffix}`;
  return `${dayInfo.hebrewDateLong}${suffix}`;
}
