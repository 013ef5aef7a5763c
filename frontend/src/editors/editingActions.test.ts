// @vitest-environment jsdom
import { describe, expect, it, vi } from 'vitest';
import { BackendError } from '../bridge/message';
import type { DayInfo, JewishDate, Meeting, Note } from '../bridge';
import { controllerOn, recordingApi } from '../test/recordingApi';

const ZONE = 'Asia/Jerusalem';
const cursor: JewishDate = { year: 5786, month: 11, day: 12 }; // 31 January 2026

const dayInfo = (d: JewishDate): DayInfo =>
  ({
    jewish: d,
    gregorian: { year: 2026, month: 1, day: 31 },
    hebrewDateLong: 'יום שבת י״ב שבט',
    daysInMonth: 30,
    zmanim: { timezone: ZONE },
  }) as unknown as DayInfo;

// A backend holding notes and meetings in memory, answering an upsert of a
// missing id as the real one does.
function backend() {
  const notes = new Map<number, Note>();
  const meetings = new Map<number, Meeting>();
  let next = 1;
  const calls: [string, unknown[]][] = [];
  const upsert =
    <T extends { id?: number }>(map: Map<number, T>, kind: string) =>
    (r: T) => {
      if (r.id && !map.has(r.id)) throw new Error(`${kind} not found: ${r.id}`);
      const stored = { ...r, id: r.id || next++ } as T & { id: number };
      map.set(stored.id, stored);
      return stored;
    };
  let reminderId = 100;
  const fns: Record<string, (...a: never[]) => unknown> = {
    Today: () => cursor,
    GetDayInfo: (y: number, m: number, d: number) => dayInfo({ year: y, month: m, day: d }),
    GetMonthGrid: () => ({ weeks: [] }),
    ListNotesForMonth: () => [...notes.values()],
    ListMeetingsForJewishMonth: () => [...meetings.values()],
    ListUpcomingMeetings: () => [...meetings.values()],
    UpsertNote: upsert(notes, 'note'),
    UpsertMeeting: upsert(meetings, 'meeting'),
    DeleteNote: (id: number) => void notes.delete(id),
    DeleteMeeting: (id: number) => {
      if (!meetings.delete(id)) throw new BackendError('store not ready', 'store-unavailable');
    },
    CreateReminder: (r: object) => ({ ...r, id: reminderId++ }),
    JewishToGregorian: () => ({ year: 2026, month: 1, day: 31 }),
    GregorianToJewish: (_y: number, m: number, d: number) => ({
      year: 5786,
      month: 11,
      day: d + (m === 2 ? 31 : 0) - 19,
    }),
  };
  const api = recordingApi(fns, calls);
  // The next call of `name` waits until the test answers it.
  function hold(name: string) {
    const answer = { resolve: (_v?: unknown) => {}, reject: (_e: unknown) => {} };
    const real = fns[name];
    fns[name] = (...args: never[]) =>
      new Promise((resolve, reject) => {
        fns[name] = real;
        answer.resolve = (v?: unknown) => resolve(v ?? real?.(...args));
        answer.reject = reject;
      });
    return answer;
  }
  return { api, notes, meetings, calls, hold };
}

async function setup(hourNow = 10) {
  const b = backend();
  const alert = vi.fn();
  const { c, store } = controllerOn(b.api, {
    t: (k) => `«${k}»`,
    alert,
    // 31 January 2026 at hourNow:30 in Jerusalem (UTC+2).
    now: () => Date.UTC(2026, 0, 31, hourNow - 2, 30),
  });
  store.dispatch({ type: 'cursorSet', cursor });
  await c.load();
  const called = (name: string) => b.calls.filter(([n]) => n === name).map(([, a]) => a);
  return { ...b, c, store, alert, called, state: () => store.getState() };
}

type Setup = Awaited<ReturnType<typeof setup>>;

async function newNote(c: Setup['c'], store: Setup['store'], title: string): Promise<Note> {
  await c.openNewNote();
  store.dispatch({ type: 'noteDraftEdited', draft: { ...store.getState().noteEditor.draft, title } });
  await c.saveNote();
  return store.getState().notes.at(-1)!;
}

