import type { Api, DayInfo, JewishDate, Meeting, Note } from '../bridge';
import { latest, type Ticket } from '../bridge/latest';
import { failureText } from '../shell/failureText';
import { sameDate } from '../calendar/jewishDates';
import type { Store } from '../state/store';
import { closedMenu, type ItemKind } from '../state/types';
import { wallTimeOf } from '../views/common/zonedTime';
import {
  dateLabel,
  duplicateMeeting,
  duplicateNote,
  meetingDraftOf,
  meetingIsIncomplete,
  meetingRecord,
  noteDraftOf,
  noteIsEmpty,
  noteRecord,
  rangeDraft,
  reminderRecord,
} from './drafts';
import { dayOfStamp, proposedMeetingTimes } from './localTime';

export interface EditingDeps {
  api: Api;
  store: Store;
  alert(message: string): void;
  log(...args: unknown[]): void;
  // A quiet load of the current view and the upcoming lists.
  reload(): Promise<unknown>;
  // The upcoming panel's lists again, for a new item that may belong there.
  refreshUpcoming(): Promise<void>;
  openDate(date: JewishDate): Promise<void>;
  now(): number;
  t(key: string): string;
}

export type MenuAction = 'edit' | 'day' | 'duplicate' | 'delete';

// What the element a context menu opens on needs to give.
export interface MenuEvent {
  clientX: number;
  clientY: number;
  currentTarget: EventTarget | null;
  preventDefault(): void;
  stopPropagation(): void;
}

