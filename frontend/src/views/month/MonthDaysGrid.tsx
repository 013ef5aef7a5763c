import { useEffect, useRef, type MouseEvent } from 'react';
import type { JewishDate, MonthCell, MonthGrid, Note, Reminder } from '../../bridge';
import { sameDate } from '../../calendar/jewishDates';
import type { Bar } from '../common/barLayout';
import { DayCell } from './DayCell';
import { dayCellFullLabel, dayCellLabel } from './monthText';

const WEEKDAY_LETTERS = ['א׳', 'ב׳', 'ג׳', 'ד׳', 'ה׳', 'ו׳', 'ש׳'];
const SHABBAT = 6;
// A month without weeks keeps the usual shape; no month is drawn squatter than four rows.
const DEFAULT_ROWS = 5;
const MIN_ROWS = 4;

const NO_ITEMS: never[] = [];

export interface MonthDaysGridProps {
  monthGrid: MonthGrid;
  selected: JewishDate;
  barsFor(cell: MonthCell): Bar[];
  notesByDay: Map<number, Note[]>;
  remindersByDay: Map<number, Reminder[]>;
  t: (key: string) => string;
  onDayClick(cell: MonthCell, event: MouseEvent): void;
  onEditNote(note: Note, event: MouseEvent): void;
  onEditMeeting(bar: Bar, event: MouseEvent): void;
}

export function MonthDaysGrid(props: MonthDaysGridProps) {
  const { monthGrid, selected, barsFor, notesByDay, remindersByDay, t, onDayClick, onEditNote, onEditMeeting } = props;
  const weeks = monthGrid.weeks ?? [];
  const rowCount = Math.max(MIN_ROWS, weeks.length || DEFAULT_ROWS);
  const rows = Array.from({ length: rowCount }, (_, i) => weeks[i] ?? []);

  // When the keys move the selection while a day has the focus, the focus
  // follows, so the ring and the selection never point at two days.
  const gridRef = useRef<HTMLDivElement>(null);
  useEffect(() => {
    const grid = gridRef.current;
    const active = document.activeElement;
    if (!grid || !active || !grid.contains(active)) return;
    const chosen = grid.querySelector<HTMLElement>('[aria-pressed="true"]');
    if (chosen && chosen !== active) chosen.focus();
  }, [selected.year, selected.month, selected.day]);

  return (
    <div className="month-grid" ref={gridRef}>
      <div className="month-row" aria-hidden="true">
        {WEEKDAY_LETTERS.map((letter, i) => (
          <span key={letter} className={i === SHABBAT ? 'month-weekday month-weekday--shabbat' : 'month-weekday'}>
            {letter}
          </span>
        ))}
      </div>
      {rows.map((week, w) => (
        <div key={w} className="month-row month-row--week" data-testid="week-row">
          {week.map((cell, d) => {
            const inMonth = cell.inMonth;
            const date = inMonth ? dayCellLabel(cell, monthGrid.monthNameHe, monthGrid.yearLetters) : '';
            const bars = inMonth ? barsFor(cell) : NO_ITEMS;
            const notes = (inMonth && notesByDay.get(cell.jewish.day)) || NO_ITEMS;
            const reminders = (inMonth && remindersByDay.get(cell.jewish.day)) || NO_ITEMS;
            const holidays = (cell.holidays ?? []).map((h) => h.name);
            return (
              <DayCell
                key={d}
                cell={cell}
                label={dayCellFullLabel(date, holidays, bars.length + notes.length + reminders.length, t)}
                title={date}
                selected={inMonth && sameDate(selected, cell.jewish)}
                bars={bars}
                notes={notes}
                reminders={reminders}
                t={t}
                onClick={onDayClick}
                onEditNote={onEditNote}
                onEditMeeting={onEditMeeting}
              />
            );
          })}
        </div>
      ))}
    </div>
  );
}
