import { describe, expect, it } from 'vitest';
import type { Meeting } from '../../bridge';
import { layoutBars } from './barLayout';
import { meetingColor } from './palette';
import { instantOfWallTime, wallClockText } from './zonedTime';

const JERUSALEM = 'Asia/Jerusalem';

function meeting(id: number, startAt: string, endAt: string, color = ''): Meeting {
  return { id, title: `m${id}`, body: '', startAt, endAt, color, createdAt: '', updatedAt: '' };
}

const day = (year: number, month: number, d: number) => ({ year, month, day: d });
const whole = { timeZone: JERUSALEM };

// The fields that say where and how a bar is drawn, rounded for comparison.
function placed(bars: ReturnType<typeof layoutBars>) {
  return bars.map((b) => ({
    id: b.id,
    top: Number(b.top.toFixed(3)),
    height: Number(b.height.toFixed(3)),
    label: `${b.labelStart}–${b.labelEnd}`,
    before: b.continuesBefore,
    after: b.continuesAfter,
  }));
}

describe('layoutBars across midnight (Jerusalem winter, UTC+2)', () => {
  // 22:00–02:00 local.
  const overnight = meeting(1, '2026-12-24T20:00:00.000Z', '2026-12-25T00:00:00.000Z');
  // 23:00–00:00 local: ends exactly at midnight.
  const toMidnight = meeting(2, '2026-12-24T21:00:00.000Z', '2026-12-24T22:00:00.000Z');

  it('draws a meeting on both days it touches, with labels and continuation flags', () => {
    expect(placed(layoutBars([overnight], day(2026, 12, 24), whole))).toEqual([
      { id: 1, top: 91.667, height: 8.333, label: '22:00–23:59', before: false, after: true },
    ]);
    expect(placed(layoutBars([overnight], day(2026, 12, 25), whole))).toEqual([
      { id: 1, top: 0, height: 8.333, label: '00:00–02:00', before: true, after: false },
    ]);
  });

  it('keeps a meeting that ends at midnight on its own day, labelled with the end 00:00', () => {
    expect(placed(layoutBars([toMidnight], day(2026, 12, 24), whole))).toEqual([
      { id: 2, top: 95.833, height: 4.167, label: '23:00–00:00', before: false, after: false },
    ]);
    expect(layoutBars([toMidnight], day(2026, 12, 25), whole)).toEqual([]);
  });
});

describe('layoutBars input handling', () => {
  it('skips meetings whose times are empty, malformed or lack an offset, and keeps list order', () => {
    const meetings = [
      meeting(1, '', '2026-12-24T10:00:00Z'),
      meeting(2, '2026-12-24T09:00:00Z', ''),
      meeting(3, 'tomorrow', '2026-12-24T10:00:00Z'),
      meeting(4, '2026-12-24T09:00:00', '2026-12-24T10:00:00'),
      meeting(5, '2026-12-24T12:00:00+02:00', '2026-12-24T13:00:00+02:00'),
      meeting(6, '2026-12-24T08:00:00Z', '2026-12-24T09:00:00Z'),
    ];
    expect(layoutBars(meetings, day(2026, 12, 24), whole).map((b) => b.id)).toEqual([5, 6]);
  });

  it('gives nothing without a date or for a blank cell date', () => {
    const m = [meeting(1, '2026-12-24T08:00:00Z', '2026-12-24T09:00:00Z')];
    expect(layoutBars(m, null, whole)).toEqual([]);
    expect(layoutBars(m, day(0, 0, 0), whole)).toEqual([]);
  });

  it('keeps a short meeting visible at the minimum height', () => {
    const [bar] = layoutBars([meeting(1, '2026-12-24T08:00:00Z', '2026-12-24T08:10:00Z')], day(2026, 12, 24), whole);
    expect(bar.height).toBe(1.8);
  });

  it('colours by the meeting, else by id modulo 7', () => {
    const bars = layoutBars(
      [
        meeting(9, '2026-12-24T08:00:00Z', '2026-12-24T09:00:00Z'),
        meeting(9, '2026-12-24T08:00:00Z', '2026-12-24T09:00:00Z', '#123456'),
      ],
      day(2026, 12, 24),
      whole,
    );
    expect(bars.map((b) => b.color)).toEqual(['#0ea5e9', '#123456']);
    expect(meetingColor({ color: '' })).toBe('#3b82f6');
  });

  it('draws stored colour text that is no hex colour with the palette colour', () => {
    for (const color of ['url(http://127.0.0.1:8000/x.png)', 'red', '#12345', 'var(--x)', '#123456;x:y']) {
      expect(meetingColor({ id: 9, color })).toBe('#0ea5e9');
    }
    expect(meetingColor({ id: 9, color: '#ABCD' })).toBe('#ABCD');
  });

  // A colour written through the bound methods need not be one; drawn as
  // given, the bar is white text on nothing.
  it.each(['white', 'red; background: url(x)', '#12345', 'rgb(0,0,0)', '#zzzzzz'])(
    'falls back to the palette for %j',
    (color) => expect(meetingColor({ id: 9, color })).toBe('#0ea5e9'),
  );
});

