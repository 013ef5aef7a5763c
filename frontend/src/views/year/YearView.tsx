import { useCallback, useRef, useState } from 'react';
import type { YearViewProps } from './types';
import { MonthCard } from './MonthCard';
import { NotesPopover } from './NotesPopover';
import { useGridColumns } from './useGridColumns';
import { gridRows } from './yearGrid';
import './year.css';

export type { YearViewProps };

const NO_NOTES: never[] = [];

interface OpenNotes {
  month: number;
  badge: HTMLElement;
}

// Every month of the cursor's Hebrew year as a card with a small calendar,
// the month's reminder count and a badge that lists its notes.
export function YearView(props: YearViewProps) {
  const { yearMonths, year, selectedMonth, selectedDay, todayMonth, isCurrentYear } = props;
  const { reminderCounts, notesByMonth, t, onMonthClick, onDayClick, onOpenNoteDay, onEditNote } = props;
  const months = yearMonths ?? [];

  const gridRef = useRef<HTMLDivElement>(null);
  const columns = useGridColumns(gridRef);
  const rows = gridRows(months.length, columns);

  const [openNotes, setOpenNotes] = useState<OpenNotes | null>(null);
  const closeNotes = useCallback(() => setOpenNotes(null), []);
  const toggleNotes = (month: number, badge: HTMLElement) =>
    setOpenNotes((open) => (open?.month === month ? null : { month, badge }));
  const openSummary = openNotes && months.find((m) => m.month === openNotes.month);

  return (
    <div
      ref={gridRef}
      className="year-view"
      data-columns={columns}
      style={{
        gridTemplateColumns: `repeat(${columns}, minmax(0, 1fr))`,
        gridTemplateRows: `repeat(${rows}, minmax(var(--year-card-min), 1fr))`,
      }}
    >
      {months.map((m) => (
        <MonthCard
          key={m.month}
          summary={m}
          isCursorMonth={m.month === selectedMonth}
          isTodayMonth={isCurrentYear && m.month === todayMonth}
          pickedDay={m.month === selectedMonth ? selectedDay : 0}
          reminderCount={reminderCounts[m.month] ?? 0}
          noteCount={notesByMonth[m.month]?.length ?? 0}
          notesOpen={openNotes?.month === m.month}
          t={t}
          onActivate={onMonthClick}
          onDayClick={(day, e) =>
            onDayClick({ year, month: m.month, day, inMonth: true, jewish: { year, month: m.month, day } }, e)
          }
          onNotesBadge={toggleNotes}
        />
      ))}
      {openNotes && openSummary && (
        <NotesPopover
          anchor={openNotes.badge}
          monthName={openSummary.monthNameHe}
          notes={notesByMonth[openNotes.month] ?? NO_NOTES}
          t={t}
          onClose={closeNotes}
          onOpenNoteDay={onOpenNoteDay}
          onEditNote={onEditNote}
        />
      )}
    </div>
  );
}
