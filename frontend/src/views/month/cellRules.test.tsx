// @vitest-environment jsdom
// The page's day cell against tests/fixtures/month-cell-rules.json, the one
// statement of the rules it shares with the printed month (whose C++ suite
// reads the same file).
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { cleanup, render } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import type { Holiday, MonthCell, Note, Reminder } from '../../bridge';
import type { Bar } from '../common/barLayout';
import { DayCell } from './DayCell';
import { cellFoot, holidayLimit, type CellFoot } from './cellContent';

afterEach(cleanup);

type Count = number | { print?: number; page?: number };
interface Row {
  name: string;
  cell: Partial<Omit<MonthCell, 'holidays'>> & { holidays?: string[] };
  meetings?: number;
  notes?: number;
  reminders?: number;
  expect: { foot?: CellFoot | null; holidays?: Count; meetings?: Count; notes?: Count; reminders?: Count };
}

// The repository's fixture, from this file's folder (a jsdom test's
// import.meta.url is not a file URL).
const fixture = resolve(__dirname, '../../../../tests/fixtures/month-cell-rules.json');
const { cases } = JSON.parse(readFileSync(fixture, 'utf8')) as { cases: Row[] };

function cellOf(row: Row): MonthCell {
  const { holidays = [], ...fields } = row.cell;
  return {
    jewish: { year: 5787, month: 10, day: 9 },
    gregorian: { year: 2026, month: 12, day: 18 },
    inMonth: true,
    isToday: false,
    isShabbat: false,
    isErevShabbat: false,
    holidays: holidays.map((name): Holiday => ({ id: name, name, kind: '' as Holiday['kind'] })),
    dayLetters: 'ט׳',
    parshaHe: '',
    omerDay: 0,
    chanukahDay: 0,
    anniversaries: [],
    sunrise: '',
    sunset: '',
    candleLighting: '',
    havdalah45: '',
    fast: null,
    ...fields,
  };
}

const times = (n = 0) => Array.from({ length: n }, (_, i) => i + 1);
const bar = (id: number): Bar => ({
  id,
  title: `פגישה ${id}`,
  body: '',
  startAt: '',
  endAt: '',
  color: '#3b82f6',
  createdAt: '',
  updatedAt: '',
  top: 0,
  height: 10,
  labelStart: '09:00',
  labelEnd: '10:00',
  continuesBefore: false,
  continuesAfter: false,
});
const note = (id: number): Note => ({
  id,
  hy: 5787,
  hm: 10,
  hd: 9,
  gy: 0,
  gm: 0,
  gd: 0,
  title: `פתק ${id}`,
  body: '',
  createdAt: '',
  updatedAt: '',
});
const reminder = (id: number): Reminder => ({
  id,
  noteId: 0,
  hy: 5787,
  hm: 10,
  hd: 9,
  title: `תזכורת ${id}`,
  fireAt: '',
  enabled: true,
  fired: false,
  sound: false,
  createdAt: '',
});

// The page's count where the row gives one.
function onPage(count: Count | undefined): number | undefined {
  return typeof count === 'object' ? count.page : count;
}

const FOOT_CLASS: Record<CellFoot['kind'], string> = {
  candle: 'month-cell__foot--candle',
  fast: 'month-cell__foot--fast',
  havdalah: 'month-cell__foot--havdalah',
  sun: 'month-cell__sunrise',
};

describe('the month cell rules shared with the printed month', () => {
  it('has its cases', () => expect(cases.length).toBeGreaterThanOrEqual(10));

  it.each(cases.map((row) => [row.name, row] as const))('%s', (_name, row) => {
    const cell = cellOf(row);
    const notes = times(row.notes).map(note);
    const reminders = times(row.reminders).map(reminder);
    const { container } = render(
      <DayCell
        cell={cell}
        label=""
        title=""
        selected={false}
        bars={times(row.meetings).map(bar)}
        notes={notes}
        reminders={reminders}
        t={(key) => key}
        onClick={() => {}}
        onEditNote={() => {}}
        onEditMeeting={() => {}}
      />,
    );
    const shown = (selector: string) => container.querySelectorAll(selector).length;
    const { expect: want } = row;

    if (want.foot !== undefined) {
      expect(cellFoot(cell)).toEqual(want.foot);
      if (want.foot === null) expect(shown('.month-cell__foot')).toBe(0);
      else {
        expect(shown(`.${FOOT_CLASS[want.foot.kind]}`)).toBe(1);
        const text = container.querySelector('.month-cell__foot')?.textContent ?? '';
        const wanted = want.foot.kind === 'sun' ? [want.foot.sunrise, want.foot.sunset] : [want.foot.time];
        for (const time of wanted) expect(text).toContain(time);
      }
    }
    const holidays = onPage(want.holidays);
    if (holidays !== undefined) {
      expect(shown('.month-chip')).toBe(holidays);
      const limit = holidayLimit(cell, notes.length > 0 || reminders.length > 0);
      expect(Math.min(limit, row.cell.holidays?.length ?? 0)).toBe(holidays);
    }
    const meetings = onPage(want.meetings);
    if (meetings !== undefined) expect(shown('.month-bar')).toBe(meetings);
    const noteLines = onPage(want.notes);
    if (noteLines !== undefined) expect(shown('.month-item--note')).toBe(noteLines);
    const reminderLines = onPage(want.reminders);
    if (reminderLines !== undefined) expect(shown('.month-item--reminder')).toBe(reminderLines);
  });
});
