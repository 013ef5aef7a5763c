// @vitest-environment jsdom
import { describe, expect, it } from 'vitest';
import type { Meeting, MonthGrid } from '../bridge';
import { BackendError } from '../bridge/message';
import { day, setup } from '../test/smallCalendar';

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

  it('draws the month without the personal lists when the store fails, and says why until they read again', async () => {
    let storeUp = false;
    const noStore = (list: unknown[]) => () => {
      if (!storeUp) throw new BackendError('store not ready', 'store-unavailable');
      return list;
    };
    const { c, store } = setup({
      ListNotesForMonth: noStore([{ id: 1, hd: 3 }]),
      ListRemindersForMonth: noStore([]),
      ListMeetingsForJewishMonth: noStore([]),
    });
    expect(await c.start()).toBe(true);
    expect(store.getState()).toMatchObject({
      view: 'month',
      monthGrid: { month: 4 },
      notes: [],
      listsFailure: { code: 'store-unavailable', message: 'store not ready' },
    });
    storeUp = true;
    await c.load();
    expect(store.getState()).toMatchObject({ notes: [{ id: 1 }], listsFailure: null });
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
