import type { MouseEvent } from 'react';
import type { MonthCell, Note, Reminder } from '../../bridge';
import type { Bar } from '../common/barLayout';
import { CellFoot, HolidayChip, MeetingStrip, NoteLine, ReminderLine } from './CellItems';
import { cellClassName, cellFoot, visibleHolidays } from './cellContent';

// Each kind of item a cell shows at most this many of, so the rows keep their height.
const MAX_BARS = 2;
const MAX_NOTES = 2;
const MAX_REMINDERS = 2;

export interface DayCellProps {
  cell: MonthCell;
  label: string; // accessible name: the full Hebrew and Gregorian date
  selected: boolean;
  bars: Bar[];
  notes: Note[];
  reminders: Reminder[];
  t: (key: string) => string;
  onClick(cell: MonthCell, event: MouseEvent): void;
  onEditNote(note: Note, event: MouseEvent): void;
  onEditMeeting(bar: Bar, event: MouseEvent): void;
}

export function DayCell({
  cell,
  label,
  selected,
  bars,
  notes,
  reminders,
  t,
  onClick,
  onEditNote,
  onEditMeeting,
}: DayCellProps) {
  const className = cellClassName({ cell, selected });

  // Days of the neighbouring months only keep the grid's shape.
  if (!cell.inMonth) {
    return <button type="button" className={className} disabled aria-hidden="true" tabIndex={-1} />;
  }

  const portion = cell.isShabbat ? cell.parshaHe : '';
  const holidays = visibleHolidays(cell, notes.length > 0 || reminders.length > 0);
  const foot = cellFoot(cell);
  const g = cell.gregorian;

  return (
    <button
      type="button"
      className={className}
      aria-label={label}
      aria-pressed={selected}
      aria-current={cell.isToday ? 'date' : undefined}
      onClick={(event) => onClick(cell, event)}
    >
      <span className="month-cell__head">
        <span className="month-cell__day">{cell.dayLetters}</span>
        <span className="month-cell__greg" dir="ltr">
          {g.day}/{g.month}
        </span>
      </span>
      <span className="month-cell__body">
        {portion && (
          <span className="month-line month-line--parsha" title={portion}>
            {portion}
          </span>
        )}
        {holidays.map((h, i) => (
          <HolidayChip key={`${h.id}-${i}`} holiday={h} />
        ))}
        {cell.omerDay > 0 && (
          <span className="month-line month-line--omer">
            {t('Omer')} {cell.omerDay}
          </span>
        )}
        {cell.chanukahDay > 0 && (
          <span className="month-line month-line--chanukah">
            {t('Chanukah candle')} {cell.chanukahDay}
          </span>
        )}
        {bars.slice(0, MAX_BARS).map((bar, i) => (
          <MeetingStrip key={`${bar.id}-${i}`} bar={bar} onEdit={onEditMeeting} />
        ))}
        {notes.slice(0, MAX_NOTES).map((note) => (
          <NoteLine key={note.id} note={note} t={t} onEdit={onEditNote} />
        ))}
        {reminders.slice(0, MAX_REMINDERS).map((r) => (
          <ReminderLine key={r.id} reminder={r} />
        ))}
      </span>
      {foot && <CellFoot foot={foot} />}
    </button>
  );
}
