import type { DayInfo, JewishDate, Meeting, Note, Reminder } from '../bridge';
import type { MeetingDraft, NoteDraft } from '../state/types';
import { inputValueOfInstant, inputValueOfStamp, shiftStampDays, utcStampOfInput } from './localTime';

// The same in both interface languages.
export const COPY_SUFFIX = ' (העתק)';

const MINUTE_MS = 60_000;

// The line under an editor's heading: the day's long Hebrew date and its
// Gregorian date, else the note's Hebrew date, else the cursor's.
export function dateLabel(
  info: DayInfo | null,
  note: Pick<Note, 'hy' | 'hm' | 'hd'> | null,
  cursor: JewishDate,
): string {
  if (info?.hebrewDateLong) {
    const g = info.gregorian;
    return g?.year ? `${info.hebrewDateLong} · ${g.day}/${g.month}/${g.year}` : info.hebrewDateLong;
  }
  if (note) return [note.hd, note.hm, note.hy].join('/');
  return [cursor.day, cursor.month, cursor.year].join('/');
}

export function noteDraftOf(note: Note): NoteDraft {
  return { id: note.id, title: note.title ?? '', body: note.body ?? '', hy: note.hy, hm: note.hm, hd: note.hd };
}

// What UpsertNote receives: a date left at zero takes the cursor's.
export function noteRecord(draft: NoteDraft, cursor: JewishDate): Partial<Note> {
  return {
    id: draft.id,
    hy: draft.hy || cursor.year,
    hm: draft.hm || cursor.month,
    hd: draft.hd || cursor.day,
    title: draft.title,
    body: draft.body,
  };
}

export const noteIsEmpty = (d: NoteDraft) => d.title === '' && d.body === '';

export function duplicateNote(note: Note): Partial<Note> {
  return { id: 0, hy: note.hy, hm: note.hm, hd: note.hd, title: withCopySuffix(note.title), body: note.body ?? '' };
}

const withCopySuffix = (title: string | undefined) => (title ? title + COPY_SUFFIX : '');

// A meeting as the editor holds it: times as input values in the zone. A bar
// carries the colour it was drawn in, so that colour starts selected.
export function meetingDraftOf(m: Meeting, timeZone: string): MeetingDraft {
  return {
    id: m.id,
    title: m.title ?? '',
    body: m.body ?? '',
    color: m.color ?? '',
    startAt: inputValueOfStamp(m.startAt, timeZone),
    endAt: inputValueOfStamp(m.endAt, timeZone),
  };
}

// A range dragged on the timeline; an end not after the start becomes 30 minutes.
export function rangeDraft(start: Date, end: Date, timeZone: string): MeetingDraft {
  const s = start.getTime();
  const e = end.getTime() > s ? end.getTime() : s + 30 * MINUTE_MS;
  return {
    id: 0,
    title: '',
    body: '',
    color: '',
    startAt: inputValueOfInstant(s, timeZone),
    endAt: inputValueOfInstant(e, timeZone),
  };
}

export const meetingIsIncomplete = (d: MeetingDraft) => d.title === '' || d.startAt === '' || d.endAt === '';

// What UpsertMeeting receives, or null when a time is no date and time.
export function meetingRecord(draft: MeetingDraft, timeZone: string): Partial<Meeting> | null {
  const startAt = utcStampOfInput(draft.startAt, timeZone);
  const endAt = utcStampOfInput(draft.endAt, timeZone);
  if (!startAt || !endAt) return null;
  return { id: draft.id, title: draft.title, body: draft.body, startAt, endAt, color: draft.color };
}

// One calendar day later at the same wall clock; null when a time does not parse.
export function duplicateMeeting(m: Meeting, timeZone: string): Partial<Meeting> | null {
  const startAt = m.startAt ? shiftStampDays(m.startAt, 1, timeZone) : '';
  const endAt = m.endAt ? shiftStampDays(m.endAt, 1, timeZone) : '';
  if (!startAt || !endAt) return null;
  return { id: 0, title: withCopySuffix(m.title), body: m.body ?? '', startAt, endAt, color: m.color ?? '' };
}

// What CreateReminder receives; the date is the cursor's whatever the time's own.
export function reminderRecord(
  draft: { title: string; fireAt: string },
  cursor: JewishDate,
  timeZone: string,
): Partial<Reminder> | null {
  const fireAt = utcStampOfInput(draft.fireAt, timeZone);
  if (!fireAt) return null;
  return {
    id: 0,
    noteId: 0,
    title: draft.title,
    fireAt,
    hy: cursor.year,
    hm: cursor.month,
    hd: cursor.day,
    enabled: true,
    fired: false,
    sound: true,
  };
}