describe('saving a note', () => {
  it.each([
    ['only a body is saved', { title: '', body: 'just text' }, 1],
    ['a title of blanks is saved as typed', { title: '  ', body: '' }, 1],
    ['both empty does nothing and the editor stays', { title: '', body: '' }, 0],
  ])('%s', async (_name, texts, saved) => {
    const { c, store, state, called } = await setup();
    await c.openNewNote();
    const draft = { ...state().noteEditor.draft, ...texts };
    expect(draft).toMatchObject({ hy: 5786, hm: 11, hd: 12 });
    store.dispatch({ type: 'noteDraftEdited', draft });
    await c.saveNote();
    expect(called('UpsertNote')).toHaveLength(saved);
    if (saved) expect(called('UpsertNote')[0][0]).toMatchObject({ id: 0, ...texts });
    expect(state().noteEditor.open).toBe(!saved);
    expect(state().notes).toHaveLength(saved);
  });

  it('shows the failure in the editor and keeps the draft: a note deleted behind the page', async () => {
    const { c, store, state, notes } = await setup();
    const note = await newNote(c, store, 'a');
    await c.openNoteEditor(note);
    notes.delete(note.id);
    store.dispatch({ type: 'noteDraftEdited', draft: { ...state().noteEditor.draft, title: 'b' } });
    await c.saveNote();
    expect(state().noteEditor).toMatchObject({
      open: true,
      error: `«error.unknown» (note not found: ${note.id})`,
      draft: { title: 'b' },
    });
  });

  it('loads the view again after an edit, so every list shows the new text', async () => {
    const { c, store, state, called } = await setup();
    const note = await newNote(c, store, 'a');
    const loads = called('ListNotesForMonth').length;
    await c.openNoteEditor(note);
    store.dispatch({ type: 'noteDraftEdited', draft: { ...state().noteEditor.draft, title: 'b' } });
    await c.saveNote();
    expect(called('ListNotesForMonth').length).toBe(loads + 1);
    expect(state().loading).toBe(false);
    expect(state().notes.map((n) => n.title)).toEqual(['b']);
  });
});

describe('the meeting editor', () => {
  it.each([
    [7, '2026-01-31T09:00', '2026-01-31T10:00'],
    [23, '2026-01-31T23:00', '2026-02-01T00:00'],
  ])("at %i:30 on the city's clock proposes %s to %s", async (hour, startAt, endAt) => {
    const { c, state } = await setup(hour);
    await c.openNewMeeting();
    expect(state().meetingEditor).toMatchObject({
      open: true,
      draft: { id: 0, startAt, endAt },
      dateLabel: 'יום שבת י״ב שבט · 31/1/2026',
    });
  });

  it('sends the wall times of the zone as UTC, and the colour picked', async () => {
    const { c, store, state, called } = await setup();
    await c.openNewMeeting();
    store.dispatch({
      type: 'meetingDraftEdited',
      draft: { ...state().meetingEditor.draft!, title: 'x', color: '#f43f5e' },
    });
    await c.saveMeeting();
    expect(called('UpsertMeeting')[0][0]).toEqual({
      id: 0,
      title: 'x',
      body: '',
      color: '#f43f5e',
      startAt: '2026-01-31T08:00:00.000Z',
      endAt: '2026-01-31T09:00:00.000Z',
    });
    expect(state().meetingEditor.open).toBe(false);
  });

  it('shows an unreadable time in the translated words, saving nothing', async () => {
    const { c, store, state, alert, called } = await setup();
    await c.openNewMeeting();
    store.dispatch({
      type: 'meetingDraftEdited',
      draft: { ...state().meetingEditor.draft!, title: 'x', startAt: 'soon' },
    });
    await c.saveMeeting();
    expect(state().meetingEditor).toMatchObject({ open: true, error: '«invalid start/end time»' });
    store.dispatch({ type: 'reminderDraftSet', draft: { title: 'x', fireAt: 'soon' } });
    await c.addReminder();
    expect(alert).toHaveBeenCalledWith('«invalid fire time»');
    // An empty time says why nothing was added, as a bad one does.
    store.dispatch({ type: 'reminderDraftSet', draft: { title: 'x', fireAt: '' } });
    await c.addReminder();
    expect(alert).toHaveBeenLastCalledWith('«reminder.time.missing»');
    expect([called('UpsertMeeting'), called('CreateReminder')]).toEqual([[], []]);
  });

  it('without a title saves nothing', async () => {
    const { c, called } = await setup();
    await c.openNewMeeting();
    await c.saveMeeting();
    expect(called('UpsertMeeting')).toHaveLength(0);
  });
});

