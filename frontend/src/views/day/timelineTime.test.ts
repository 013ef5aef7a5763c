import { describe, expect, it } from 'vitest';
import { dragRange, instantOfMinute, minuteAt, minuteText, type TrackWindow } from './timelineTime';

// The default track: 06:00–23:00, seventeen rows of 48 px, so 1 px is 1.25 minutes.
const track: TrackWindow = { height: 17 * 48, hourStart: 6, hourEnd: 23 };
const y = (hh: number, mm: number) => ((hh - 6) * 60 + mm) / 1.25;
const range = (startY: number, endY: number) => {
  const r = dragRange(startY, endY, track);
  return `${minuteText(r.start)}–${minuteText(r.end)}`;
};

describe('the position on the track as a time', () => {
  it.each([
    { name: 'a click at 10:20 makes an hour from 10:15', from: y(10, 20), to: y(10, 20), want: '10:15–11:15' },
    { name: 'a 6 px drag whose ends both round to 10:15 makes half an hour', from: 200, to: 206, want: '10:15–10:45' },
    { name: 'a drag upwards is read from its upper end', from: y(14, 0), to: y(12, 0), want: '12:00–14:00' },
    { name: 'a 5 px drag is a click', from: 200, to: 205, want: '10:15–11:15' },
    { name: 'a drag ending 15 minutes later keeps its end', from: y(9, 0), to: y(9, 15), want: '09:00–09:15' },
    { name: 'a press above the track clamps to its top', from: -40, to: -40, want: '06:00–07:00' },
    { name: 'a drag past the bottom clamps to the last pixel', from: y(21, 0), to: 5000, want: '21:00–23:00' },
    {
      name: 'a click on the last pixel ends at midnight',
      from: track.height - 1,
      to: track.height - 1,
      want: '23:00–24:00',
    },
  ])('$name', ({ from, to, want }) => {
    expect(range(from, to)).toBe(want);
  });

  it('rounds on the window it is given', () => {
    expect(minuteText(minuteAt(48, { height: 24 * 48, hourStart: 0, hourEnd: 24 }))).toBe('01:00');
  });
});

describe('instantOfMinute', () => {
  it('reads the minute on the zone clocks, and 24:00 as the next midnight', () => {
    const day = { year: 2026, month: 12, day: 24 };
    expect(instantOfMinute(day, 10 * 60 + 15, 'Asia/Jerusalem').toISOString()).toBe('2026-12-24T08:15:00.000Z');
    expect(instantOfMinute(day, 1440, 'Asia/Jerusalem').toISOString()).toBe('2026-12-24T22:00:00.000Z');
    expect(instantOfMinute(day, 10 * 60 + 15, 'America/New_York').toISOString()).toBe('2026-12-24T15:15:00.000Z');
  });
});
