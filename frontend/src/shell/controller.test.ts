// @vitest-environment jsdom
import { describe, expect, it, vi } from 'vitest';
import type { Api, DayInfo, JewishDate, Meeting, MonthGrid, Settings } from '../bridge';
import { controllerOn, recordingApi } from './recordingApi';

// A small backend: months of 29 or 30 days by parity, a year of 12 months
// counted from Tishrei (7), enough to see what the page asks and in which order.
const monthLength = (m: number) => (m % 2 === 0 ? 30 : 29);
const order = [7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6];

function stepMonth(year: number, month: number, n: number) {
  let i = order.indexOf(month) + n;
  let y = year;
  while (i < 0) (i += 12), y--;
  while (i >= 12) (i -= 12), y++;
  return { year: y, month: order[i] };
}

const day = (d: JewishDate): DayInfo =>
  ({ jewish: d, daysInMonth: monthLength(d.month), gregorian: { year: 2026, month: 1, day: 1 }, isLeapYear: false, zmanim: {} }) as unknown as DayInfo;

type Calls = [string, unknown[]][];

function backend(overrides: Partial<Record<keyof Api, (...a: never[]) => unknown>> = {}) {
  const calls: Calls = [];
  const base: Record<string, (...a: never[]) => unknown> = {
    GetSettings: () => ({ language: '', theme: '', defaultView: '', cityId: 'jerusalem' }),
    ListCities: () => null,
    Today: () => ({ year: 5787, month: 4, day: 30 }),
    GetDayInfo: (y: number, m: number, d: number) => {
      if (d > monthLength(m)) throw new Error('invalid day');
      return day({ year: y, month: m, day: d });
    },
    StepMonth: (y: number, m: number, n: number) => stepMonth(y, m, n),
    GetMonthGrid: (y: number, m: number) => ({ year: y, month: m, weeks: [] }) as unknown as MonthGrid,
    GetWeekDays: (y: number, m: number, d: number) => [day({ year: y, month: m, day: d })],
    GetYearSummary: () => null,
    ...overrides,
  };
  const api = recordingApi(base, calls);
  return { api, calls };
}

function setup(overrides: Parameters<typeof backend>[0] = {}) {
  const { api, calls } = backend(overrides);
  const alert = vi.fn();
  const root = document.createElement('html');
  const { c, store } = controllerOn(api, { alert, root });
  return { c, store, calls, alert, root, names: () => calls.map(([n]) => n) };
}

describe('start-up', () => {
  it('fills empty settings with dark, Hebrew and the month view, and loads today', async () => {
    const { c, store, root } = setup();
    expect(await c.start()).toBe(true);
    const s = store.getState();
    expect(s.settings).toMatchObject({ theme: 'dark', language: 'he', defaultView: 'month' });
    expect(root.classList.contains('light')).toBe(false);
    expect(s.view).toBe('month');
    expect(s.cursor).toEqual({ year: 5787, month: 4, day: 30 });
    expect(s.loading).toBe(false);
    expect(s.monthGrid?.month).toBe(4);
  });

  it.each([
    ['items', 'month'],
    ['year', 'year'],
  ] as const)('a saved default view %s starts in %s', async (saved, expected) => {
    const { c, store } = setup({ GetSettings: () => ({ defaultView: saved }) as Settings });
    await c.start();
    expect(store.getState().view).toBe(expected);
  });

  it('asks the window for its theme before reading the media query', async () => {
    const { c, root, calls } = setup({ GetSettings: () => ({ theme: 'system' }) as Settings });
    await c.start();
    expect(calls.map(([n]) => n)).toContain('WindowSetSystemDefaultTheme');
    expect(root.classList.contains('light')).toBe(false);
  });
});

