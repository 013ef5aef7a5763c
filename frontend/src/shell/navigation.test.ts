// @vitest-environment jsdom
import { describe, expect, it } from 'vitest';
import { setup } from '../test/smallCalendar';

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

  it('moves a row of the year view (four months) across the year end', async () => {
    const { c, store } = setup({ Today: () => ({ year: 5787, month: 4, day: 12 }) });
    await c.start();
    await c.switchView('year');
    await c.stepMonth(4); // Tammuz → Av, Elul, Tishrei, Cheshvan
    expect(store.getState().cursor).toEqual({ year: 5788, month: 8, day: 12 });
    await c.stepMonth(-4);
    expect(store.getState().cursor).toEqual({ year: 5787, month: 4, day: 12 });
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

// 5784 is a leap year, 5785 a common one.
describe('Adar II', () => {
  it('of a common year is held in Adar when a date is opened from outside', async () => {
    const { c, store } = setup();
    await c.openDate({ year: 5785, month: 13, day: 2 });
    expect(store.getState()).toMatchObject({ view: 'day', cursor: { year: 5785, month: 12, day: 2 } });
    await c.openDate({ year: 5784, month: 13, day: 2 });
    expect(store.getState().cursor.month).toBe(13);
  });

  it('becomes Adar when a year step leaves the leap year, and Adar stays Adar on the way back', async () => {
    const { c, store } = setup({ Today: () => ({ year: 5784, month: 13, day: 15 }) });
    await c.start();
    await c.switchView('year');
    await c.prevNext(1);
    expect(store.getState().cursor).toEqual({ year: 5785, month: 12, day: 15 });
    await c.prevNext(-1);
    expect(store.getState().cursor).toEqual({ year: 5784, month: 12, day: 15 });
  });
});
