import type { Holiday, MonthCell } from '../../bridge';

// The period lists belong to the displayed month, so the Hebrew day number
// alone places an item.
export function groupByHebrewDay<T extends { hd: number }>(items: readonly T[] | null | undefined): Map<number, T[]> {
  const byDay = new Map<number, T[]>();
  for (const item of items ?? []) {
    const list = byDay.get(item.hd);
    if (list) list.push(item);
    else byDay.set(item.hd, [item]);
  }
  return byDay;
}

// The rules of a day cell that the printed month keeps too (cellFoot and
// holidayLimit in src/calendar_export), both pinned by
// tests/fixtures/month-cell-rules.json.

// A cell that also carries a portion, reminder, note, omer or Chanukah line
// keeps one holiday chip fewer so its lines still fit. (The printed month is
// not crowded by notes; it has no reminders.)
export function holidayLimit(cell: MonthCell, hasNoteOrReminder: boolean): number {
  const crowded = hasNoteOrReminder || (cell.isShabbat && !!cell.parshaHe) || cell.omerDay > 0 || cell.chanukahDay > 0;
  return crowded ? 2 : 3;
}

export function visibleHolidays(cell: MonthCell, hasNoteOrReminder: boolean): Holiday[] {
  return (cell.holidays ?? []).slice(0, holidayLimit(cell, hasNoteOrReminder));
}

export type CellFoot =
  | { kind: 'candle'; time: string }
  | { kind: 'fast'; time: string }
  | { kind: 'havdalah'; time: string }
  | { kind: 'sun'; sunrise: string; sunset: string };

// Candle lighting on Friday, a fast's end on a fast day (Yom Kippur on Shabbat
// ends at nightfall), havdalah on Shabbat, else the day's sunrise and sunset;
// none when the times it needs are missing.
export function cellFoot(cell: MonthCell): CellFoot | null {
  if (cell.isErevShabbat && cell.candleLighting) return { kind: 'candle', time: cell.candleLighting };
  if (cell.fast?.ends) return { kind: 'fast', time: cell.fast.ends };
  if (cell.isShabbat && cell.havdalah45) return { kind: 'havdalah', time: cell.havdalah45 };
  if (cell.sunrise && cell.sunset) return { kind: 'sun', sunrise: cell.sunrise, sunset: cell.sunset };
  return null;
}

interface CellState {
  cell: MonthCell;
  selected: boolean;
}

// Every conditional look of a day cell, by class (the looks are in month.css).
const CELL_MARKS: readonly [className: string, applies: (s: CellState) => boolean][] = [
  ['is-out', (s) => !s.cell.inMonth],
  ['is-today', (s) => s.cell.isToday],
  ['is-selected', (s) => s.selected && s.cell.inMonth],
  ['is-shabbat', (s) => s.cell.inMonth && s.cell.isShabbat],
  ['is-erev', (s) => s.cell.inMonth && s.cell.isErevShabbat],
];

export function cellClassName(state: CellState): string {
  return ['month-cell', ...CELL_MARKS.filter(([, applies]) => applies(state)).map(([name]) => name)].join(' ');
}
