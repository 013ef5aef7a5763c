import type { MouseEvent } from 'react';
import { StickyNote } from 'lucide-react';
import type { Note } from '../../bridge';
import { noteDateText } from '../common/noteDate';
import { Popover } from '../common/Popover';

export interface NotesPopoverProps {
  anchor: HTMLElement; // the notes badge that opened it
  monthName: string;
  notes: Note[];
  t(key: string): string;
  onClose(): void;
  onOpenNoteDay(note: Note): void;
  onEditNote(note: Note, event: MouseEvent): void;
}

export function NotesPopover({ anchor, monthName, notes, t, onClose, onOpenNoteDay, onEditNote }: NotesPopoverProps) {
  return (
    <Popover
      anchor={anchor}
      opener="[data-notes-badge]"
      look="year-popover"
      testId="year-notes-popover"
      icon={<StickyNote size={14} aria-hidden="true" className="year-popover__icon" />}
      title={
        <>
          {t('Notes')} · <span dir="rtl">{monthName}</span>
        </>
      }
      closeLabel={t('Close')}
      onClose={onClose}
    >
      <ul className="year-popover__list">
        {notes.map((note) => (
          <li key={note.id}>
            <button
              type="button"
              className="year-note"
              onClick={() => {
                onClose();
                onOpenNoteDay(note);
              }}
              onContextMenu={(e) => {
                e.preventDefault();
                e.stopPropagation();
                onEditNote(note, e);
              }}
            >
              <span className="year-note__line">
                <span className="year-note__title" dir="auto">
                  {note.title || t('Untitled')}
                </span>
                <span className="year-note__date" dir="ltr">
                  {noteDateText(note, false)}
                </span>
              </span>
              {note.body && (
                <span className="year-note__body" dir="auto">
                  {note.body}
                </span>
              )}
            </button>
          </li>
        ))}
      </ul>
    </Popover>
  );
}
