import { useEffect, useId, useRef, type MouseEvent } from 'react';
import { createPortal } from 'react-dom';
import { StickyNote, X } from 'lucide-react';
import type { Note } from '../../bridge';
import { buttonClass } from '../../shell/buttons';
import { noteDateText } from '../common/noteDate';
import { useDismiss, usePlacement } from '../common/usePopover';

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
  const headingId = useId();
  const panelRef = useRef<HTMLDivElement>(null);
  // Escape and the close button give the focus back to the badge; an outside
  // press leaves it where the press put it.
  const closeToBadge = () => {
    onClose();
    if (anchor.isConnected) anchor.focus();
  };
  useDismiss(panelRef, closeToBadge, '[data-notes-badge]');
  const style = usePlacement(anchor, panelRef);
  useEffect(() => {
    panelRef.current?.focus({ preventScroll: true });
  }, []);

  return createPortal(
    <div
      ref={panelRef}
      role="dialog"
      aria-labelledby={headingId}
      className="year-popover"
      style={style}
      data-testid="year-notes-popover"
      tabIndex={-1}
      // Nothing inside reaches the view. Escape is answered here, since the
      // document no longer hears a key stopped inside.
      onClick={(e) => e.stopPropagation()}
      onKeyDown={(e) => {
        e.stopPropagation();
        if (e.key === 'Escape') closeToBadge();
      }}
    >
      <div className="year-popover__head">
        <StickyNote size={14} aria-hidden="true" className="year-popover__icon" />
        <h3 id={headingId} className="year-popover__title">
          {t('Notes')} · <span dir="rtl">{monthName}</span>
        </h3>
        <button
          type="button"
          className={buttonClass('icon', 'size-6')}
          title={t('Close')}
          aria-label={t('Close')}
          onClick={closeToBadge}
        >
          <X size={14} aria-hidden="true" />
        </button>
      </div>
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
    </div>,
    document.body,
  );
}