// Saving, deleting and the context menu. A failure never passes silently: an
// editor shows it in its own alert line and keeps its draft; the other
// actions show it in an alert.
export function createEditing(deps: EditingDeps) {
  const { api, store } = deps;
  const state = () => store.getState();
  const zone = () => state().dayInfo?.zmanim?.timezone ?? '';
  // One save per editor at a time: a second press on Save must not store twice.
  const saving = { note: false, meeting: false, reminder: false };
  // Each opening of an editor takes a ticket. A reply that comes back after a
  // later opening belongs to an editor no longer shown: an opening drops it,
  // a save stores its record but leaves the shown editor alone.
  const openings = { note: latest(), meeting: latest() };
  const isCurrent = (editor: 'note' | 'meeting', opening: Ticket) =>
    opening.isLatest() && state()[editor === 'note' ? 'noteEditor' : 'meetingEditor'].open;

  async function dayInfoFor(date: JewishDate): Promise<DayInfo | null> {
    const info = state().dayInfo;
    if (info && sameDate(info.jewish, date)) return info;
    try {
      return await api.GetDayInfo(date.year, date.month, date.day);
    } catch (err) {
      deps.log('day information failed:', err);
      return null;
    }
  }

  async function openNewNote(): Promise<void> {
    const opening = openings.note.take();
    const cursor = state().cursor;
    const info = await dayInfoFor(cursor);
    if (!opening.isLatest()) return;
    if (info && info !== state().dayInfo && sameDate(state().cursor, cursor))
      store.dispatch({ type: 'dayInfoLoaded', dayInfo: info });
    const draft = { id: 0, title: '', body: '', hy: cursor.year, hm: cursor.month, hd: cursor.day };
    store.dispatch({ type: 'noteEditorOpened', draft, dateLabel: dateLabel(info, null, cursor) });
  }

  async function openNoteEditor(note: Note): Promise<void> {
    if (!note.id) return;
    const opening = openings.note.take();
    const date = { year: note.hy, month: note.hm, day: note.hd };
    const info = await dayInfoFor(date);
    if (!opening.isLatest()) return;
    store.dispatch({
      type: 'noteEditorOpened',
      draft: noteDraftOf(note),
      dateLabel: dateLabel(info, note, state().cursor),
    });
  }

  // A stored edit may show in lists the page cannot patch (the upcoming
  // panel's times, another view's period), so the view loads again, quietly;
  // a new item joins its period list directly, and the panel is asked again.
  async function afterSave(existing: boolean): Promise<void> {
    if (existing) await deps.reload();
    else await deps.refreshUpcoming();
  }

  async function saveNote(): Promise<void> {
    const { draft } = state().noteEditor;
    if (noteIsEmpty(draft) || saving.note) return;
    saving.note = true;
    const opening = openings.note.current();
    try {
      const note = await api.UpsertNote(noteRecord(draft, state().cursor));
      store.dispatch({ type: 'noteStored', note });
      if (isCurrent('note', opening)) store.dispatch({ type: 'noteEditorClosed' });
    } catch (err) {
      if (isCurrent('note', opening))
        store.dispatch({ type: 'editorFailed', editor: 'note', message: failureText(err, deps.t) });
      return;
    } finally {
      saving.note = false;
    }
    await afterSave(draft.id !== 0);
  }

  async function cursorGregorian(cursor: JewishDate) {
    const info = state().dayInfo;
    if (info && sameDate(info.jewish, cursor) && info.gregorian?.year) return info.gregorian;
    return api.JewishToGregorian(cursor.year, cursor.month, cursor.day);
  }

  async function openNewMeeting(): Promise<void> {
    const opening = openings.meeting.take();
    const cursor = state().cursor;
    let day;
    try {
      day = await cursorGregorian(cursor);
    } catch (err) {
      if (opening.isLatest()) deps.alert(failureText(err, deps.t));
      return;
    }
    const times = proposedMeetingTimes(day, wallTimeOf(deps.now(), zone()).hour);
    const info = await dayInfoFor(cursor);
    if (!opening.isLatest()) return;
    store.dispatch({
      type: 'meetingEditorOpened',
      draft: { id: 0, title: '', body: '', color: '', ...times },
      dateLabel: dateLabel(info, null, cursor),
    });
  }

  function openMeetingRange(start: Date, end: Date): void {
    openings.meeting.take();
    store.dispatch({
      type: 'meetingEditorOpened',
      draft: rangeDraft(start, end, zone()),
      dateLabel: state().dayInfo?.hebrewDateLong ?? '',
    });
  }

  async function jewishDateOfStart(m: Meeting): Promise<JewishDate | null> {
    const day = dayOfStamp(m.startAt, zone());
    return day && api.GregorianToJewish(day.year, day.month, day.day);
  }

  async function openMeetingEditor(m: Meeting): Promise<void> {
    if (!m.id) return;
    const opening = openings.meeting.take();
    const draft = meetingDraftOf(m, zone());
    let label = m.title ?? '';
    try {
      const date = await jewishDateOfStart(m);
      if (date) label = dateLabel(await dayInfoFor(date), null, date);
    } catch (err) {
      deps.log('meeting date failed:', err);
    }
    if (!opening.isLatest()) return;
    store.dispatch({ type: 'meetingEditorOpened', draft, dateLabel: label });
  }

  async function saveMeeting(): Promise<void> {
    const { draft } = state().meetingEditor;
    if (!draft || meetingIsIncomplete(draft) || saving.meeting) return;
    const record = meetingRecord(draft, zone());
    if (!record) {
      store.dispatch({ type: 'editorFailed', editor: 'meeting', message: deps.t('invalid start/end time') });
      return;
    }
    saving.meeting = true;
    const opening = openings.meeting.current();
    try {
      const meeting = await api.UpsertMeeting(record);
      store.dispatch({ type: 'meetingStored', meeting });
      if (isCurrent('meeting', opening)) store.dispatch({ type: 'meetingEditorClosed' });
    } catch (err) {
      if (isCurrent('meeting', opening))
        store.dispatch({ type: 'editorFailed', editor: 'meeting', message: failureText(err, deps.t) });
      return;
    } finally {
      saving.meeting = false;
    }
    await afterSave(draft.id !== 0);
  }

  async function addReminder(): Promise<void> {
    const draft = state().reminderDraft;
    if (draft.title === '' || saving.reminder) return;
    // A time the field could not read reaches here empty too: say so.
    if (draft.fireAt === '') return deps.alert(deps.t('reminder.time.missing'));
    const record = reminderRecord(draft, state().cursor, zone());
    if (!record) return deps.alert(deps.t('invalid fire time'));
    saving.reminder = true;
    try {
      const reminder = await api.CreateReminder(record);
      // Text typed while the call was out is the next reminder's; it stays.
      const now = state().reminderDraft;
      if (now.title === draft.title && now.fireAt === draft.fireAt)
        store.dispatch({ type: 'reminderDraftSet', draft: { title: '', fireAt: '' } });
      store.dispatch({ type: 'reminderStored', reminder });
    } catch (err) {
      deps.alert(failureText(err, deps.t));
      return;
    } finally {
      saving.reminder = false;
    }
    await deps.refreshUpcoming();
  }

  const deleters: Record<ItemKind, (id: number) => Promise<unknown>> = {
    note: (id) => api.DeleteNote(id),
    reminder: (id) => api.DeleteReminder(id),
    meeting: (id) => api.DeleteMeeting(id),
  };

  async function remove(kind: ItemKind, id: number): Promise<void> {
    try {
      await deleters[kind](id);
      store.dispatch({ type: 'itemDeleted', kind, id });
    } catch (err) {
      deps.alert(failureText(err, deps.t));
    }
  }

  async function duplicate(kind: 'note' | 'meeting', item: Note | Meeting): Promise<void> {
    try {
      if (kind === 'note') {
        const note = await api.UpsertNote(duplicateNote(item as Note));
        store.dispatch({ type: 'noteStored', note });
        return;
      }
      const copy = duplicateMeeting(item as Meeting, zone());
      if (!copy) return;
      const meeting = await api.UpsertMeeting(copy);
      store.dispatch({ type: 'meetingStored', meeting });
    } catch (err) {
      deps.alert(failureText(err, deps.t));
      return;
    }
    await deps.refreshUpcoming();
  }

  async function goToItemDay(kind: 'note' | 'meeting', item: Note | Meeting): Promise<void> {
    try {
      const date =
        kind === 'note'
          ? { year: (item as Note).hy, month: (item as Note).hm, day: (item as Note).hd }
          : await jewishDateOfStart(item as Meeting);
      if (date) await deps.openDate(date);
    } catch (err) {
      deps.alert(failureText(err, deps.t));
    }
  }

  // A right click, or the menu key, on a note or meeting. A key press has no
  // pointer position, so the menu opens at the element's corner instead.
  function openContextMenu(kind: 'note' | 'meeting', item: Note | Meeting, e: MenuEvent): void {
    e.preventDefault();
    e.stopPropagation();
    if (!item.id) return;
    let { clientX: x, clientY: y } = e;
    const el = e.currentTarget as Element | null;
    const noPointer = !Number.isFinite(x) || !Number.isFinite(y) || (x === 0 && y === 0);
    if (noPointer && el && typeof el.getBoundingClientRect === 'function') {
      const r = el.getBoundingClientRect();
      x = r.left;
      y = r.bottom;
    }
    store.dispatch({ type: 'contextMenuSet', menu: { open: true, x, y, kind, item } });
  }

  const closeContextMenu = () => store.dispatch({ type: 'contextMenuSet', menu: closedMenu });

  async function runMenuAction(action: MenuAction): Promise<void> {
    const { kind, item, open } = state().contextMenu;
    closeContextMenu();
    if (!open || !item) return;
    switch (action) {
      case 'edit':
        return kind === 'note' ? openNoteEditor(item as Note) : openMeetingEditor(item as Meeting);
      case 'day':
        return goToItemDay(kind, item);
      case 'duplicate':
        return duplicate(kind, item);
      case 'delete':
        return remove(kind, item.id);
    }
  }

  return {
    openNewNote,
    openNoteEditor,
    saveNote,
    openNewMeeting,
    openMeetingRange,
    openMeetingEditor,
    saveMeeting,
    addReminder,
    remove,
    openContextMenu,
    closeContextMenu,
    runMenuAction,
  };
}
