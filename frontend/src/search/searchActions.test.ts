// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { DayInfo, JewishDate, Meeting, Note, SearchHit } from '../bridge';
import { controllerOn, recordingApi } from '../test/recordingApi';

const hit = (title: string, extra: Partial<SearchHit> = {}): SearchHit => ({
  kind: 'holiday',
  id: 0,
  title,
  subtitle: '',
  hy: 0,
  hm: 0,
  hd: 0,
  ...extra,
});

const dayInfo = (d: JewishDate) =>
  ({
    jewish: d,
    gregorian: { year: 2026, month: 1, day: 1 },
    daysInMonth: 30,
    zmanim: { timezone: 'UTC' },
  }) as unknown as DayInfo;

// A backend whose SearchAll answers only when the test says so, each call
// on its own, so answers can arrive in any order.
function backend(records: { dayNotes?: Note[]; upcoming?: Meeting[] } = {}) {
  const calls: [string, unknown[]][] = [];
  const pending: { args: unknown[]; answer(v: SearchHit[] | null): void; fail(e: unknown): void }[] = [];
  const fns: Record<string, (...a: never[]) => unknown> = {
    GetSettings: () => ({ language: 'en', theme: 'dark', defaultView: 'month', cityId: 'jerusalem' }),
    Today: () => ({ year: 5786, month: 7, day: 1 }),
    GetDayInfo: (y: number, m: number, d: number) => dayInfo({ year: y, month: m, day: d }),
    GetMonthGrid: () => ({ weeks: [] }),
    ListNotesForDay: () => records.dayNotes ?? null,
    ListUpcomingMeetings: () => records.upcoming ?? null,
    SearchAll: (...args: never[]) =>
      new Promise((resolve, reject) => pending.push({ args, answer: resolve, fail: reject })),
  };
  const api = recordingApi(fns, calls);
  return { api, calls, pending };
}

async function setup(records?: Parameters<typeof backend>[0]) {
  const b = backend(records);
  const log = vi.fn();
  const { c, store } = controllerOn(b.api, { log });
  expect(await c.start()).toBe(true);
  const searches = () => b.calls.filter(([n]) => n === 'SearchAll').map(([, a]) => a);
  // Lets the answered calls' continuations run.
  const settle = () => vi.advanceTimersByTimeAsync(0);
  return { ...b, c, store, log, searches, settle, search: () => store.getState().search };
}

beforeEach(() => {
  vi.useFakeTimers();
});
afterEach(() => {
  vi.useRealTimers();
});

describe('the pause before searching', () => {
  it('sends one search, with the whole trimmed query, 220 ms after the last key', async () => {
    const { c, searches } = await setup();
    for (const q of ['p', 'pe', ' pes ']) {
      c.search(q);
      await vi.advanceTimersByTimeAsync(150);
    }
    expect(searches()).toEqual([]);
    await vi.advanceTimersByTimeAsync(69);
    expect(searches()).toEqual([]);
    await vi.advanceTimersByTimeAsync(1);
    expect(searches()).toEqual([['pes', 5786]]);
  });

  it("searches today's year when the cursor has none", async () => {
    const { c, store, searches } = await setup();
    store.dispatch({ type: 'cursorSet', cursor: { year: 0, month: 0, day: 0 } });
    c.search('x');
    await vi.advanceTimersByTimeAsync(220);
    expect(searches()).toEqual([['x', 5786]]);
  });

  it('a blank query empties the results without asking the backend', async () => {
    const { c, pending, searches, search } = await setup();
    c.search('a');
    await vi.advanceTimersByTimeAsync(220);
    pending[0].answer([hit('A')]);
    await vi.advanceTimersByTimeAsync(0);
    expect(search().results).toHaveLength(1);
    c.search('   ');
    await vi.advanceTimersByTimeAsync(220);
    expect(searches()).toHaveLength(1);
    expect(search()).toMatchObject({ query: '   ', results: [], loading: false });
  });
});

describe('answers', () => {
  it.each([
    ['a list', (p: { answer(v: SearchHit[] | null): void }) => p.answer([hit('Pesach')]), ['Pesach'], false],
    ['null, an empty list', (p: { answer(v: SearchHit[] | null): void }) => p.answer(null), [], false],
    [
      'a failure, written to the console',
      (p: { fail(e: unknown): void }) => p.fail(new Error('store not ready')),
      [],
      true,
    ],
  ])('%s', async (_name, reply, titles, logged) => {
    const { c, pending, search, settle, log } = await setup();
    c.search('pesach');
    await vi.advanceTimersByTimeAsync(220);
    expect(search().loading).toBe(true);
    reply(pending[0]);
    await settle();
    expect(search().results.map((h) => h.title)).toEqual(titles);
    expect(search().loading).toBe(false);
    expect(log.mock.calls.some(([m]) => String(m).includes('search'))).toBe(logged);
  });

  it('an older answer arriving after a newer one is dropped, and does not end the wait for the newer', async () => {
    const { c, pending, search, settle } = await setup();
    c.search('cha');
    await vi.advanceTimersByTimeAsync(220);
    c.search('chanukah');
    await vi.advanceTimersByTimeAsync(220);
    expect(pending.map((p) => p.args[0])).toEqual(['cha', 'chanukah']);

    pending[0].answer([hit('old')]);
    await settle();
    expect(search()).toMatchObject({ results: [], loading: true });

    pending[1].answer([hit('new')]);
    await settle();
    expect(search()).toMatchObject({ query: 'chanukah', loading: false });
    expect(search().results.map((h) => h.title)).toEqual(['new']);
  });

  it('a failure of an older request leaves newer results alone', async () => {
    const { c, pending, search, settle } = await setup();
    c.search('a');
    await vi.advanceTimersByTimeAsync(220);
    c.search('ab');
    await vi.advanceTimersByTimeAsync(220);
    pending[1].answer([hit('new')]);
    await settle();
    pending[0].fail(new Error('slow and broken'));
    await settle();
    expect(search().results.map((h) => h.title)).toEqual(['new']);
  });

  it('clearing the query drops the answer still on its way', async () => {
    const { c, pending, search, settle } = await setup();
    c.search('a');
    await vi.advanceTimersByTimeAsync(220);
    c.search('');
    await vi.advanceTimersByTimeAsync(220);
    pending[0].answer([hit('late')]);
    await settle();
    expect(search()).toMatchObject({ query: '', results: [], loading: false });
  });
});

