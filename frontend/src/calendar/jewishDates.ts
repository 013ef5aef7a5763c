import type { JewishDate } from '../bridge';

// The page's only Hebrew-calendar rules. Month lengths, steps and conversions
// are the backend's; these few are pure arithmetic the page needs before any
// answer arrives. Months are numbered from Nisan (1) to Adar (12), Adar II 13.

export function sameDate(a: JewishDate | null | undefined, b: JewishDate | null | undefined): boolean {
  return !!a && !!b && a.year === b.year && a.month === b.month && a.day === b.day;
}

// The 19-year cycle: years 3, 6, 8, 11, 14, 17 and 19 of each cycle are leap.
export function isLeapYear(year: number): boolean {
  return (7 * year + 1) % 19 < 7;
}

export const monthsInYear = (year: number): number => (isLeapYear(year) ? 13 : 12);

// A month as the year holds it: Adar II of a common year, a month no week,
// month or year list contains, is the year's one Adar.
export const monthInYear = (year: number, month: number): number => (month === 13 && !isLeapYear(year) ? 12 : month);

// A date from outside (a search hit, a note, the jump) or the same day in
// another year, held inside its year.
export function inItsYear(date: JewishDate): JewishDate {
  const month = monthInYear(date.year, date.month);
  return month === date.month ? date : { ...date, month };
}
