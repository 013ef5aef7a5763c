import { describe, expect, it } from 'vitest';
import type { DayInfo, MonthGrid } from '../bridge';
import { toolbarTitle, upcomingTimeText } from './texts';

const t = (k: string) => ({ Today: 'היום', 'All items': 'רשימה' })[k] ?? k;

describe('upcoming time text', () => {
  const now = new Date('2026-12-16T20:00:00Z'); // 22:00 in Jerusalem

  it.each([
    ['today in the city', '2026-12-16T21:30:00.000Z', 'Asia/Jerusalem', 'היום 23:30'],
    ['past midnight in the city is another day', '2026-12-16T22:15:00.000Z', 'Asia/Jerusalem', '17/12 00:15'],
    ['the same instant in New York is still today', '2026-12-16T22:15:00.000Z', 'America/New_York', 'היום 17:15'],
    ['another day, two-digit numbers', '2027-01-05T07:05:00.000Z', 'Asia/Jerusalem', '05/01 09:05'],
    ['a text that does not parse stays as it is', 'next week', 'Asia/Jerusalem', 'next week'],
    ['an empty text stays empty', '', 'Asia/Jerusalem', ''],
  ])('%s', (_name, stamp, zone, expected) => {
    expect(upcomingTimeText(stamp, t, zone, now)).toBe(expected);
  });
});

describe('toolbar title', () => {
  const info = {
    hebrewDateLong: 'יום רביעי ו׳ טבת תשפ״ז',
    yearLetters: 'תשפ״ז',
    gregorian: { year: 2026, month: 12, day: 16 },
  } as DayInfo;
  const grid = { monthNameHe: 'טֵבֵת', yearLetters: 'תשפ״ז' } as MonthGrid;

  it.each([
    ['month view', 'month', info, grid, 'טֵבֵת תשפ״ז · 2026'],
    ['year view', 'year', info, null, 'תשפ״ז · 2026'],
    ['year view without year letters', 'year', { ...info, yearLetters: '' }, null, '5787 · 2026'],
    ['day view', 'day', info, null, 'יום רביעי ו׳ טבת תשפ״ז · 2026'],
    ['week view', 'week', info, grid, 'יום רביעי ו׳ טבת תשפ״ז · 2026'],
    ['item list', 'items', null, null, 'רשימה'],
    ['nothing loaded yet', 'month', null, grid, ''],
    [
      'no Gregorian year, no suffix',
      'day',
      { ...info, gregorian: undefined } as unknown as DayInfo,
      null,
      'יום רביעי ו׳ טבת תשפ״ז',
    ],
  ] as const)('%s', (_name, view, dayInfo, monthGrid, expected) => {
    expect(toolbarTitle(view, dayInfo, monthGrid, 5787, t)).toBe(expected);
  });
});
