import { useState, type MouseEvent, type ReactNode } from 'react';
import type { MonthCell, Note, Reminder } from '../../bridge';
import type { Bar } from '../common/barLayout';
import { fitLines, useLineCapacity } from '../common/lineFit';
import { CellFoot, HolidayChip, MeetingStrip, NoteLine, ReminderLine } from './CellItems';
import { cellClassName, cellFoot, visibleHolidays } from './cellContent';
import { DayPopover } from './DayPopover';
import { moreText } from './monthText';
import { AnniversaryLine } from '../common/AnniversaryLine';

// A cell line is 0.7rem at a line height of 1.35; the lines stand 2px apart
// (month.css).
const LINE_REM = 0.7 * 1.35;
const LINE_GAP_PX = 2;

export interface DayCellProps {
  cell: MonthCell;
  label: string; // accessible name: the full Hebrew and Gregorian date, its holidays and item count
  title: string; // the popover's heading: the full date
  selected: boolean;
  bars: Bar[];
  notes: Note[];
  reminders: Reminder[];
  t: (key: string) => string;
  onClick(cell: MonthCell, event: MouseEvent): void;
  onEditNote(note: Note, event: MouseEvent): void;
  onEditMeeting(bar: Bar, event: MouseEvent): void;
}

// The lines of a cell in the order they give way: the day's own marks first,
// the user's items after them.
function cellLines(p: DayCellProps, holidays: DayCellProps['cell']['holidays']): ReactNode[] {
  const { cell, t } = p;
  const portion = cell.isShabbat ? cell.parshaHe : '';
  const lines: ReactNode[] = [];
  if (portion)
    lines.push(
      <span key="portion" className="month-line month-line--parsha" title={portion}>
        {portion}
      </span>,
    );
  (holidays ?? []).forEach((h, i) => lines.push(<HolidayChip key={`h-${h.id}-${i}`} holiday={h} />));
  if (cell.omerDay > 0)
    lines.push(
      <span key="omer" className="month-line month-line--omer">
        {t('Omer')} {cell.omerDay}
      </span>,
    );
  if (cell.chanukahDay > 0)
    lines.push(
      <span key="chanukah" className="month-line month-line--chanukah">
        {t('Chanukah candle')} {cell.chanukahDay}
      </span>,
    );
  (cell.anniversaries ?? []).forEach((m) =>
    lines.push(<AnniversaryLine key={`a-${m.id}`} mark={m} base="month-line" t={t} />),
  );
  p.bars.forEach((bar, i) => lines.push(<MeetingStrip key={`b-${bar.id}-${i}`} bar={bar} onEdit={p.onEditMeeting} />));
  p.notes.forEach((note) => lines.push(<NoteLine key={`n-${note.id}`} note={note} t={t} onEdit={p.onEditNote} />));
  p.reminders.forEach((r) => lines.push(<ReminderLine key={`r-${r.id}`} reminder={r} />));
  return lines;
}

// The day's button is its head; a click anywhere else in the cell does the
// same. Lines that do not fit are counted in a "+N" that opens the whole day.
export function DayCell(props: DayCellProps) {
  const { cell, label, title, selected, t, onClick } = props;
  const [body, setBody] = useState<HTMLDivElement | null>(null);
  // The "+N" whose popover is open, or null.
  const [opener, setOpener] = useState<HTMLElement | null>(null);
  const capacity = useLineCapacity(body, LINE_REM, LINE_GAP_PX);
  const className = cellClassName({ cell, selected });

  // Days of the neighbouring months only keep the grid's shape.
  if (!cell.inMonth) return <div className={className} aria-hidden="true" />;

  const holidays = visibleHolidays(cell, props.notes.length > 0 || props.reminders.length > 0);
  const lines = cellLines(props, holidays);
  const { shown, more } = fitLines(lines.length, capacity, (cell.holidays?.length ?? 0) - holidays.length);
  const foot = cellFoot(cell);
  const g = cell.gregorian;

  return (
    <div className={className} onClick={(event) => onClick(cell, event)}>
      <button
        type="button"
        className="month-cell__head"
        aria-label={label}
        aria-pressed={selected}
        aria-current={cell.isToday ? 'date' : undefined}
      >
        <span className="month-cell__day">{cell.dayLetters}</span>
        <span className="month-cell__greg" dir="ltr">
          {g.day}/{g.month}
        </span>
      </button>
      <div className="month-cell__body" ref={setBody}>
        {lines.slice(0, shown)}
        {more > 0 && (
          <button
            type="button"
            className="month-line month-more"
            aria-haspopup="dialog"
            aria-expanded={opener !== null}
            onClick={(e) => {
              e.stopPropagation();
              const button = e.currentTarget;
              setOpener((o) => (o ? null : button));
            }}
          >
            {moreText(more, t)}
          </button>
        )}
      </div>
      {foot && <CellFoot foot={foot} />}
      {opener && more > 0 && (
        <DayPopover
          anchor={opener}
          title={title}
          lines={cellLines(props, cell.holidays)}
          t={t}
          onClose={() => setOpener(null)}
        />
      )}
    </div>
  );
}
