// @vitest-environment jsdom
import { describe, expect, it, vi } from 'vitest';
import type { Api, DayInfo, JewishDate } from '../bridge';
import { BackendError } from '../bridge/message';
import type { Store } from '../state/store';
import { controllerOn, recordingApi } from '../test/recordingApi';
import type { Controller } from './controller';

// A backend that knows one leap year (5784) and Tishrei of 29 or 30 days, and
// reads the jump texts it is given from a table.
const answers: Record<string, JewishDate | [string, string]> = {
  '': ['empty date', 'jump.empty'],
  hello: ['unrecognized date: hello', 'jump.unrecognized'],
  '31 Tishrei 5786': ['no day 31 in Tishrei 5786', 'jump.noSuchDay'],
  '1 Tishrei 999999999999': ['invalid Hebrew year 999999999999', ''],
  '23/09/2025': { year: 5786, month: 7, day: 1 },
  '15 Adar 5785': { year: 5785, month: 13, day: 15 },
  '15 Adar 5784': { year: 5784, month: 13, day: 15 },
};

function backend() {
  const calls: [string, unknown[]][] = [];
  const methods: Record<string, (...a: never[]) => unknown> = {
    GetSettings: () => ({}),
    Today: () => ({ year: 5786, month: 4, day: 10 }),
    JumpToDate: (text: string) => {
      const a = answers[text];
      if (Array.isArray(a)) throw new BackendError(a[0], a[1]);
      return a;
    },
    GetDayInfo: (year: number, month: number, day: number) => {
      if (day > 30) throw new Error(`invalid Hebrew day ${day}`);
      return { jewish: { year, month, day }, isLeapYear: year === 5784, daysInMonth: 30 } as unknown as DayInfo;
    },
    GetMonthGrid: (year: number, month: number) => ({ year, month, weeks: [] }),
  };
  const api = recordingApi(methods, calls);
  return { api, calls };
}

async function typed(text: string) {
  const { api, calls } = backend();
  const alert = vi.fn();
  const { c, store } = controllerOn(api, { alert });
  await c.start();
  calls.length = 0;
  store.dispatch({ type: 'jumpTextSet', text });
  let showedLoading = false;
  store.subscribe(() => (showedLoading ||= store.getState().loading));
  await c.jump();
  const s = store.getState();
  return { alert, calls, s, showedLoading, names: calls.map(([n]) => n) };
}

describe('the date jump', () => {
  it.each([
    // The catalogue's text for the code (the keys here), with what was typed.
    ['31 Tishrei 5786', 'jump.error.noSuchDay: 31 Tishrei 5786'],
    ['hello', 'jump.error.unrecognized: hello'],
    ['', 'jump.error.empty'], // still asked, so the backend's answer is shown
    // Without a code: the general lead, then the backend's text.
    ['1 Tishrei 999999999999', 'error.unknown (invalid Hebrew year 999999999999)'],
  ])('%j shows %j and moves nothing', async (text, message) => {
    const { alert, s, names } = await typed(text);
    expect(alert).toHaveBeenCalledWith(message);
    expect(s.jumpText).toBe(text);
    expect(s.cursor).toEqual({ year: 5786, month: 4, day: 10 });
    expect(s.view).toBe('month');
    expect(names).not.toContain('GetMonthGrid');
    expect(names[0]).toBe('JumpToDate');
  });

  it('lands on the date, empties the input and loads the view (not quietly)', async () => {
    const { alert, s, calls, showedLoading } = await typed('23/09/2025');
    expect(alert).not.toHaveBeenCalled();
    expect(showedLoading).toBe(true);
    expect(s).toMatchObject({ cursor: { year: 5786, month: 7, day: 1 }, jumpText: '', view: 'month', loading: false });
    expect(calls).toContainEqual(['GetMonthGrid', [5786, 7]]);
    expect(s.monthGrid?.month).toBe(7);
  });

  it.each([
    ['15 Adar 5785', 12], // Adar II of a common year is its one Adar
    ['15 Adar 5784', 13],
  ])('%j lands in month %i', async (text, month) => {
    const { s } = await typed(text);
    expect(s.cursor).toEqual({ year: Number(text.slice(-4)), month, day: 15 });
    expect(s.monthGrid?.month).toBe(month);
  });
});

describe('the date jump, typing on', () => {
  it('keeps what was typed while the backend answered', async () => {
    const { api } = backend();
    const { c, store } = controllerOn(api);
    store.dispatch({ type: 'jumpTextSet', text: '23/09/2025' });
    const jumping = c.jump();
    store.dispatch({ type: 'jumpTextSet', text: '1 Nisan' });
    await jumping;
    expect(store.getState()).toMatchObject({ cursor: { year: 5786, month: 7, day: 1 }, jumpText: '1 Nisan' });
  });
});

describe('moving the cursor while a step waits for its month', () => {
  const movers: [string, (c: Controller, store: Store) => Promise<void>, string][] = [
    ['opening a date', (c) => c.openDate({ year: 5786, month: 7, day: 1 }), 'day'],
    [
      'a jump',
      (c, store) => {
        store.dispatch({ type: 'jumpTextSet', text: '23/09/2025' });
        return c.jump();
      },
      'month',
    ],
  ];
  it.each(movers)('%s done last wins', async (_name, move, view) => {
    const { api } = backend();
    let answer: (() => void) | undefined;
    const slow = new Proxy(api, {
      get: (target, name: string) =>
        name === 'StepMonth'
          ? (year: number, month: number) => new Promise((ok) => (answer = () => ok({ year, month: month + 1 })))
          : target[name as keyof Api],
    });
    const { c, store } = controllerOn(slow);
    await c.start();
    const stepping = c.prevNext(1);
    await vi.waitFor(() => expect(answer).toBeDefined());
    const moving = move(c, store);
    await new Promise((r) => setTimeout(r, 0));
    answer!();
    await Promise.all([stepping, moving]);
    expect(store.getState()).toMatchObject({ view, cursor: { year: 5786, month: 7, day: 1 } });
  });
});
