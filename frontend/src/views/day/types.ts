import type { DayInfo, Meeting, Note, Reminder } from '../../bridge';
import type { Bar } from '../common/barLayout';

type T = (key: string) => string;

// The reminder form's texts, held by the shell so a view change keeps them.
export interface ReminderDraft {
  title: string;
  fireAt: string;
}

export interface DayViewProps {
  dayInfo: DayInfo;
  notes: Note[];
  reminders: Reminder[];
  meetings: Meeting[];
  remDraft: ReminderDraft;
  // The city's name in the interface's language ('' hides it).
  cityLabel: string;
  // The city's zone, for the timeline and the reminders' times ('' is the computer's).
  timeZone: string;
  t: T;
  onReminderDraft(draft: ReminderDraft): void;
  onRemoveNote(id: number): void;
  onAddReminder(): void;
  onRemoveReminder(id: number): void;
  onRemoveMeeting(id: number): void;
  onEditNote(note: Note, event: React.MouseEvent): void;
  onEditMeeting(meeting: Bar | Meeting, event: React.MouseEvent): void;
  // Local wall times of the dragged range, as Dates.
  onCreateMeeting(start: Date, end: Date): void;
}

export interface DayTimelineProps {
  meetings: Meeting[];
  gregorian: { year: number; month: number; day: number };
  // The zone the bars and drag times are in (the city's); '' is the computer's.
  timeZone: string;
  hourStart?: number;
  hourEnd?: number;
  t: T;
  onRemove(id: number): void;
  onEdit(meeting: Bar | Meeting, event: React.MouseEvent): void;
  onCreateRange?(start: Date, end: Date): void;
}
