import { useRef } from 'react';
import { StickyNote } from 'lucide-react';
import type { NoteDraft } from '../state/types';
import { EditorDialog, fieldLook, TitleInput } from './EditorDialog';

export interface NoteEditorProps {
  draft: NoteDraft;
  dateLabel: string;
  error: string;
  t: (key: string) => string;
  onChange(draft: NoteDraft): void;
  onSave(): void;
  onClose(): void;
}

export function NoteEditor({ draft, dateLabel, error, t, onChange, onSave, onClose }: NoteEditorProps) {
  const titleRef = useRef<HTMLInputElement>(null);
  return (
    <EditorDialog
      title={draft.id ? t('Edit note') : t('Add note')}
      icon={<StickyNote size={20} className="text-[#86efac]" aria-hidden />}
      dateLabel={dateLabel}
      error={error}
      t={t}
      initialFocus={titleRef}
      onSave={onSave}
      onClose={onClose}
    >
      <TitleInput ref={titleRef} value={draft.title} t={t} onChange={(title) => onChange({ ...draft, title: title })} />
      <textarea
        rows={5}
        className={`${fieldLook} resize-y`}
        dir="auto"
        placeholder={t('Body')}
        aria-label={t('Body')}
        value={draft.body}
        onChange={(e) => onChange({ ...draft, body: e.target.value })}
      />
    </EditorDialog>
  );
}
