import type { Meeting } from '../bridge';
import type { Action } from './actions';
import { closedMenu, emptyNoteDraft, type AppState, type ItemKind } from './types';

// Stored timestamps compare as text; the backend keeps the page's form.
const byStart = (a: Meeting, b: Meeting) => (a.startAt < b.startAt ? -1 : a.startAt > b.startAt ? 1 : 0);

function replaceOrAppend<T extends { id: number }>(list: T[], item: T): T[] {
  return list.some((x) => x.id === item.id) ? list.map((x) => (x.id === item.id ? item : x)) : [...list, item];
}

const without = <T extends { id: number }>(list: T[], id: number) =>
  list.some((x) => x.id === id) ? list.filter((x) => x.id !== id) : list;

// A deleted item leaves every list the page holds, so nothing shows it or
// leads to it afterwards; an editor or menu holding it closes.
function withoutItem(s: AppState, kind: ItemKind, id: number): AppState {
  const menuHoldsIt = s.contextMenu.open && s.contextMenu.kind === kind && s.contextMenu.item?.id === id;
  const next: AppState = {
    ...s,
    search: { ...s.search, results: s.search.results.filter((h) => !(h.kind === kind && h.id === id)) },
    contextMenu: menuHoldsIt ? closedMenu : s.contextMenu,
  };
  switch (kind) {
    case 'note':
      next.notes = without(s.notes, id);
      next.allNotes = without(s.allNotes, id);
      if (s.noteEditor.open && s.noteEditor.draft.id === id) next.noteEditor = closedNoteEditor;
      break;
    case 'meeting':
      next.meetings = without(s.meetings, id);
      next.allMeetings = without(s.allMeetings, id);
      next.upcomingMeetings = without(s.upcomingMeetings, id);
      if (s.meetingEditor.open && s.meetingEditor.draft?.id === id) next.meetingEditor = closedMeetingEditor;
      break;
    case 'reminder':
      next.reminders = without(s.reminders, id);
      next.upcomingReminders = without(s.upcomingReminders, id);
      break;
  }
  return next;
}

const closedNoteEditor: AppState['noteEditor'] = { open: false, draft: emptyNoteDraft, dateLabel: '', error: '' };
const closedMeetingEditor: AppState['meetingEditor'] = { open: false, draft: null, dateLabel: '', error: '' };

// The editors, the reminder form, the stored and deleted items; null for an
// action that is not theirs.
export function editingReducer(s: AppState, a: Action): AppState | null {
  switch (a.type) {
    case 'noteEditorOpened':
      return { ...s, noteEditor: { open: true, draft: a.draft, dateLabel: a.dateLabel, error: '' } };
    case 'noteDraftEdited':
      return { ...s, noteEditor: { ...s.noteEditor, draft: a.draft } };
    case 'noteEditorClosed':
      return { ...s, noteEditor: closedNoteEditor };
    case 'meetingEditorOpened':
      return { ...s, meetingEditor: { open: true, draft: a.draft, dateLabel: a.dateLabel, error: '' } };
    case 'meetingDraftEdited':
      return { ...s, meetingEditor: { ...s.meetingEditor, draft: a.draft } };
    case 'meetingEditorClosed':
      return { ...s, meetingEditor: closedMeetingEditor };
    case 'editorFailed':
      return a.editor === 'note'
        ? { ...s, noteEditor: { ...s.noteEditor, error: a.message } }
        : { ...s, meetingEditor: { ...s.meetingEditor, error: a.message } };
    case 'reminderDraftSet':
      return { ...s, reminderDraft: a.draft };
    case 'noteStored':
      return { ...s, notes: replaceOrAppend(s.notes, a.note) };
    case 'meetingStored':
      return { ...s, meetings: replaceOrAppend(s.meetings, a.meeting).sort(byStart) };
    case 'reminderStored':
      return { ...s, reminders: replaceOrAppend(s.reminders, a.reminder) };
    case 'itemDeleted':
      return withoutItem(s, a.kind, a.id);
    default:
      return null;
  }
}
