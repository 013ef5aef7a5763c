import { useState, type MouseEvent, type ReactNode } from 'react';
import type { DayInfo, Meeting, Note } from '../../bridge';
import type { Bar } from '../common/barLayout';
import { Popover } from '../common/Popover';
import { moreText } from '../month/monthText';
import { HolidayChip, MeetingStrip, NoteChip, ReminderChip } from './ColumnItems';
import { ColumnFoot, TimeRows } from './TimeRows';
import { columnClassName, columnFoot, columnLabel, timeRows, type ColumnItems, type DayItems } from './weekContent';
import { AnniversaryLine } from '../common/AnniversaryLine';

type Translate = (key: string) => string;

export interface WeekColumnProps {
  day: DayInfo;
  selected: boolean;
  items: ColumnItems;
  t: Translate;
  onDayClick(day: DayInfo, event: MouseEvent): void;
  onEditNote(note: Note, event: MouseEvent): void;
  onEditMeeting(meeting: Bar | Meeting, event: MouseEvent): void;
}

// The head is the day's own button; a click anywhere else in the column does
// the same. The notes and strips are focusable items beside that button, not
// inside it, since a button may hold no other control.
function ColumnHead({ day, selected }: { day: DayInfo; selected: boolean }) {
  const g = day.gregorian;
  return (
    <button
      type="button"
      className="week-col__head"
      aria-label={columnLabel(day)}
      aria-pressed={selected}
      aria-current={day.isToday ? 'date' : undefined}
    >
      <span className="week-col__weekday" dir="rtl">
        יום {day.weekdayNameHe}
      </span>
      <span className="week-col__date" dir="rtl">
        <span className="week-col__day">{day.dayLetters}</span>
        <span className="week-col__month">{day.monthNameHe}</span>
      </span>
      <span className="week-col__greg" dir="ltr">
        {g.day}/{g.month}
      </span>
    </button>
  );
}

// A column's lines of the day's marks and items, in their order.
function dayLines(day: DayInfo, items: DayItems, p: WeekColumnProps): ReactNode[] {
  const { t } = p;
  const portion = day.isShabbat ? day.parsha?.he : '';
  const lines: ReactNode[] = [];
  if (portion)
    lines.push(
      <span key="portion" className="week-portion" dir="rtl" title={portion}>
        {portion}
      </span>,
    );
  items.holidays.forEach((h, i) => lines.push(<HolidayChip key={`h-${h.id}-${i}`} holiday={h} />));
  if (day.omer?.day)
    lines.push(
      <span key="omer" className="week-line week-line--omer" title={day.omer.text}>
        {t('Omer')} {day.omer.day}
      </span>,
    );
  if (day.chanukahDay > 0)
    lines.push(
      <span key="chanukah" className="week-line week-line--chanukah">
        {t('Chanukah candle')} {day.chanukahDay}
      </span>,
    );
  (day.anniversaries ?? []).forEach((m) =>
    lines.push(<AnniversaryLine key={`a-${m.id}`} mark={m} base="week-line" t={t} />),
  );
  items.notes.forEach((note) => lines.push(<NoteChip key={`n-${note.id}`} note={note} t={t} onEdit={p.onEditNote} />));
  items.reminders.forEach((r) => lines.push(<ReminderChip key={`r-${r.id}`} reminder={r} />));
  items.strips.forEach((bar, i) =>
    lines.push(<MeetingStrip key={`b-${bar.id}-${i}`} bar={bar} onEdit={p.onEditMeeting} />),
  );
  return lines;
}

export function WeekColumn(props: WeekColumnProps) {
  const { day, selected, items, t, onDayClick } = props;
  const foot = columnFoot(day);
  // The "+N" whose popover is open, or null.
  const [opener, setOpener] = useState<HTMLElement | null>(null);
  return (
    <div className={columnClassName(day, selected)} data-testid="week-col" onClick={(e) => onDayClick(day, e)}>
      <ColumnHead day={day} selected={selected} />
      <div className="week-col__body">
        {dayLines(day, items, props)}
        {items.more > 0 && (
          <button
            type="button"
            className="week-line week-more"
            aria-haspopup="dialog"
            aria-expanded={opener !== null}
            onClick={(e) => {
              e.stopPropagation();
              const button = e.currentTarget;
              setOpener((o) => (o ? null : button));
            }}
          >
            {moreText(items.more, t)}
          </button>
        )}
        <TimeRows rows={timeRows(day)} t={t} />
      </div>
      {foot && <ColumnFoot foot={foot} t={t} />}
      {opener && items.more > 0 && (
        <Popover
          anchor={opener}
          opener=".week-more"
          look="month-popover"
          className="week-view"
          title={<span dir="rtl">{columnLabel(day)}</span>}
          closeLabel={t('Close')}
          onClose={() => setOpener(null)}
        >
          <div className="month-popover__lines">{dayLines(day, items.all, props)}</div>
        </Popover>
      )}
    </div>
  );
}