// A reply that arrives after the user moved on: the editor then shown is another opening.
describe('replies that arrive late', () => {
  const flush = () => new Promise((r) => setTimeout(r, 0));

  it.each([
    ['stored', (a: ReturnType<Setup['hold']>) => a.resolve(), 1],
    ['failed', (a: ReturnType<Setup['hold']>) => a.reject(new Error('disk full')), 0],
  ])(
    'a note save %s after its editor gave way to another leaves the new one open, clean',
    async (_n, answer, stored) => {
      const { c, store, state, hold } = await setup();
      await c.openNewNote();
      store.dispatch({ type: 'noteDraftEdited', draft: { ...state().noteEditor.draft, title: 'first' } });
      const upsert = hold('UpsertNote');
      const saving = c.saveNote();
      store.dispatch({ type: 'noteEditorClosed' });
      await c.openNewNote();
      store.dispatch({ type: 'noteDraftEdited', draft: { ...state().noteEditor.draft, title: 'second' } });
      answer(upsert);
      await saving;
      expect(state().noteEditor).toMatchObject({ open: true, error: '', draft: { title: 'second' } });
      expect(state().notes.map((n) => n.title)).toEqual(stored ? ['first'] : []);
    },
  );

  it('a meeting save stored after a drag opened a new meeting leaves that one open', async () => {
    const { c, store, state, hold } = await setup();
    await c.openNewMeeting();
    store.dispatch({ type: 'meetingDraftEdited', draft: { ...state().meetingEditor.draft!, title: 'first' } });
    const upsert = hold('UpsertMeeting');
    const saving = c.saveMeeting();
    store.dispatch({ type: 'meetingEditorClosed' });
    c.openMeetingRange(new Date(Date.UTC(2026, 0, 31, 12)), new Date(Date.UTC(2026, 0, 31, 13)));
    upsert.resolve();
    await saving;
    expect(state().meetingEditor).toMatchObject({ open: true, error: '', draft: { id: 0, title: '' } });
    expect(state().meetings.map((m) => m.title)).toEqual(['first']);
  });

  it('an editor asked for first but answered last does not replace the later one', async () => {
    const { c, state, hold } = await setup();
    // A note on another day needs that day's information; the cursor's is loaded.
    const dayInfo = hold('GetDayInfo');
    const older = c.openNoteEditor({ id: 9, hy: 5786, hm: 11, hd: 20, title: 'older' } as Note);
    await c.openNewNote();
    dayInfo.resolve();
    await older;
    expect(state().noteEditor.draft).toMatchObject({ id: 0, title: '' });

    const date = hold('GregorianToJewish');
    const meeting = { id: 8, title: 'older', startAt: '2026-01-31T08:00:00.000Z', endAt: '2026-01-31T09:00:00.000Z' };
    const olderMeeting = c.openMeetingEditor(meeting as Meeting);
    await c.openNewMeeting();
    date.resolve();
    await olderMeeting;
    expect(state().meetingEditor.draft).toMatchObject({ id: 0, title: '' });
  });

  it('adds a reminder once however often Enter is pressed, and keeps text typed while it was stored', async () => {
    const { c, store, state, hold, called } = await setup();
    const set = (title: string) =>
      store.dispatch({ type: 'reminderDraftSet', draft: { title, fireAt: '2026-01-31T18:00' } });
    set('tea');
    const create = hold('CreateReminder');
    const adding = c.addReminder();
    await c.addReminder();
    await flush();
    expect(called('CreateReminder')).toHaveLength(1);
    set('coffee');
    create.resolve();
    await adding;
    expect(state().reminderDraft.title).toBe('coffee');
    expect(state().reminders.map((r) => r.title)).toEqual(['tea']);

    await c.addReminder();
    expect(state().reminderDraft).toEqual({ title: '', fireAt: '' });
    expect(state().reminders.map((r) => r.title)).toEqual(['tea', 'coffee']);
  });
});

