import type { Api, City, DayInfo, JewishDate, Meeting, Reminder, Settings, ViewName } from '../bridge';
import type { PeriodData } from '../state/actions';
import { inDisplayedPeriod } from '../state/period';
import type { Store } from '../state/store';
import { sameDate } from '../state/types';
import { applySettingsToPage } from './applySettings';
import { createEditing, messageOf } from './editing';
import { createSearch } from './search';
import { createSettingsActions } from './settingsActions';

export interface ControllerDeps {
  api: Api;
  store: Store;
  applyLanguage(code: string): string;
  t(key: string): string;
  alert(message: string): void;
  log(...args: unknown[]): void;
  // The root of the document, for the theme class; the media query asked for "system".
  prefersDark(): boolean;
  root: HTMLElement;
  // The clock, for the hour a new meeting is proposed at.
  now?(): number;
}

const orEmpty = <T>(list: T[] | null | undefined): T[] => list ?? [];

// Meetings of several lists, once each by id; records without one are dropped.
export function uniqueById(lists: Meeting[][]): Meeting[] {
  const seen = new Set<number>();
  const out: Meeting[] = [];
  for (const m of lists.flat()) {
    if (!m.id || seen.has(m.id)) continue;
    seen.add(m.id);
    out.push(m);
  }
  return out;
}

export type Controller = ReturnType<typeof createController>;

