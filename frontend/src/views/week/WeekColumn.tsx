import type { MouseEvent } from 'react';
import type { DayInfo, Meeting, Note } from '../../bridge';
import type { Bar } from '../common/barLayout';
import { HolidayChip, MeetingStrip, NoteChip, ReminderChip } from './ColumnItems';
import { ColumnFoot, TimeRows } from './TimeRows';
import { columnClassName, columnFoot, columnLabel, timeRows, type ColumnItems } from './weekContent';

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

export function WeekColumn({ day, selected, items, t, onDayClick, onEditNote, onEditMeeting }: WeekColumnProps) {
  const portion = day.isShabbat ? day.parsha?.he : '';
  const foot = columnFoot(day);
  return (
    <div className={columnClassName(day, selected)} data-testid="week-col" onClick={(e) => onDayClick(day, e)}>
      <ColumnHead day={day} selected={selected} />
      <div className="week-col__body">
        {portion && (
          <span className="week-portion" dir="rtl" title={portion}>
            {portion}
          </span>
        )}
        {items.holidays.map((h, i) => (
          <HolidayChip key={`${h.id}-${i}`} holiday={h} />
        ))}
        {day.omer?.day ? (
          <span className="week-line week-line--omer" title={day.omer.text}>
            {t('Omer')} {day.omer.day}
          </span>
        ) : null}
        {day.chanukahDay > 0 && (
          <span className="week-line week-line--chanukah">
            {t('Chanukah candle')} {day.chanukahDay}
          </span>
        )}
        {items.notes.map((note) => (
          <NoteChip key={note.id} note={note} t={t} onEdit={onEditNote} />
        ))}
        {items.reminders.map((r) => (
          <ReminderChip key={r.id} reminder={r} />
        ))}
        {items.strips.map((bar, i) => (
          <MeetingStrip key={`${bar.id}-${i}`} bar={bar} onEdit={onEditMeeting} />
        ))}
        <TimeRows rows={timeRows(day)} t={t} />
      </div>
      {foot && <ColumnFoot foot={foot} t={t} />}
    </div>
  );
}
