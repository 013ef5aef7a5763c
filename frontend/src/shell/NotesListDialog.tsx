import { StickyNote } from 'lucide-react';
import type { Note } from '../bridge';
import { noteDateText } from '../views/common/noteDate';
import { Dialog } from './Dialog';

export interface NotesListDialogProps {
  notes: Note[];
  t: (key: string) => string;
  onClose(): void;
  onOpenDay(note: Note): void;
}

// The notes of the loaded period, each under its Hebrew date.
export function NotesListDialog({ notes, t, onClose, onOpenDay }: NotesListDialogProps) {
  return (
    <Dialog
      title={t('Notes')}
      icon={<StickyNote size={18} className="text-[#86efac]" />}
      onClose={onClose}
      closeLabel={t('Close')}
    >
      {notes.length === 0 ? (
        <p className="py-4 text-sm text-muted">{t('No notes this month')}</p>
      ) : (
        <ul className="divide-y divide-border">
          {notes.map((n) => (
            <li key={n.id}>
              {/* A row opens its note's day. */}
              <button
                type="button"
                className="block w-full rounded-md px-1 py-2 text-start hover:bg-track"
                onClick={() => onOpenDay(n)}
              >
                <span className="block font-medium page-start [overflow-wrap:anywhere]" dir="auto">
                  {n.title || t('Untitled')}
                </span>
                <span className="block text-xs text-muted" dir="ltr">
                  {noteDateText(n)}
                </span>
              </button>
            </li>
          ))}
        </ul>
      )}
    </Dialog>
  );
}