describe('layoutBars with a day window of 06:00–23:00', () => {
  const window = { timeZone: JERUSALEM, hourStart: 6, hourEnd: 23 };

  it('clips to the window but labels by the meeting, and drops meetings outside it', () => {
    const meetings = [
      meeting(1, '2026-12-24T03:00:00Z', '2026-12-24T05:00:00Z'), // 05:00–07:00
      meeting(2, '2026-12-24T21:15:00Z', '2026-12-24T21:45:00Z'), // 23:15–23:45
      meeting(3, '2026-12-24T20:00:00Z', '2026-12-25T00:00:00Z'), // 22:00–02:00
    ];
    expect(placed(layoutBars(meetings, day(2026, 12, 24), window))).toEqual([
      { id: 1, top: 0, height: 5.882, label: '05:00–07:00', before: false, after: false },
      { id: 3, top: 94.118, height: 5.882, label: '22:00–23:59', before: false, after: true },
    ]);
  });
});

describe('layoutBars on daylight-saving days in Jerusalem', () => {
  it('measures a 23-hour spring day', () => {
    // 12:00–13:00 summer time; eleven real hours after midnight.
    const m = meeting(1, '2026-03-27T09:00:00Z', '2026-03-27T10:00:00Z');
    expect(placed(layoutBars([m], day(2026, 3, 27), whole))).toEqual([
      { id: 1, top: 47.826, height: 4.348, label: '12:00–13:00', before: false, after: false },
    ]);
  });

  it('measures a 25-hour autumn day, labelling the repeated hour by the clock', () => {
    const meetings = [
      meeting(1, '2026-10-25T10:00:00Z', '2026-10-25T11:00:00Z'), // 12:00–13:00 winter time
      meeting(2, '2026-10-24T22:30:00Z', '2026-10-24T23:30:00Z'), // 01:30 (summer) – 01:30 (winter)
      meeting(3, '2026-10-25T21:00:00Z', '2026-10-25T23:00:00Z'), // 23:00–01:00
    ];
    expect(placed(layoutBars(meetings, day(2026, 10, 25), whole))).toEqual([
      { id: 1, top: 52, height: 4, label: '12:00–13:00', before: false, after: false },
      { id: 2, top: 6, height: 4, label: '01:30–01:30', before: false, after: false },
      { id: 3, top: 96, height: 4, label: '23:00–23:59', before: false, after: true },
    ]);
  });

  it('maps a wall time in the spring gap forward and a repeated one to its first occurrence', () => {
    expect(
      new Date(instantOfWallTime({ year: 2026, month: 3, day: 27, hour: 2, minute: 30 }, JERUSALEM)).toISOString(),
    ).toBe('2026-03-27T00:30:00.000Z');
    expect(
      new Date(instantOfWallTime({ year: 2026, month: 10, day: 25, hour: 1, minute: 30 }, JERUSALEM)).toISOString(),
    ).toBe('2026-10-24T22:30:00.000Z');
  });
});

describe('layoutBars reads the city zone, not the computer zone', () => {
  // 00:30–01:30 on 11 March in Jerusalem; 18:30 on 10 March in New York.
  const m = [meeting(1, '2026-03-10T22:30:00Z', '2026-03-10T23:30:00Z')];

  it.each([
    { zone: JERUSALEM, on: 11, off: 10, label: '00:30–01:30' },
    { zone: 'America/New_York', on: 10, off: 11, label: '18:30–19:30' },
  ])('in $zone the meeting is drawn on day $on', ({ zone, on, off, label }) => {
    const opts = { timeZone: zone };
    expect(layoutBars(m, day(2026, 3, off), opts)).toEqual([]);
    expect(placed(layoutBars(m, day(2026, 3, on), opts)).map((b) => b.label)).toEqual([label]);
  });

  it('falls back to the computer zone for an unknown zone name instead of throwing', () => {
    const here = Intl.DateTimeFormat().resolvedOptions().timeZone;
    const instant = Date.parse('2026-03-10T22:30:00Z');
    expect(wallClockText(instant, 'Not/AZone')).toBe(wallClockText(instant, here));
    expect(layoutBars(m, day(2026, 3, 10), { timeZone: 'Not/AZone' })).toEqual(
      layoutBars(m, day(2026, 3, 10), { timeZone: here }),
    );
  });
});
