import type { CSSProperties, MouseEvent } from 'react';
import { Bell, StickyNote } from 'lucide-react';
import type { Holiday, Meeting, Note, Reminder } from '../../bridge';
import type { Bar } from '../common/barLayout';
import { onRightClick, openMenuOnKey } from '../day/itemMenu';
import { stripTimes, stripTooltip } from './weekContent';

type Translate = (key: string) => string;

// Titles are the user's own text, in either language: dir="auto" keeps an
// English title's start in sight in the Hebrew page, and the other way round.
function UserText({ text }: { text: string }) {
  return (
    <span className="week-item__text" dir="auto">
      {text}
    </span>
  );
}

export function HolidayChip({ holiday }: { holiday: Holiday }) {
  return (
    <span className={`week-line week-chip kind-${holiday.kind || 'other'}`} title={holiday.name} dir="auto">
      {holiday.name}
    </span>
  );
}

// Notes and strips open the item menu on a right click, and from the keyboard
// on Enter or Space (the context-menu key and Shift+F10 raise the same event
// natively). They are focusable items of their own, beside the day's button
// rather than inside it.
export function NoteChip({
  note,
  t,
  onEdit,
}: {
  note: Note;
  t: Translate;
  onEdit: (note: Note, event: MouseEvent) => void;
}) {
  const title = note.title || t('Untitled');
  return (
    <div
      className="week-line week-item week-item--note"
      role="button"
      tabIndex={0}
      aria-haspopup="menu"
      aria-label={title}
      title={note.title || note.body}
      onContextMenu={onRightClick(note, onEdit)}
      onKeyDown={openMenuOnKey}
    >
      <StickyNote size={11} aria-hidden="true" />
      <UserText text={title} />
    </div>
  );
}

export function ReminderChip({ reminder }: { reminder: Reminder }) {
  return (
    <div className="week-line week-item week-item--reminder" title={reminder.title}>
      <Bell size={11} aria-hidden="true" />
      <UserText text={reminder.title} />
    </div>
  );
}

export function MeetingStrip({
  bar,
  onEdit,
}: {
  bar: Bar;
  onEdit: (meeting: Bar | Meeting, event: MouseEvent) => void;
}) {
  const classes = ['week-strip'];
  if (bar.continuesBefore) classes.push('is-continued-before');
  if (bar.continuesAfter) classes.push('is-continued-after');
  return (
    <div
      className={classes.join(' ')}
      style={{ '--bar-color': bar.color } as CSSProperties}
      role="button"
      tabIndex={0}
      aria-haspopup="menu"
      aria-label={stripTooltip(bar)}
      title={stripTooltip(bar)}
      onContextMenu={onRightClick(bar, onEdit)}
      onKeyDown={openMenuOnKey}
    >
      <UserText text={bar.title} />
      <span className="week-strip__time" dir="ltr">
        {bar.continuesBefore && '← '}
        {stripTimes(bar)}
        {bar.continuesAfter && ' →'}
      </span>
    </div>
  );
}