// The page's actions: each turns into bound calls, awaited one after another,
// whose results reach the store. A load started later supersedes an earlier
// one, whose results are then dropped, so the state ends showing the last
// action however the answers interleave.
export function createController(deps: ControllerDeps) {
  const { api, store } = deps;
  const state = () => store.getState();
  let loadGeneration = 0;
  let dayGeneration = 0;

  async function fetchDayInfo(date: JewishDate): Promise<void> {
    const mine = ++dayGeneration;
    const info = await api.GetDayInfo(date.year, date.month, date.day);
    if (mine === dayGeneration) store.dispatch({ type: 'dayInfoLoaded', dayInfo: info });
  }

  // A period's lists are asked for together: each is one round trip to the
  // backend, which answers them in parallel.
  async function fetchPeriod(view: ViewName, c: JewishDate): Promise<PeriodData> {
    switch (view) {
      case 'items': {
        const [allNotes, allMeetings] = await Promise.all([api.ListAllNotes(), api.ListAllMeetings()]);
        return { view, allNotes: orEmpty(allNotes), allMeetings: orEmpty(allMeetings) };
      }
      case 'day': {
        const [notes, reminders, meetings] = await Promise.all([
          api.ListNotesForDay(c.year, c.month, c.day),
          api.ListRemindersForDay(c.year, c.month, c.day),
          api.ListMeetingsForJewishDay(c.year, c.month, c.day),
        ]);
        return { view, notes: orEmpty(notes), reminders: orEmpty(reminders), meetings: orEmpty(meetings) };
      }
      case 'week':
        return fetchWeek(c);
      case 'month': {
        const [monthGrid, notes, reminders, meetings] = await Promise.all([
          api.GetMonthGrid(c.year, c.month),
          api.ListNotesForMonth(c.year, c.month),
          api.ListRemindersForMonth(c.year, c.month),
          api.ListMeetingsForJewishMonth(c.year, c.month),
        ]);
        return { view, monthGrid, notes: orEmpty(notes), reminders: orEmpty(reminders), meetings: orEmpty(meetings) };
      }
      case 'year': {
        const [yearMonths, notes, reminders, meetings] = await Promise.all([
          api.GetYearSummary(c.year),
          api.ListNotesForYear(c.year),
          api.ListRemindersForYear(c.year),
          api.ListMeetingsForJewishYear(c.year),
        ]);
        return {
          view,
          yearMonths: orEmpty(yearMonths),
          notes: orEmpty(notes),
          reminders: orEmpty(reminders),
          meetings: orEmpty(meetings),
        };
      }
    }
  }

  // A week can span two Hebrew months: the lists of each, a meeting once.
  async function fetchWeek(c: JewishDate): Promise<PeriodData> {
    const weekDays = orEmpty(await api.GetWeekDays(c.year, c.month, c.day));
    const months: { year: number; month: number }[] = [];
    for (const d of weekDays) {
      if (!months.some((m) => m.year === d.jewish.year && m.month === d.jewish.month))
        months.push({ year: d.jewish.year, month: d.jewish.month });
    }
    const lists = await Promise.all(
      months.map((m) =>
        Promise.all([
          api.ListRemindersForMonth(m.year, m.month),
          api.ListNotesForMonth(m.year, m.month),
          api.ListMeetingsForJewishMonth(m.year, m.month),
        ]),
      ),
    );
    const reminders = lists.flatMap(([r]) => orEmpty(r));
    const notes = lists.flatMap(([, n]) => orEmpty(n));
    const meetingLists = lists.map(([, , m]) => orEmpty(m));
    return { view: 'week', weekDays, notes, reminders, meetings: uniqueById(meetingLists) };
  }

  // Both lists, or both empty when either fails.
  async function fetchUpcoming(): Promise<{ reminders: Reminder[]; meetings: Meeting[] }> {
    try {
      const [reminders, meetings] = await Promise.all([api.ListUpcomingReminders(25), api.ListUpcomingMeetings(25)]);
      return { reminders: orEmpty(reminders), meetings: orEmpty(meetings) };
    } catch {
      return { reminders: [], meetings: [] };
    }
  }

  async function refreshUpcoming(): Promise<void> {
    store.dispatch({ type: 'upcomingLoaded', ...(await fetchUpcoming()) });
  }

  // Today, the cursor's day, the view's period, the upcoming lists. Answers
  // whether the load ran to its end and is still the latest. All are asked
  // for at once and their answers reach the store together, in that order
  // (each await between two dispatches would cost the page a render); once
  // one fails, the rest are dropped. `known` is a today the caller just asked for.
  async function load(quiet = false, known?: JewishDate): Promise<boolean> {
    const mine = ++loadGeneration;
    const current = () => mine === loadGeneration;
    if (!quiet) store.dispatch({ type: 'loadingSet', loading: true });
    const { view, cursor } = state();
    const myDay = ++dayGeneration;
    const today = known ? Promise.resolve(known) : api.Today();
    const info = api.GetDayInfo(cursor.year, cursor.month, cursor.day);
    const period = fetchPeriod(view, cursor);
    const upcoming = fetchUpcoming();
    // Answers left unread after a failure must not surface as unhandled.
    for (const p of [today, info, period]) p.catch(() => {});
    let t: JewishDate | undefined;
    let dayInfo: DayInfo | undefined;
    let data: PeriodData | undefined;
    let failure: { err: unknown } | undefined;
    try {
      t = await today;
      dayInfo = await info;
      data = await period;
    } catch (err) {
      failure = { err };
    }
    const lists = failure ? undefined : await upcoming;
    try {
      if (t && current()) store.dispatch({ type: 'todayLoaded', today: t });
      if (dayInfo && myDay === dayGeneration) store.dispatch({ type: 'dayInfoLoaded', dayInfo });
      if (failure) {
        deps.log('load failed:', failure.err);
        return false;
      }
      if (!current()) return false;
      store.dispatch({ type: 'periodLoaded', data: data! });
      store.dispatch({ type: 'upcomingLoaded', ...lists! });
      return current();
    } finally {
      if (current()) store.dispatch({ type: 'loadingSet', loading: false });
    }
  }

  async function reloadDayInfo(): Promise<void> {
    try {
      await fetchDayInfo(state().cursor);
    } catch {
      // The view keeps the day it showed.
    }
  }

  // Moves the cursor; then, within the period the view shows, only the new
  // day is fetched, else the period is loaded again.
  async function moveCursor(date: JewishDate): Promise<void> {
    const before = state().cursor;
    rememberedDay = null;
    store.dispatch({ type: 'cursorSet', cursor: date });
    await afterMove(before, date);
  }

  async function afterMove(before: JewishDate, date: JewishDate): Promise<void> {
    if (state().view !== 'day' && inDisplayedPeriod(state(), before, date)) await reloadDayInfo();
    else await load(true);
  }

  const selectDate = moveCursor;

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

  async function daysInMonth(year: number, month: number): Promise<number> {
    const info = state().dayInfo;
    if (info && info.jewish.year === year && info.jewish.month === month && info.daysInMonth)
      return info.daysInMonth;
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
        rememberedDay = null;
        store.dispatch({ type: 'cursorSet', cursor: date });
        return { before, date };
      });
      await afterMove(moved.before, moved.date);
    } catch (err) {
      deps.log('day shift failed:', err);
    }
  }

  async function stepMonth(n: number): Promise<void> {
    try {
      const { next, day } = await inTurn(async () => {
        const { cursor } = state();
        const day = rememberedDay ?? (cursor.day || 1);
        const next = await api.StepMonth(cursor.year, cursor.month, n);
        rememberedDay = day;
        store.dispatch({ type: 'cursorSet', cursor: { year: next.year, month: next.month, day: 1 } });
        return { next, day };
      });
      if (!(await load(true))) return;
      rememberedDay = null;
      const len = state().dayInfo?.daysInMonth || 30;
      const fitted = Math.min(day, len);
      store.dispatch({ type: 'cursorSet', cursor: { year: next.year, month: next.month, day: fitted } });
      if (fitted !== 1) await reloadDayInfo();
    } catch (err) {
      deps.log('month step failed:', err);
    }
  }

  // A date from outside (a hit, a note, the jump) or another year's date may name Adar II of a
  // common year, a month no week, month or year list contains: it is Adar.
  const heldMonth = (date: JewishDate, leap: boolean): JewishDate =>
    date.month === 13 && !leap ? { ...date, month: 12 } : date;

  async function inItsYear(date: JewishDate): Promise<JewishDate> {
    if (date.month !== 13) return date;
    return heldMonth(date, (await api.GetDayInfo(date.year, 7, 1)).isLeapYear);
  }

  // The same month and day in another year, held inside that year: Adar II
  // becomes Adar in a common year, the 30th the 29th of a short month.
  async function fitToYear(date: JewishDate): Promise<JewishDate> {
    const { month } = await inItsYear(date);
    const len = await daysInMonth(date.year, month);
    return { year: date.year, month, day: Math.min(date.day || 1, len) };
  }

  async function stepYear(n: number): Promise<void> {
    try {
      await inTurn(async () => {
        const { cursor } = state();
        const date = await fitToYear({ ...cursor, year: cursor.year + n });
        rememberedDay = null;
        store.dispatch({ type: 'cursorSet', cursor: date });
      });
      await load(true);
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
      rememberedDay = null;
      store.dispatch({ type: 'cursorSet', cursor: today });
    } catch (err) {
      deps.log('today failed:', err);
      return;
    }
    await load();
  }

  async function switchView(view: ViewName): Promise<void> {
    store.dispatch({ type: 'viewSet', view });
    await load();
  }

  // In turn with the steps: a Next still waiting for its month must not move
  // the cursor away from the date opened after it (a search hit, a note).
  async function openDate(date: JewishDate): Promise<void> {
    await inTurn(async () => {
      try {
        date = await inItsYear(date);
      } catch {
        // The load that follows meets the same failure and reports it.
      }
      rememberedDay = null;
      store.dispatch({ type: 'cursorSet', cursor: date });
      store.dispatch({ type: 'viewSet', view: 'day' });
    });
    await load();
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
      rememberedDay = null;
      store.dispatch({ type: 'cursorSet', cursor: date });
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

  async function exportPdf(): Promise<void> {
    const { view, cursor } = state();
    if (view === 'items') return;
    try {
      await api.ExportCalendarPDF(view, cursor.year, cursor.month, cursor.day);
    } catch (err) {
      const e = err as { message?: string } | string | undefined;
      const text = (typeof e === 'object' && e?.message) || (typeof e === 'string' && e) || '';
      deps.alert(text || deps.t('PDF export failed'));
    }
  }

  // The typed date becomes the cursor in the current view. The parser does
  // not check day numbers ("31 Tishrei" passes), so the day is asked for
  // before anything moves; either failure is shown as the backend's message,
  // with the typed text kept in the input.
  async function jump(): Promise<void> {
    const text = state().jumpText;
    let date: JewishDate;
    try {
      const asked = await api.JumpToDate(text);
      const info = await api.GetDayInfo(asked.year, asked.month, asked.day);
      date = heldMonth({ year: asked.year, month: asked.month, day: asked.day }, info.isLeapYear);
    } catch (err) {
      deps.alert(messageOf(err));
      return;
    }
    // Behind a step still asking for its month, so the jump is where the page ends.
    await inTurn(async () => {
      rememberedDay = null;
      store.dispatch({ type: 'cursorSet', cursor: date });
    });
    // What the user typed while the backend answered is theirs to keep.
    if (state().jumpText === text) store.dispatch({ type: 'jumpTextSet', text: '' });
    await load();
  }

  async function applySettings(s: Settings): Promise<void> {
    const applied = await applySettingsToPage(s, deps);
    store.dispatch({ type: 'settingsApplied', settings: applied });
  }

  // Settings, cities, today, the first load. Answers whether it all succeeded
  // (then the caller subscribes to reminders).
  // The three are asked for at once; their answers reach the store together,
  // in this order, and the first load follows without a render in between.
  async function start(): Promise<boolean> {
    const settings = api.GetSettings();
    const cities = api.ListCities();
    const todayAsked = api.Today();
    for (const p of [settings, cities, todayAsked]) p.catch(() => {});
    let applied: Settings | undefined;
    let cityList: City[] | undefined;
    let today: JewishDate | undefined;
    let failure: { err: unknown } | undefined;
    try {
      applied = await applySettingsToPage(await settings, deps);
      cityList = orEmpty(await cities);
      today = await todayAsked;
    } catch (err) {
      failure = { err };
    }
    if (applied) {
      store.dispatch({ type: 'settingsApplied', settings: applied });
      const view = applied.defaultView;
      if (view === 'day' || view === 'week' || view === 'month' || view === 'year')
        store.dispatch({ type: 'viewSet', view });
    }
    if (cityList) store.dispatch({ type: 'citiesLoaded', cities: cityList });
    if (failure || !today) {
      deps.log('start-up failed:', failure?.err);
      store.dispatch({ type: 'loadingSet', loading: false });
      return false;
    }
    store.dispatch({ type: 'todayLoaded', today });
    store.dispatch({ type: 'cursorSet', cursor: today });
    return load(false, today);
  }

  const isToday = () => sameDate(state().cursor, state().today);

  const editing = createEditing({
    api,
    store,
    alert: deps.alert,
    log: deps.log,
    reload: () => load(true),
    openDate,
    now: deps.now ?? Date.now,
    t: deps.t,
  });

  const searching = createSearch({
    api,
    store,
    log: deps.log,
    openDate,
    openNoteEditor: editing.openNoteEditor,
    openMeetingEditor: editing.openMeetingEditor,
  });
  const settingsActions = createSettingsActions({ api, store, alert: deps.alert, applySettings, load: () => load() });

  return {
    start,
    load,
    applySettings,
    selectDate,
    shiftDays,
    stepMonth,
    stepYear,
    prevNext,
    goToday,
    switchView,
    openDate,
    activateDay,
    activateMonth,
    openCursor,
    exportPdf,
    jump,
    refreshUpcoming,
    isToday,
    ...editing,
    ...searching,
    ...settingsActions,
  };
}