describe('opening and closing', () => {
  it('closing and Ctrl+K keep the query and results; the toolbar button starts empty and drops what is on its way', async () => {
    const { c, pending, search, settle } = await setup();
    c.openSearch(false);
    c.search('rosh');
    await vi.advanceTimersByTimeAsync(220);
    pending[0].answer([hit('Rosh Hashana')]);
    await settle();
    c.closeSearch();
    expect(search()).toMatchObject({ open: false, query: 'rosh', results: [{ title: 'Rosh Hashana' }] });
    c.openSearch(true);
    expect(search()).toMatchObject({ open: true, query: 'rosh', results: [{ title: 'Rosh Hashana' }] });

    c.search('roshx');
    await vi.advanceTimersByTimeAsync(220);
    c.closeSearch();
    c.openSearch(false);
    pending[1].answer([hit('stale')]);
    await settle();
    expect(search()).toEqual({ open: true, query: '', results: [], loading: false });
  });
});

describe('choosing a hit', () => {
  const note: Note = {
    id: 7,
    title: '',
    body: 'buy candles',
    hy: 5786,
    hm: 9,
    hd: 25,
    gy: 2025,
    gm: 12,
    gd: 15,
    createdAt: '',
    updatedAt: '',
  };
  // The store shows a note without a title under its body.
  const noteHit = hit('buy candles', { kind: 'note', id: 7, body: 'buy candles', hy: 5786, hm: 9, hd: 25 });

  it('a note opens its day in the day view, then its editor with the note as stored', async () => {
    const { c, store, search } = await setup({ dayNotes: [note] });
    expect(store.getState().view).toBe('month');
    c.openSearch(true);
    await c.chooseHit(noteHit);
    const s = store.getState();
    expect(search().open).toBe(false);
    expect(s.view).toBe('day');
    expect(s.cursor).toEqual({ year: 5786, month: 9, day: 25 });
    expect(s.noteEditor).toMatchObject({ open: true, draft: { id: 7, title: '', body: 'buy candles' } });
  });

  it('a note the day does not list is opened from what the hit says', async () => {
    const { c, store } = await setup();
    await c.chooseHit(noteHit);
    expect(store.getState().noteEditor).toMatchObject({
      open: true,
      draft: { id: 7, title: '', body: 'buy candles', hy: 5786, hm: 9, hd: 25 },
    });
  });

  it.each([
    [
      'from the upcoming list',
      [
        {
          id: 3,
          title: 'Dentist',
          body: 'bring card',
          startAt: '2026-01-05T08:00:00.000Z',
          endAt: '2026-01-05T09:00:00.000Z',
          color: '',
          createdAt: '',
          updatedAt: '',
        },
      ],
      'bring card',
    ],
    ['built from the hit', [], 'from hit'],
  ])('a meeting opens its editor %s and the view stays', async (_name, upcoming, body) => {
    const { c, store } = await setup({ upcoming: upcoming as Meeting[] });
    const before = { view: store.getState().view, cursor: store.getState().cursor };
    await c.chooseHit(
      hit('Dentist', {
        kind: 'meeting',
        id: 3,
        body: 'from hit',
        startAt: '2026-01-05T08:00:00.000Z',
        endAt: '2026-01-05T09:00:00.000Z',
      }),
    );
    const s = store.getState();
    expect({ view: s.view, cursor: s.cursor }).toEqual(before);
    expect(s.meetingEditor).toMatchObject({ open: true, draft: { id: 3, title: 'Dentist', body } });
  });

  it.each([
    ['a holiday with a year opens its day', hit('Purim', { hy: 5786, hm: 12, hd: 14 }), 'day'],
    ['a holiday without a year does nothing', hit('Purim'), 'month'],
    ['an anniversary opens its day', hit('Sarah', { kind: 'anniversary', id: 4, hy: 5786, hm: 12, hd: 15 }), 'day'],
    [
      'an unknown kind does nothing',
      hit('?', { kind: 'other' as SearchHit['kind'], hy: 5786, hm: 12, hd: 14 }),
      'month',
    ],
  ])('%s', async (_name, h, view) => {
    const { c, store } = await setup();
    await c.chooseHit(h);
    expect(store.getState().view).toBe(view);
    expect(store.getState().noteEditor.open || store.getState().meetingEditor.open).toBe(false);
  });
});
