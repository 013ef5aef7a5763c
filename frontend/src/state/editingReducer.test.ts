import { describe, expect, it } from 'vitest';
import type { Meeting, Note, Reminder, SearchHit } from '../bridge';
import { reducer } from './reducer';
import { initialState, type AppState } from './types';

const note = (id: number, title = `n${id}`) => ({ id, title, body: '', hy: 5786, hm: 5, hd: 1 }) as Note;
const meeting = (id: number, startAt: string) => ({ id, title: `m${id}`, startAt, endAt: startAt }) as Meeting;
const reminder = (id: number) => ({ id, title: `r${id}` }) as Reminder;
const hit = (kind: SearchHit['kind'], id: number) => ({ kind, id, title: '' }) as SearchHit;

// Item 7 of each kind in every list the page holds.
const full: AppState = {
  ...initialState,
  notes: [note(1), note(7)],
  allNotes: [note(7), note(2)],
  meetings: [meeting(7, 'a'), meeting(3, 'b')],
  allMeetings: [meeting(7, 'a')],
  upcomingMeetings: [meeting(4, 'c'), meeting(7, 'a')],
  reminders: [reminder(7)],
  upcomingReminders: [reminder(7), reminder(5)],
  search: { ...initialState.search, open: true, results: [hit('note', 7), hit('meeting', 7), hit('holiday', 7)] },
};

const ids = (list: { id: number }[]) => list.map((x) => x.id);

describe('a deleted item leaves every list', () => {
  it('a note: period, all notes and search; meetings with the same id stay', () => {
    const s = reducer(full, { type: 'itemDeleted', kind: 'note', id: 7 });
    expect([ids(s.notes), ids(s.allNotes)]).toEqual([[1], [2]]);
    expect(s.search.results.map((h) => h.kind)).toEqual(['meeting', 'holiday']);
    expect(ids(s.meetings)).toEqual([7, 3]);
  });

  it('a meeting: period, all meetings, upcoming and search', () => {
    const s = reducer(full, { type: 'itemDeleted', kind: 'meeting', id: 7 });
    expect([ids(s.meetings), ids(s.allMeetings), ids(s.upcomingMeetings)]).toEqual([[3], [], [4]]);
    expect(s.search.results.map((h) => h.kind)).toEqual(['note', 'holiday']);
  });

  it('a reminder: period and upcoming', () => {
    const s = reducer(full, { type: 'itemDeleted', kind: 'reminder', id: 7 });
    expect([ids(s.reminders), ids(s.upcomingReminders)]).toEqual([[], [5]]);
  });

  it('closes the editor and the menu that hold it, and only those', () => {
    const open: AppState = {
      ...full,
      noteEditor: { open: true, draft: { ...note(7), title: 'draft' }, dateLabel: 'x', error: '' },
      meetingEditor: {
        open: true,
        draft: { id: 3, title: '', body: '', startAt: '', endAt: '', color: '' },
        dateLabel: '',
        error: '',
      },
      contextMenu: { open: true, x: 1, y: 1, kind: 'note', item: note(7) },
    };
    const s = reducer(open, { type: 'itemDeleted', kind: 'note', id: 7 });
    expect([s.noteEditor.open, s.meetingEditor.open, s.contextMenu.open]).toEqual([false, true, false]);
  });
});

describe('a stored item', () => {
  it('replaces its namesake in place or joins the end', () => {
    let s = reducer(full, { type: 'noteStored', note: note(7, 'new text') });
    expect(s.notes.map((n) => n.title)).toEqual(['n1', 'new text']);
    s = reducer(s, { type: 'noteStored', note: note(9) });
    expect(ids(s.notes)).toEqual([1, 7, 9]);
  });

  it('keeps the meetings sorted by start', () => {
    const s = reducer(full, { type: 'meetingStored', meeting: meeting(8, '0') });
    expect(ids(s.meetings)).toEqual([8, 7, 3]);
    expect(ids(reducer(s, { type: 'meetingStored', meeting: meeting(7, 'z') }).meetings)).toEqual([8, 3, 7]);
  });
});
