import type { JewishDate, Note, YearDayCell, YearMonthSummary } from '../../bridge';

// A day cell of a month card, as the shell's day activation reads it.
export interface YearDayRecord {
  year: number;
  month: number;
  day: number;
  inMonth: true;
  jewish: JewishDate;
}

export interface YearViewProps {
  yearMonths: YearMonthSummary[];
  year: number;
  selectedMonth: number;
  selectedDay: number;
  todayMonth: number;
  isCurrentYear: boolean;
  // Month number → the number of the year's reminders in that month.
  reminderCounts: Record<number, number>;
  // Month number → the year's notes in that month, in list order.
  notesByMonth: Record<number, Note[]>;
  t(key: string): string;
  onMonthClick(month: number, event: { detail: number }): void;
  onDayClick(record: YearDayRecord, event: React.MouseEvent): void;
  onOpenNoteDay(note: Note): void;
  onEditNote(note: Note, event: React.MouseEvent): void;
}

export type { YearDayCell };