describe('the context menu', () => {
  const menuOn = (c: Setup['c'], kind: 'note' | 'meeting', item: Note | Meeting) =>
    c.openContextMenu(kind, item, {
      clientX: 5,
      clientY: 6,
      currentTarget: null,
      preventDefault() {},
      stopPropagation() {},
    });

  it('duplicates a meeting one day later at the same wall clock, with the copy suffix', async () => {
    const { c, state, called, meetings } = await setup();
    meetings.set(50, {
      id: 50,
      title: 'ישיבה',
      startAt: '2026-01-31T08:00:00.000Z',
      endAt: '2026-01-31T09:00:00.000Z',
      color: '',
    } as Meeting);
    menuOn(c, 'meeting', meetings.get(50)!);
    await c.runMenuAction('duplicate');
    expect(called('UpsertMeeting')[0][0]).toMatchObject({
      id: 0,
      title: 'ישיבה (העתק)',
      startAt: '2026-02-01T08:00:00.000Z',
      endAt: '2026-02-01T09:00:00.000Z',
    });
    expect(state().contextMenu.open).toBe(false);
    expect(state().meetings.map((m) => m.title)).toContain('ישיבה (העתק)');
    // The upcoming panel shows the copy at once, not at the next load.
    expect(state().upcomingMeetings.map((m) => m.title)).toContain('ישיבה (העתק)');
  });

  it("opens a meeting's day, from its start on the city's calendar", async () => {
    const { c, state, meetings } = await setup();
    // 1 February 00:30 in Jerusalem is still 31 January in UTC.
    meetings.set(51, {
      id: 51,
      title: 'x',
      startAt: '2026-01-31T22:30:00.000Z',
      endAt: '2026-01-31T23:00:00.000Z',
    } as Meeting);
    menuOn(c, 'meeting', meetings.get(51)!);
    await c.runMenuAction('day');
    expect(state().view).toBe('day');
    expect(state().cursor).toEqual({ year: 5786, month: 11, day: 13 });
  });

  it('deletes a meeting from the upcoming panel too; a failed delete is shown and changes nothing', async () => {
    const { c, state, alert, meetings } = await setup();
    meetings.set(52, { id: 52, title: 'x', startAt: 'a', endAt: 'b' } as Meeting);
    await c.load(true);
    expect(state().upcomingMeetings).toHaveLength(1);
    menuOn(c, 'meeting', meetings.get(52)!);
    await c.runMenuAction('delete');
    expect([state().meetings, state().upcomingMeetings]).toEqual([[], []]);
    await c.remove('meeting', 52);
    expect(alert).toHaveBeenCalledWith('«error.store-unavailable»');
  });

  it('opens at the corner of the element when the key, not the pointer, asked', async () => {
    const { c, state } = await setup();
    const el = { getBoundingClientRect: () => ({ left: 40, bottom: 70 }) } as unknown as EventTarget;
    c.openContextMenu('note', { id: 3 } as Note, {
      clientX: 0,
      clientY: 0,
      currentTarget: el,
      preventDefault() {},
      stopPropagation() {},
    });
    expect(state().contextMenu).toMatchObject({ open: true, x: 40, y: 70, kind: 'note' });
  });

  it('ignores an item without an id', async () => {
    const { c, state } = await setup();
    menuOn(c, 'note', { id: 0 } as Note);
    expect(state().contextMenu.open).toBe(false);
  });
});
