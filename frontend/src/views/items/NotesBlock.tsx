import { ChevronRight, StickyNote } from 'lucide-react';
import type { MouseEvent } from 'react';
import type { JewishDate, Note } from '../../bridge';
import { buttonVariants as button } from '../../shell/buttons';
import { noteDateText } from '../common/noteDate';
import { ItemRow } from './ItemRow';

export interface NotesBlockProps {
  notes: Note[];
  t(key: string): string;
  onOpenNote(note: Note): void;
  onGoDay(date: JewishDate): void;
  onNoteMenu?(note: Note, event: MouseEvent): void;
}

// The matching notes; each opens in the editor, its "go" button opens its day.
export function NotesBlock({ notes, t, onOpenNote, onGoDay, onNoteMenu }: NotesBlockProps) {
  const goLabel = t('Go to day');
  return (
    <section className="items-block" aria-labelledby="items-notes-heading">
      <h3 id="items-notes-heading" className="items-heading">
        <StickyNote size={16} aria-hidden="true" />
        {t('Notes')}
        <span className="items-count">{notes.length}</span>
      </h3>
      {notes.length === 0 ? (
        <p className="items-empty">{t('No notes')}</p>
      ) : (
        <ul className="items-rows">
          {notes.map((n) => {
            const title = n.title || t('Untitled');
            return (
              <ItemRow
                key={n.id}
                kind="note"
                label={title}
                onOpen={() => onOpenNote(n)}
                onMenu={onNoteMenu && ((e) => onNoteMenu(n, e))}
                aside={
                  <button
                    type="button"
                    className={`${button.icon} items-go`}
                    title={goLabel}
                    aria-label={goLabel}
                    onClick={() => onGoDay({ year: n.hy, month: n.hm, day: n.hd })}
                  >
                    {/* Points to the end side: left in Hebrew, right in English. */}
                    <ChevronRight size={18} className="rtl-flip" aria-hidden="true" />
                  </button>
                }
              >
                <p className="items-row__title page-start" dir="auto">
                  {title}
                </p>
                {n.body && (
                  <p className="items-row__body page-start" dir="auto">
                    {n.body}
                  </p>
                )}
                <p className="items-row__meta">
                  <span dir="ltr">{noteDateText(n)}</span>
                </p>
              </ItemRow>
            );
          })}
        </ul>
      )}
    </section>
  );
}
