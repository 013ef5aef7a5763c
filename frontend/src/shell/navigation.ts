import type { Api, JewishDate, ViewName } from '../bridge';
import { inItsYear, sameDate } from '../calendar/jewishDates';
import { inDisplayedPeriod } from '../state/period';
import type { Store } from '../state/store';

export interface NavigationDeps {
  api: Api;
  store: Store;
  log(...args: unknown[]): void;
  // The view's period again; `quiet` keeps the shown period until it arrives.
  load(quiet?: boolean): Promise<boolean>;
  reloadDayInfo(): Promise<void>;
}

// The cursor's moves: previous and next by the view's step, today, a date
// opened from a view or from outside. Month lengths and month steps are the
// backend's, so every move agrees with its calendar.
export function createNavigation(deps: NavigationDeps) {
  const { api, store } = deps;
  const state = () => store.getState();

  // Steps that compute the next cursor from the current one run one after
  // another, so two quick clicks on Next move twice; their loads overlap.
  let steps: Promise<unknown> = Promise.resolve();
  function inTurn<R>(fn: () => Promise<R>): Promise<R> {
    const run = steps.then(fn, fn);
    steps = run.catch(() => {});
    return run;
  }
  // The day a month step started from, kept while steps follow each other.
  let rememberedDay: number | null = null;

  function placeCursor(date: JewishDate): void {
    rememberedDay = null;
    store.dispatch({ type: 'cursorSet', cursor: date });
  }

  // Moves the cursor; then, within the period the view shows, only the new
  // day is fetched, else the period is loaded again.
  async function selectDate(date: JewishDate): Promise<void> {
    const before = state().cursor;
    placeCursor(date);
    await afterMove(before, date);
  }

  async function afterMove(before: JewishDate, date: JewishDate): Promise<void> {
    if (state().view !== 'day' && inDisplayedPeriod(state(), before, date)) await deps.reloadDayInfo();
    else await deps.load(true);
  }

  async function daysInMonth(year: number, month: number): Promise<number> {
    const info = state().dayInfo;
    if (info && info.jewish.year === year && info.jewish.month === month && info.daysInMonth) return info.daysInMonth;
    return (await api.GetDayInfo(year, month, 1)).daysInMonth;
  }

  // Moves n days on the Hebrew calendar with the backend's month lengths, so
  // the move agrees with the backend's own Gregorian dates (Julian before 1752).
  async function shiftedDate(date: JewishDate, n: number): Promise<JewishDate> {
    let { year, month } = date;
    let day = date.day + n;
    while (day < 1) {
      ({ year, month } = await api.StepMonth(year, month, -1));
      day += await daysInMonth(year, month);
    }
    for (let len = await daysInMonth(year, month); day > len; len = await daysInMonth(year, month)) {
      day -= len;
      ({ year, month } = await api.StepMonth(year, month, 1));
    }
    return { year, month, day };
  }

  async function shiftDays(n: number): Promise<void> {
    try {
      const moved = await inTurn(async () => {
        const before = state().cursor;
        const date = await shiftedDate(before, n);
        placeCursor(date);
        return { before, date };
      });
      await afterMove(moved.before, moved.date);
    } catch (err) {
      deps.log('day shift failed:', err);
    }
  }

  // The backend's month step moves one month whatever its size, so a row of
  // the year view (four months) is four steps.
  async function monthsAway(from: JewishDate, n: number): Promise<{ year: number; month: number }> {
    let at = { year: from.year, month: from.month };
    for (let i = 0; i < Math.abs(n); i++) at = await api.StepMonth(at.year, at.month, Math.sign(n));
    return at;
  }

  async function stepMonth(n: number): Promise<void> {
    try {
      const { next, day } = await inTurn(async () => {
        const { cursor } = state();
        const day = rememberedDay ?? (cursor.day || 1);
        const next = await monthsAway(cursor, n);
        rememberedDay = day;
        store.dispatch({ type: 'cursorSet', cursor: { year: next.year, month: next.month, day: 1 } });
        return { next, day };
      });
      if (!(await deps.load(true))) return;
      rememberedDay = null;
      const len = state().dayInfo?.daysInMonth || 30;
      const fitted = Math.min(day, len);
      store.dispatch({ type: 'cursorSet', cursor: { year: next.year, month: next.month, day: fitted } });
      if (fitted !== 1) await deps.reloadDayInfo();
    } catch (err) {
      deps.log('month step failed:', err);
    }
  }

  // The same month and day in another year, held inside that year: Adar II
  // becomes Adar in a common year, the 30th the 29th of a short month.
  async function fitToYear(date: JewishDate): Promise<JewishDate> {
    const { month } = inItsYear(date);
    const len = await daysInMonth(date.year, month);
    return { year: date.year, month, day: Math.min(date.day || 1, len) };
  }

  async function stepYear(n: number): Promise<void> {
    try {
      await inTurn(async () => {
        const { cursor } = state();
        placeCursor(await fitToYear({ ...cursor, year: cursor.year + n }));
      });
      await deps.load(true);
    } catch (err) {
      deps.log('year step failed:', err);
    }
  }

  async function prevNext(n: -1 | 1): Promise<void> {
    switch (state().view) {
      case 'day':
        return shiftDays(n);
      case 'week':
        return shiftDays(7 * n);
      case 'month':
        return stepMonth(n);
      case 'year':
        return stepYear(n);
      case 'items':
        return;
    }
  }

  async function goToday(): Promise<void> {
    try {
      const today = await api.Today();
      store.dispatch({ type: 'todayLoaded', today });
      placeCursor(today);
    } catch (err) {
      deps.log('today failed:', err);
      return;
    }
    await deps.load();
  }

  async function switchView(view: ViewName): Promise<void> {
    store.dispatch({ type: 'viewSet', view });
    await deps.load();
  }

  // In turn with the steps: a Next still waiting for its month must not move
  // the cursor away from a date placed after it (a search hit, a note, the jump).
  function placeInTurn(date: JewishDate, view?: ViewName): Promise<void> {
    return inTurn(async () => {
      placeCursor(date);
      if (view) store.dispatch({ type: 'viewSet', view });
    });
  }

  // A date from outside may name Adar II of a common year.
  async function openDate(date: JewishDate): Promise<void> {
    await placeInTurn(inItsYear(date), 'day');
    await deps.load();
  }

  // A click on a day of the month, week or year view; a double click opens it.
  async function activateDay(
    record: { jewish?: JewishDate; inMonth?: boolean } | JewishDate,
    clicks: number,
  ): Promise<void> {
    if ('inMonth' in record && record.inMonth === false) return;
    const date = 'year' in record ? (record as JewishDate) : (record as { jewish: JewishDate }).jewish;
    if (!date) return;
    const target = { year: date.year, month: date.month, day: date.day };
    if (clicks >= 2) return openDate(target);
    return selectDate(target);
  }

  async function activateMonth(month: number, clicks: number): Promise<void> {
    const { cursor, yearMonths } = state();
    const len = yearMonths.find((m) => m.month === month)?.days || 30;
    const date = { year: cursor.year, month, day: Math.min(cursor.day || 1, len) };
    if (clicks >= 2) {
      placeCursor(date);
      return switchView('month');
    }
    return selectDate(date);
  }

  // Enter: the year view opens the cursor's month, the others its day.
  async function openCursor(): Promise<void> {
    const { view, cursor } = state();
    if (view === 'day' || view === 'items') return;
    if (view === 'year') return activateMonth(cursor.month, 2);
    return openDate(cursor);
  }

  const isToday = () => sameDate(state().cursor, state().today);

  return {
    selectDate,
    shiftDays,
    stepMonth,
    stepYear,
    prevNext,
    goToday,
    switchView,
    openDate,
    placeInTurn,
    activateDay,
    activateMonth,
    openCursor,
    isToday,
  };
}
