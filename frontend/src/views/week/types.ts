import type { DayInfo, JewishDate, Meeting, Note, Reminder } from '../../bridge';
import type { Bar } from '../common/barLayout';

export interface WeekViewProps {
  weekDays: DayInfo[];
  // The cursor date.
  selected: JewishDate;
  // The period lists of the week's one or two Hebrew months.
  reminders: Reminder[];
  notes: Note[];
  meetings: Meeting[];
  // The city's zone, for the meeting strips ('' is the computer's).
  timeZone: string;
  // The chosen city's name in the interface language; '' falls back to the
  // name the zmanim carry.
  cityLabel?: string;
  t(key: string): string;
  onDayClick(day: DayInfo, event: React.MouseEvent): void;
  onEditNote(note: Note, event: React.MouseEvent): void;
  onEditMeeting(meeting: Bar | Meeting, event: React.MouseEvent): void;
}
