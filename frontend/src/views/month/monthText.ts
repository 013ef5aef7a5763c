import type { GregorianDate, MonthCell } from '../../bridge';

function present(d: GregorianDate | null | undefined): d is GregorianDate {
  return !!d && d.year !== 0 && d.month !== 0 && d.day !== 0;
}

// The Gregorian dates a Hebrew month covers: "1–29/9/2025" within one
// Gregorian month, "20/12/2025 – 18/1/2026" otherwise, "" when an end is missing.
export function gregorianSpan(from: GregorianDate | null | undefined, to: GregorianDate | null | undefined): string {
  if (!present(from) || !present(to)) return '';
  if (from.year === to.year && from.month === to.month) {
    return `${from.day}–${to.day}/${to.month}/${to.year}`;
  }
  return `${from.day}/${from.month}/${from.year} – ${to.day}/${to.month}/${to.year}`;
}

// Vowel points and cantillation marks; the maqaf and letters stay.
const NIQQUD = /[\u0591-\u05BD\u05BF\u05C1\u05C2\u05C4\u05C5\u05C7]/g;

export function withoutNiqqud(text: string): string {
  return text.replace(NIQQUD, '');
}

// A day cell's accessible name, "ה׳ טבת תשפ״ז, 24/12/2026": the cell shows
// only the day letters, so the month and year come from the grid.
export function dayCellLabel(cell: MonthCell, monthNameHe: string, yearLetters: string): string {
  const hebrew = [cell.dayLetters, withoutNiqqud(monthNameHe), yearLetters].filter(Boolean).join(' ');
  const g = cell.gregorian;
  return present(g) ? `${hebrew}, ${g.day}/${g.month}/${g.year}` : hebrew;
}

// "+2 more": the lines a crowded cell leaves to its popover.
export function moreText(n: number, t: (key: string) => string): string {
  return t('cell.more').replace('{n}', String(n));
}

// A day cell's whole accessible name: its date, its holidays, and how many
// notes, reminders and meetings it holds.
export function dayCellFullLabel(date: string, holidays: string[], items: number, t: (key: string) => string): string {
  const count = items === 1 ? t('cell.items.one') : t('cell.items').replace('{n}', String(items));
  return [date, ...holidays, ...(items > 0 ? [count] : [])].join(', ');
}
