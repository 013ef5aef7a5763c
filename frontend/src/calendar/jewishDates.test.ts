import { describe, expect, it } from 'vitest';
import type { JewishDate } from '../bridge';
import { inItsYear, isLeapYear, monthsInYear, sameDate } from './jewishDates';

// The leap years of 5776–5800 as printed calendars list them (5776 began in
// September 2015), not derived from the cycle formula.
const LEAP = [5776, 5779, 5782, 5784, 5787, 5790, 5793, 5795, 5798];

describe('the 19-year cycle', () => {
  it.each(Array.from({ length: 25 }, (_, i) => 5776 + i))('%i', (year) => {
    const leap = LEAP.includes(year);
    expect(isLeapYear(year)).toBe(leap);
    expect(monthsInYear(year)).toBe(leap ? 13 : 12);
  });
});

describe('a date held inside its year', () => {
  it.each<[string, JewishDate, JewishDate]>([
    ['Adar II of a common year is Adar', { year: 5785, month: 13, day: 15 }, { year: 5785, month: 12, day: 15 }],
    ['Adar II of a leap year stays', { year: 5784, month: 13, day: 30 }, { year: 5784, month: 13, day: 30 }],
    ['Adar I of a leap year stays', { year: 5784, month: 12, day: 30 }, { year: 5784, month: 12, day: 30 }],
    ['another month stays', { year: 5785, month: 7, day: 1 }, { year: 5785, month: 7, day: 1 }],
  ])('%s', (_name, date, held) => {
    expect(inItsYear(date)).toEqual(held);
  });
});

describe('sameDate', () => {
  const d: JewishDate = { year: 5787, month: 4, day: 30 };
  it.each<[string, JewishDate | null | undefined, boolean]>([
    ['the same date', { ...d }, true],
    ['another day', { ...d, day: 29 }, false],
    ['another month', { ...d, month: 5 }, false],
    ['another year', { ...d, year: 5788 }, false],
    ['no date', null, false],
    ['nothing yet', undefined, false],
  ])('%s', (_name, other, same) => {
    expect(sameDate(d, other)).toBe(same);
    expect(sameDate(other, d)).toBe(same);
  });
});
