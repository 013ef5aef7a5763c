import { useCallback, useMemo, type MouseEvent } from 'react';
import type { JewishDate, Meeting, MonthCell, MonthGrid, Note, Reminder } from '../../bridge';
import { layoutBars, type Bar } from '../common/barLayout';
import { groupByHebrewDay } from './cellContent';
import { MonthBanner } from './MonthBanner';
import { MonthDaysGrid } from './MonthDaysGrid';
import './month.css';

export interface MonthViewProps {
  monthGrid: MonthGrid;
  selected: JewishDate;
  reminders: Reminder[];
  notes: Note[];
  meetings: Meeting[];
  timeZone: string; // the chosen city's zone: meetings are placed on its days
  t: (key: string) => string;
  onDayClick(cell: MonthCell, event: MouseEvent): void;
  onEditNote(note: Note, event: MouseEvent): void;
  onEditMeeting(bar: Bar, event: MouseEvent): void;
}

// One Hebrew month as a seven-column calendar, with the month's notes,
// reminders and meetings placed on their days.
export function MonthView({
  monthGrid,
  selected,
  reminders,
  notes,
  meetings,
  timeZone,
  t,
  onDayClick,
  onEditNote,
  onEditMeeting,
}: MonthViewProps) {
  const notesByDay = useMemo(() => groupByHebrewDay(notes), [notes]);
  const remindersByDay = useMemo(() => groupByHebrewDay(reminders), [reminders]);
  const barsFor = useCallback(
    (cell: MonthCell) => layoutBars(meetings, cell.gregorian, { timeZone }),
    [meetings, timeZone],
  );

  return (
    <section className="month-view flex h-full min-h-0 flex-col gap-3">
      <MonthBanner monthGrid={monthGrid} reminderCount={reminders?.length ?? 0} noteCount={notes?.length ?? 0} t={t} />
      <MonthDaysGrid
        monthGrid={monthGrid}
        selected={selected}
        barsFor={barsFor}
        notesByDay={notesByDay}
        remindersByDay={remindersByDay}
        t={t}
        onDayClick={onDayClick}
        onEditNote={onEditNote}
        onEditMeeting={onEditMeeting}
      />
    </section>
  );
}
