import { describe, expect, it } from 'vitest';
import { columnsForWidth, gridRows } from './yearGrid';
import { gregorianMonthSpan } from './gregorianSpan';

describe('year grid rows', () => {
  // Every card needs a row of its own: rows × columns must hold all months.
  it.each([
    [12, 4, 3],
    [13, 4, 4],
    [12, 3, 4],
    [13, 3, 5],
    [12, 2, 6],
    [13, 2, 7],
    [0, 4, 3],
    [0, 3, 4],
  ])('%i months in %i columns take %i rows', (months, columns, rows) => {
    expect(gridRows(months, columns)).toBe(rows);
    expect(gridRows(months, columns) * columns).toBeGreaterThanOrEqual(months);
  });

  it.each([
    [1200, 4],
    [827, 4],
    [826, 3],
    [627, 3], // a 900 px window with the upcoming panel open
    [507, 3],
    [506, 2],
    [0, 2],
  ])('a view %i px wide shows %i columns', (width, columns) => {
    expect(columnsForWidth(width)).toBe(columns);
  });
});

describe('Gregorian span of a month', () => {
  const g = (year: number, month: number, day = 1) => ({ year, month, day });
  it.each([
    ['within one month', g(2026, 2, 1), g(2026, 2, 28), '2/2026'],
    ['within one year', g(2025, 9, 23), g(2025, 10, 22), '9–10/2025'],
    ['across the turn of the year', g(2025, 12, 21), g(2026, 1, 19), '12/2025–1/2026'],
    ['without an end', g(2025, 9, 23), null, ''],
    ['without a start', undefined, g(2025, 10, 22), ''],
    ['with an empty end', g(2025, 9, 23), g(0, 0, 0), ''],
  ])('%s', (_name, from, to, text) => {
    expect(gregorianMonthSpan(from, to)).toBe(text);
  });
});
