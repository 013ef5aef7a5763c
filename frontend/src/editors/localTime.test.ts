import { describe, expect, it } from 'vitest';
import { proposedMeetingTimes, shiftStampDays, utcStampOfInput, inputValueOfStamp, wallTimeOfInput } from './localTime';

describe('a new meeting is proposed', () => {
  it.each([
    ['at 07:30: 09:00 to 10:00', 7, '2026-03-10T09:00', '2026-03-10T10:00'],
    ['at 08:05: 08:00 to 09:00', 8, '2026-03-10T08:00', '2026-03-10T09:00'],
    ['at 23:10: 23:00 to 00:00 of the next day', 23, '2026-03-10T23:00', '2026-03-11T00:00'],
  ])('%s', (_name, hour, startAt, endAt) => {
    expect(proposedMeetingTimes({ year: 2026, month: 3, day: 10 }, hour)).toEqual({ startAt, endAt });
  });

  it('ends on the first of the next year from 23:00 on 31 December', () => {
    expect(proposedMeetingTimes({ year: 2026, month: 12, day: 31 }, 23).endAt).toBe('2027-01-01T00:00');
  });
});

describe("the inputs hold wall times of the city's zone", () => {
  it.each([
    ['Jerusalem in winter', 'Asia/Jerusalem', '2026-01-31T10:00', '2026-01-31T08:00:00.000Z'],
    ['Jerusalem in summer', 'Asia/Jerusalem', '2026-07-01T10:00', '2026-07-01T07:00:00.000Z'],
    ['New York', 'America/New_York', '2026-01-31T10:00', '2026-01-31T15:00:00.000Z'],
    [
      'a time skipped by the spring change moves on by the gap',
      'Asia/Jerusalem',
      '2026-03-27T02:30',
      '2026-03-27T00:30:00.000Z',
    ],
  ])('%s', (_name, zone, input, stamp) => {
    expect(utcStampOfInput(input, zone)).toBe(stamp);
    if (!_name.includes('skipped')) expect(inputValueOfStamp(stamp, zone)).toBe(input);
  });

  it.each(['', '2026-13-01T10:00', '2026-01-01', 'soon'])('%j is no time', (value) => {
    expect(wallTimeOfInput(value)).toBeNull();
    expect(utcStampOfInput(value, 'Asia/Jerusalem')).toBe('');
  });

  it('reads an unparseable stamp as an empty input', () => {
    expect(inputValueOfStamp('next week', 'Asia/Jerusalem')).toBe('');
  });
});

describe('one day later keeps the wall clock', () => {
  it.each([
    ['31 January becomes 1 February', 'Asia/Jerusalem', '2026-01-31T08:00:00.000Z', '2026-02-01T08:00:00.000Z'],
    // 10:00 before and after the change of 27 March 2026: 23 hours apart.
    ['across the spring change in Jerusalem', 'Asia/Jerusalem', '2026-03-26T08:00:00.000Z', '2026-03-27T07:00:00.000Z'],
    // The city's change, not the computer's: New York changes on 8 March.
    [
      'across the spring change in New York',
      'America/New_York',
      '2026-03-07T15:00:00.000Z',
      '2026-03-08T14:00:00.000Z',
    ],
    ['across the autumn change in Jerusalem', 'Asia/Jerusalem', '2026-10-24T07:00:00.000Z', '2026-10-25T08:00:00.000Z'],
  ])('%s', (_name, zone, from, to) => {
    expect(shiftStampDays(from, 1, zone)).toBe(to);
  });
});
