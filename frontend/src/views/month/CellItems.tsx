import type { CSSProperties, MouseEvent } from 'react';
import { Bell, Flame, Hourglass, Star, StickyNote, Sunrise, Sunset } from 'lucide-react';
import type { Holiday, Note, Reminder } from '../../bridge';
import type { Bar } from '../common/barLayout';
import { onRightClick, openMenuOnKey } from '../day/itemMenu';
import type { CellFoot as Foot } from './cellContent';

type Translate = (key: string) => string;

// Titles are the user's own text, in either language: dir="auto" lets an
// English title in the Hebrew interface keep its start and lose its end to the
// ellipsis.
function UserText({ text }: { text: string }) {
  return (
    <span className="month-item__text" dir="auto">
      {text}
    </span>
  );
}

export function HolidayChip({ holiday }: { holiday: Holiday }) {
  return (
    <span className={`month-line month-chip kind-${holiday.kind || 'other'}`} title={holiday.name} dir="auto">
      {holiday.name}
    </span>
  );
}

// Notes and meeting strips are focusable items beside the day's button (a
// button may hold no other control): a right click, Enter, Space, Shift+F10
// or the menu key opens their menu; a plain click selects the day as anywhere
// in the cell.
export function MeetingStrip({ bar, onEdit }: { bar: Bar; onEdit: (bar: Bar, event: MouseEvent) => void }) {
  const classes = ['month-line', 'month-item', 'month-bar'];
  if (bar.continuesBefore) classes.push('is-continued-before');
  if (bar.continuesAfter) classes.push('is-continued-after');
  return (
    <span
      className={classes.join(' ')}
      style={{ '--bar-color': bar.color } as CSSProperties}
      role="button"
      tabIndex={0}
      aria-haspopup="menu"
      aria-label={`${bar.title} · ${bar.labelStart}–${bar.labelEnd}`}
      title={`${bar.title} · ${bar.labelStart}–${bar.labelEnd}`}
      onContextMenu={onRightClick(bar, onEdit)}
      onKeyDown={openMenuOnKey}
    >
      {bar.continuesBefore && <span aria-hidden="true">←</span>}
      <UserText text={bar.title} />
    </span>
  );
}

export function NoteLine({
  note,
  t,
  onEdit,
}: {
  note: Note;
  t: Translate;
  onEdit: (note: Note, event: MouseEvent) => void;
}) {
  return (
    <span
      className="month-line month-item month-item--note"
      role="button"
      tabIndex={0}
      aria-haspopup="menu"
      aria-label={note.title || t('Untitled')}
      title={note.title || note.body}
      onContextMenu={onRightClick(note, onEdit)}
      onKeyDown={openMenuOnKey}
    >
      <StickyNote size={11} aria-hidden="true" />
      <UserText text={note.title || t('Untitled')} />
    </span>
  );
}

export function ReminderLine({ reminder }: { reminder: Reminder }) {
  return (
    <span className="month-line month-item month-item--reminder" title={reminder.title}>
      <Bell size={11} aria-hidden="true" />
      <UserText text={reminder.title} />
    </span>
  );
}

// Candle lighting on Friday, havdalah on Saturday, else the day's sun times.
// The labels are the calendar's own Hebrew texts, as everywhere it names a zman.
export function CellFoot({ foot }: { foot: Foot }) {
  switch (foot.kind) {
    case 'candle':
      return (
        <span className="month-cell__foot month-cell__foot--candle" title="כניסת שבת">
          <Flame size={11} aria-hidden="true" />
          {foot.time}
        </span>
      );
    case 'fast':
      return (
        <span className="month-cell__foot month-cell__foot--fast" title="סוף הצום">
          <Hourglass size={11} aria-hidden="true" />
          {foot.time}
        </span>
      );
    case 'havdalah':
      return (
        <span className="month-cell__foot month-cell__foot--havdalah" title="יציאת שבת">
          <Star size={11} aria-hidden="true" />
          {foot.time}
        </span>
      );
    case 'sun':
      return (
        <span className="month-cell__foot">
          <span className="month-cell__sunrise">
            <Sunrise size={11} aria-hidden="true" />
            <span title="הנץ החמה">{foot.sunrise}</span>
            <span aria-hidden="true">·</span>
          </span>
          <Sunset size={11} aria-hidden="true" />
          <span title="שקיעת החמה">{foot.sunset}</span>
        </span>
      );
  }
}
