import type { Api, DayInfo, JewishDate, Meeting, Reminder, ViewName } from '../bridge';
import { latest } from '../bridge/latest';
import type { PeriodData } from '../state/actions';
import type { Store } from '../state/store';
import type { Failure } from '../state/types';
import { codeOf, messageOf } from '../bridge/message';

export interface LoadingDeps {
  api: Api;
  store: Store;
  log(...args: unknown[]): void;
}

const orEmpty = <T>(list: T[] | null | undefined): T[] => list ?? [];

// The personal lists of one load that failed; the first one's reason is told.
type Failures = unknown[];

// A personal list that fails leaves the rest of the load standing: the view is
// drawn without it, and the failure is kept to tell the user.
function softList<T>(asked: Promise<T[] | null | undefined>, failures: Failures): Promise<T[]> {
  return asked.then(orEmpty, (err: unknown) => {
    failures.push(err);
    return [];
  });
}

function failureOf(err: unknown): Failure {
  return { code: codeOf(err), message: messageOf(err) };
}

// Meetings of several lists, once each by id; records without one are dropped.
function uniqueById(lists: Meeting[][]): Meeting[] {
  const seen = new Set<number>();
  const out: Meeting[] = [];
  for (const m of lists.flat()) {
    if (!m.id || seen.has(m.id)) continue;
    seen.add(m.id);
    out.push(m);
  }
  return out;
}

// The period fetches. A load started later supersedes an earlier one, whose
// results are then dropped, so the state ends showing the last action however
// the answers interleave; the cursor's day information has its own sequence,
// since a move within the shown period asks for the day alone.
export function createLoading(deps: LoadingDeps) {
  const { api, store } = deps;
  const state = () => store.getState();
  const loads = latest();
  const days = latest();

  // A period's lists are asked for together: each is one round trip to the
  // backend, which answers them in parallel.
  async function fetchPeriod(view: ViewName, c: JewishDate, failures: Failures): Promise<PeriodData> {
    const soft = <T>(asked: Promise<T[] | null | undefined>) => softList(asked, failures);
    switch (view) {
      case 'items': {
        const [allNotes, allMeetings] = await Promise.all([soft(api.ListAllNotes()), soft(api.ListAllMeetings())]);
        return { view, allNotes, allMeetings };
      }
      case 'day': {
        const [notes, reminders, meetings] = await Promise.all([
          soft(api.ListNotesForDay(c.year, c.month, c.day)),
          soft(api.ListRemindersForDay(c.year, c.month, c.day)),
          soft(api.ListMeetingsForJewishDay(c.year, c.month, c.day)),
        ]);
        return { view, notes, reminders, meetings };
      }
      case 'week':
        return fetchWeek(c, soft);
      case 'month': {
        const [monthGrid, notes, reminders, meetings] = await Promise.all([
          api.GetMonthGrid(c.year, c.month),
          soft(api.ListNotesForMonth(c.year, c.month)),
          soft(api.ListRemindersForMonth(c.year, c.month)),
          soft(api.ListMeetingsForJewishMonth(c.year, c.month)),
        ]);
        return { view, monthGrid, notes, reminders, meetings };
      }
      case 'year': {
        const [yearMonths, notes, reminders, meetings] = await Promise.all([
          api.GetYearSummary(c.year),
          soft(api.ListNotesForYear(c.year)),
          soft(api.ListRemindersForYear(c.year)),
          soft(api.ListMeetingsForJewishYear(c.year)),
        ]);
        return { view, yearMonths: orEmpty(yearMonths), notes, reminders, meetings };
      }
    }
  }

  // A week can span two Hebrew months: the lists of each, a meeting once.
  async function fetchWeek(
    c: JewishDate,
    soft: <T>(asked: Promise<T[] | null | undefined>) => Promise<T[]>,
  ): Promise<PeriodData> {
    const weekDays = orEmpty(await api.GetWeekDays(c.year, c.month, c.day));
    const months: { year: number; month: number }[] = [];
    for (const d of weekDays) {
      if (!months.some((m) => m.year === d.jewish.year && m.month === d.jewish.month))
        months.push({ year: d.jewish.year, month: d.jewish.month });
    }
    const lists = await Promise.all(
      months.map((m) =>
        Promise.all([
          soft(api.ListRemindersForMonth(m.year, m.month)),
          soft(api.ListNotesForMonth(m.year, m.month)),
          soft(api.ListMeetingsForJewishMonth(m.year, m.month)),
        ]),
      ),
    );
    const reminders = lists.flatMap(([r]) => r);
    const notes = lists.flatMap(([, n]) => n);
    const meetingLists = lists.map(([, , m]) => m);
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
  // the day or the period's calendar fails, the rest are dropped (a personal
  // list that fails only leaves its items out). `known` is a today the caller just asked for.
  async function load(quiet = false, known?: JewishDate): Promise<boolean> {
    const mine = loads.take();
    if (!quiet) store.dispatch({ type: 'loadingSet', loading: true });
    const { view, cursor } = state();
    const myDay = days.take();
    const today = known ? Promise.resolve(known) : api.Today();
    const info = api.GetDayInfo(cursor.year, cursor.month, cursor.day);
    const failures: Failures = [];
    const period = fetchPeriod(view, cursor, failures);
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
      if (t && mine.isLatest()) store.dispatch({ type: 'todayLoaded', today: t });
      if (dayInfo && myDay.isLatest()) store.dispatch({ type: 'dayInfoLoaded', dayInfo });
      if (failure) {
        deps.log('load failed:', failure.err);
        return false;
      }
      if (!mine.isLatest()) return false;
      store.dispatch({ type: 'periodLoaded', data: data! });
      store.dispatch({ type: 'listsFailureSet', failure: failures.length ? failureOf(failures[0]) : null });
      store.dispatch({ type: 'upcomingLoaded', ...lists! });
      return mine.isLatest();
    } finally {
      if (mine.isLatest()) store.dispatch({ type: 'loadingSet', loading: false });
    }
  }

  // The cursor's day alone, after a move within the shown period.
  async function reloadDayInfo(): Promise<void> {
    const mine = days.take();
    const { cursor } = state();
    try {
      const info = await api.GetDayInfo(cursor.year, cursor.month, cursor.day);
      if (mine.isLatest()) store.dispatch({ type: 'dayInfoLoaded', dayInfo: info });
    } catch {
      // The view keeps the day it showed.
    }
  }

  return { load, reloadDayInfo, refreshUpcoming };
}
