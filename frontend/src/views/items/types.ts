import type { MouseEvent } from 'react';
import type { JewishDate, Meeting, Note } from '../../bridge';

export interface ItemsViewProps {
  notes: Note[];
  meetings: Meeting[];
  // The shell's item filter, which outlives the view.
  query: string;
  // The city's zone, for the meetings' times ('' is the computer's).
  timeZone: string;
  t(key: string): string;
  onQuery(text: string): void;
  onOpenNote(note: Note): void;
  onOpenMeeting(meeting: Meeting): void;
  onGoDay(date: JewishDate): void;
  // A right click on a row: the item's menu.
  onNoteMenu?(note: Note, event: MouseEvent): void;
  onMeetingMenu?(meeting: Meeting, event: MouseEvent): void;
}
