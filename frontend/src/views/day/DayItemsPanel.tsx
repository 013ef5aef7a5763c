import type { FormEvent, MouseEvent } from 'react';
import { Bell, StickyNote } from 'lucide-react';
import type { Note, Reminder } from '../../bridge';
import { buttonClass } from '../../shell/buttons';
import { fireTimeText } from './dayContent';
import { DeleteButton } from './DeleteButton';
import { onRightClick, openMenuOnKey } from './itemMenu';
import type { ReminderDraft } from './types';

type Translate = (key: string) => string;

export interface DayItemsPanelProps {
  notes: Note[];
  reminders: Reminder[];
  remDraft: ReminderDraft;
  timeZone: string;
  t: Translate;
  onReminderDraft(draft: ReminderDraft): void;
  onRemoveNote(id: number): void;
  onAddReminder(): void;
  onRemoveReminder(id: number): void;
  onEditNote(note: Note, event: MouseEvent): void;
}

// The row carries the right click; its focusable body and the delete button
// sit side by side, so neither control is nested in the other.
function NoteRow({
  note,
  t,
  onRemove,
  onEdit,
}: {
  note: Note;
  t: Translate;
  onRemove(id: number): void;
  onEdit: DayItemsPanelProps['onEditNote'];
}) {
  const title = note.title || t('Untitled');
  return (
    <li className="day-row day-row--note" onContextMenu={onRightClick(note, onEdit)}>
      <div
        className="day-row__main"
        role="button"
        tabIndex={0}
        aria-haspopup="menu"
        aria-label={title}
        onKeyDown={openMenuOnKey}
      >
        <p className="day-row__title page-start" dir="auto">
          {title}
        </p>
        {note.body && (
          <p className="day-row__body page-start" dir="auto">
            {note.body}
          </p>
        )}
      </div>
      <DeleteButton t={t} onClick={() => onRemove(note.id)} />
    </li>
  );
}

function ReminderRow({
  reminder,
  timeZone,
  t,
  onRemove,
}: {
  reminder: Reminder;
  timeZone: string;
  t: Translate;
  onRemove(id: number): void;
}) {
  return (
    <li className="day-row day-row--reminder">
      <div className="day-row__main">
        <p className="day-row__title page-start" dir="auto">
          {reminder.title || t('Reminder')}
        </p>
        <p className="day-row__body">
          <span dir="auto">{fireTimeText(reminder.fireAt, timeZone)}</span>
          {reminder.fired && <span className="day-row__done"> ({t('Done')})</span>}
        </p>
      </div>
      <DeleteButton t={t} onClick={() => onRemove(reminder.id)} />
    </li>
  );
}

function ReminderForm({
  remDraft,
  t,
  onReminderDraft,
  onAddReminder,
}: Pick<DayItemsPanelProps, 'remDraft' | 't' | 'onReminderDraft' | 'onAddReminder'>) {
  const submit = (event: FormEvent) => {
    event.preventDefault();
    onAddReminder();
  };
  return (
    <form className="day-reminder-form" onSubmit={submit}>
      <input
        className="field min-w-0 flex-[2_1_9rem]"
        type="text"
        placeholder={t('Title')}
        aria-label={t('Title')}
        dir="auto"
        value={remDraft.title}
        onChange={(e) => onReminderDraft({ ...remDraft, title: e.target.value })}
      />
      <input
        className="field min-w-0 flex-[1_1_11rem]"
        type="datetime-local"
        dir="ltr"
        aria-label={t('Reminder time')}
        value={remDraft.fireAt}
        onChange={(e) => onReminderDraft({ ...remDraft, fireAt: e.target.value })}
      />
      <button type="submit" className={buttonClass('primary', 'shrink-0')}>
        {t('Add reminder')}
      </button>
    </form>
  );
}

// The day's notes, its reminders and the form that adds one.
export function DayItemsPanel(props: DayItemsPanelProps) {
  const { notes, reminders, timeZone, t, onRemoveNote, onRemoveReminder, onEditNote } = props;
  return (
    <section className="day-panel day-items" aria-labelledby="day-notes-heading">
      <h3 id="day-notes-heading" className="day-heading">
        <StickyNote size={16} aria-hidden="true" className="day-icon--note" />
        {t('Notes')}
      </h3>
      {notes.length === 0 ? (
        <p className="day-empty">{t('No notes')}</p>
      ) : (
        <ul className="day-rows">
          {notes.map((n) => (
            <NoteRow key={n.id} note={n} t={t} onRemove={onRemoveNote} onEdit={onEditNote} />
          ))}
        </ul>
      )}

      <h3 className="day-heading mt-4">
        <Bell size={16} aria-hidden="true" className="day-icon--reminder" />
        {t('Reminders')}
      </h3>
      {reminders.length > 0 && (
        <ul className="day-rows">
          {reminders.map((r) => (
            <ReminderRow key={r.id} reminder={r} timeZone={timeZone} t={t} onRemove={onRemoveReminder} />
          ))}
        </ul>
      )}
      <ReminderForm {...props} />
    </section>
  );
}
