import type { DayInfo, MonthGrid, ViewName } from '../bridge';
import { parseTimestamp, wallClockText, wallTimeOf } from '../views/common/zonedTime';

type T = (key: string) => string;

const two = (n: number) => String(n).padStart(2, '0');

// An upcoming item's time: "Today HH:MM" on the current day, else
// "DD/MM HH:MM", both in the city's zone; the raw text when it does not parse.
export function upcomingTimeText(stamp: string, t: T, timeZone = '', now: Date = new Date()): string {
  const instant = parseTimestamp(stamp);
  if (Number.isNaN(instant)) return stamp;
  const w = wallTimeOf(instant, timeZone);
  const n = wallTimeOf(now.getTime(), timeZone);
  const hm = wallClockText(instant, timeZone);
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
