import { describe, expect, it } from 'vitest';
import type { MonthCell } from '../../bridge';
import { dayCellLabel, gregorianSpan } from './monthText';

describe('gregorianSpan', () => {
  const g = (year: number, month: number, day: number) => ({ year, month, day });

  it.each([
    { name: 'within one month', from: g(2025, 9, 1), to: g(2025, 9, 29), text: '1–29/9/2025' },
    { name: 'across a year end', from: g(2025, 12, 20), to: g(2026, 1, 18), text: '20/12/2025 – 18/1/2026' },
    { name: 'same month number, other year', from: g(2025, 1, 5), to: g(2026, 1, 3), text: '5/1/2025 – 3/1/2026' },
    { name: 'missing start', from: null, to: g(2026, 1, 18), text: '' },
    { name: 'blank end', from: g(2025, 12, 20), to: g(0, 0, 0), text: '' },
  ])('$name', ({ from, to, text }) => {
    expect(gregorianSpan(from, to)).toBe(text);
  });
});

describe('dayCellLabel', () => {
  it('names the Hebrew day without niqqud, then the Gregorian date', () => {
    const cell = { dayLetters: 'ה׳', gregorian: { year: 2026, month: 12, day: 24 } } as MonthCell;
    expect(dayCellLabel(cell, 'טֵבֵת', 'תשפ״ז')).toBe('ה׳ טבת תשפ״ז, 24/12/2026');
  });
});
