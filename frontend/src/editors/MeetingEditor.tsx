import { useId, useRef } from 'react';
import { CalendarClock } from 'lucide-react';
import type { MeetingDraft } from '../state/types';
import { MEETING_PALETTE } from '../views/common/palette';
import { EditorDialog, fieldLook, TitleInput } from './EditorDialog';

type T = (key: string) => string;

export interface MeetingEditorProps {
  draft: MeetingDraft;
  dateLabel: string;
  error: string;
  t: T;
  onChange(draft: MeetingDraft): void;
  onSave(): void;
  onClose(): void;
}

export function MeetingEditor({ draft, dateLabel, error, t, onChange, onSave, onClose }: MeetingEditorProps) {
  const titleRef = useRef<HTMLInputElement>(null);
  const id = useId();
  const set = <K extends keyof MeetingDraft>(key: K, value: MeetingDraft[K]) => onChange({ ...draft, [key]: value });
  return (
    <EditorDialog
      title={draft.id ? t('Edit meeting') : t('Add meeting')}
      icon={<CalendarClock size={20} className="text-[#93c5fd]" aria-hidden />}
      dateLabel={dateLabel}
      error={error}
      t={t}
      initialFocus={titleRef}
      onSave={onSave}
      onClose={onClose}
    >
      <TitleInput ref={titleRef} value={draft.title} t={t} onChange={(title) => set('title', title)} />
      <div className="grid grid-cols-2 gap-2">
        <TimeField id={`${id}-from`} label={t('From')} value={draft.startAt} onChange={(v) => set('startAt', v)} />
        <TimeField id={`${id}-to`} label={t('To')} value={draft.endAt} onChange={(v) => set('endAt', v)} />
      </div>
      <textarea
        rows={3}
        className={`${fieldLook} resize-y`}
        dir="auto"
        placeholder={t('Body')}
        aria-label={t('Body')}
        value={draft.body}
        onChange={(e) => set('body', e.target.value)}
      />
      <Swatches label={t('Color')} value={draft.color} onPick={(c) => set('color', c)} />
    </EditorDialog>
  );
}

function TimeField({
  id,
  label,
  value,
  onChange,
}: {
  id: string;
  label: string;
  value: string;
  onChange(v: string): void;
}) {
  return (
    <div className="min-w-0">
      <label htmlFor={id} className="mb-1 block text-xs text-muted">
        {label}
      </label>
      {/* Digits and the picker read left to right in both languages. */}
      <input
        id={id}
        type="datetime-local"
        dir="ltr"
        className={`${fieldLook} px-1.5`}
        value={value}
        onChange={(e) => onChange(e.target.value)}
      />
    </div>
  );
}

// One round swatch per palette colour, named by its colour code; the chosen
// one has a white border and a ring of its own colour.
function Swatches({ label, value, onPick }: { label: string; value: string; onPick(color: string): void }) {
  return (
    <div role="group" aria-label={label} className="flex flex-wrap items-center gap-2.5 pt-1">
      {MEETING_PALETTE.map((c) => {
        const chosen = c === value;
        return (
          <button
            key={c}
            type="button"
            title={c}
            aria-label={c}
            aria-pressed={chosen}
            className="size-[1.2rem] rounded-full border-2"
            style={{
              background: c,
              borderColor: chosen ? '#fff' : 'transparent',
              boxShadow: chosen ? `0 0 0 2px ${c}` : undefined,
            }}
            onClick={() => onPick(c)}
          />
        );
      })}
    </div>
  );
}