describe('moving the cursor', () => {
  it('steps from the 30th into a 29-day month onto the 29th', async () => {
    const { c, store } = setup();
    await c.start();
    await c.prevNext(1);
    expect(store.getState().cursor).toEqual({ year: 5787, month: 5, day: 29 });
    expect(store.getState().dayInfo?.jewish).toEqual({ year: 5787, month: 5, day: 29 });
  });

  it('stepping from the 1st asks for no second day', async () => {
    const { c, names, calls } = setup({ Today: () => ({ year: 5787, month: 3, day: 1 }) });
    await c.start();
    calls.length = 0;
    await c.prevNext(1);
    expect(names().filter((n) => n === 'GetDayInfo')).toHaveLength(1);
  });

  it('a day inside the shown month reloads only that day', async () => {
    const { c, names, calls, store } = setup();
    await c.start();
    calls.length = 0;
    await c.activateDay({ jewish: { year: 5787, month: 4, day: 3 }, inMonth: true } as never, 1);
    expect(names()).toEqual(['GetDayInfo']);
    expect(store.getState().cursor.day).toBe(3);
  });

  it('shifts days across month and year ends by the backend month lengths', async () => {
    const { c, store } = setup({ Today: () => ({ year: 5787, month: 6, day: 27 }) });
    await c.start();
    await c.shiftDays(7); // Elul has 30 days here: into Tishrei of the next year
    expect(store.getState().cursor).toEqual({ year: 5788, month: 7, day: 4 });
    await c.shiftDays(-7);
    expect(store.getState().cursor).toEqual({ year: 5787, month: 6, day: 27 });
  });

  it('ignores days outside the month and opens a day on a double click', async () => {
    const { c, store } = setup();
    await c.start();
    await c.activateDay({ jewish: { year: 5787, month: 5, day: 1 }, inMonth: false } as never, 2);
    expect(store.getState().view).toBe('month');
    await c.activateDay({ jewish: { year: 5787, month: 4, day: 2 }, inMonth: true } as never, 2);
    expect(store.getState()).toMatchObject({ view: 'day', cursor: { day: 2 } });
  });

  it('does nothing in the item list', async () => {
    const { c, store, calls } = setup();
    await c.start();
    await c.switchView('items');
    calls.length = 0;
    await c.prevNext(1);
    await c.openCursor();
    expect(calls).toEqual([]);
    expect(store.getState().view).toBe('items');
  });
});

describe('loads', () => {
  it('ends showing the last action when answers arrive out of order', async () => {
    let release: () => void = () => {};
    const slow = new Promise<void>((r) => (release = r));
    const { c, store } = setup({
      GetMonthGrid: async (y: number, m: number) => {
        if (m === 5) await slow; // the first step's grid answers last
        return { year: y, month: m, weeks: [] } as unknown as MonthGrid;
      },
    });
    await c.start();
    const first = c.prevNext(1);
    const second = c.prevNext(1);
    await second;
    release();
    await first;
    expect(store.getState().monthGrid?.month).toBe(6);
    // Both clicks count, and the day the steps started from is kept.
    expect(store.getState().cursor).toEqual({ year: 5787, month: 6, day: 30 });
    expect(store.getState().loading).toBe(false);
  });

  it('loads both months of a week spanning two and shows a shared meeting once', async () => {
    const m = (id: number) => ({ id }) as Meeting;
    const { c, store } = setup({
      Today: () => ({ year: 5787, month: 4, day: 28 }),
      GetWeekDays: () => [day({ year: 5787, month: 4, day: 30 }), day({ year: 5787, month: 5, day: 1 })],
      ListMeetingsForJewishMonth: (_y: number, month: number) => (month === 4 ? [m(1), m(2)] : [m(2), m(3), m(0)]),
    });
    await c.start();
    await c.switchView('week');
    expect(store.getState().meetings.map((x) => x.id)).toEqual([1, 2, 3]);
  });

  it('keeps the shown period when the day of a load fails, though its lists were asked for alongside', async () => {
    let failDay = false;
    const { c, store } = setup({
      GetDayInfo: (y: number, m: number, d: number) => {
        if (failDay) throw new Error('store not ready');
        return day({ year: y, month: m, day: d });
      },
      GetYearSummary: () => [{ month: 7, days: 30 }],
    });
    await c.start();
    failDay = true;
    await c.switchView('year');
    expect(store.getState()).toMatchObject({ yearMonths: [], loading: false });
    expect(store.getState().monthGrid?.month).toBe(4);
  });

  it('empties both upcoming lists when either fails', async () => {
    const { c, store } = setup({
      ListUpcomingReminders: () => [{ id: 1 }],
      ListUpcomingMeetings: () => {
        throw new Error('store not ready');
      },
    });
    await c.start();
    expect(store.getState().upcomingReminders).toEqual([]);
  });
});

describe('PDF export', () => {
  it.each([
    [new Error('נכשל'), 'נכשל'],
    ['plain text', 'plain text'],
    [new Error(''), 'PDF export failed'],
  ])('a failure %# shows an alert', async (failure, text) => {
    const { c, alert } = setup({
      ExportCalendarPDF: () => {
        throw failure;
      },
    });
    await c.start();
    await c.exportPdf();
    expect(alert).toHaveBeenCalledWith(text);
  });

  it('sends the view and the cursor date, and nothing from the item list', async () => {
    const { c, calls } = setup();
    await c.start();
    await c.exportPdf();
    expect(calls.at(-1)).toEqual(['ExportCalendarPDF', ['month', 5787, 4, 30]]);
    await c.switchView('items');
    calls.length = 0;
    await c.exportPdf();
    expect(calls).toEqual([]);
  });
});
