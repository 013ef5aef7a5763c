import { describe, expect, it } from 'vitest';
import { addDays, startOfDay, wallClockText, wallDateTimeText, wallTimeOf } from './zonedTime';

// Date and Intl hold ±8.64e15 ms (about ±275,760 years); the calendar goes further.
describe('wall times beyond the years Intl accepts', () => {
  const far = startOfDay({ year: 300000, month: 1, day: 1 }, 'Asia/Jerusalem');

  it('are computed, on UTC, instead of throwing', () => {
    expect(Number.isFinite(far)).toBe(true);
    expect(wallTimeOf(far + 90 * 60_000, 'Asia/Jerusalem')).toEqual({
      year: 300000,
      month: 1,
      day: 1,
      hour: 1,
      minute: 30,
    });
    expect(wallDateTimeText(far, 'Asia/Jerusalem')).toBe('01/01/300000 00:00');
    expect(addDays({ year: 300000, month: 2, day: 28 }, 1)).toEqual({ year: 300000, month: 2, day: 29 });
  });

  it('agree with Intl inside its range, and a non-number gives no throw', () => {
    expect(wallClockText(Date.UTC(2026, 0, 1, 10, 0), 'Asia/Jerusalem')).toBe('12:00');
    expect(wallTimeOf(startOfDay({ year: -500, month: 3, day: 1 }, 'UTC'), 'UTC')).toMatchObject({
      year: -500,
      month: 3,
    });
    expect(() => wallClockText(NaN, 'Asia/Jerusalem')).not.toThrow();
  });
});
