import { useId, type FormEvent, type ReactNode, type Ref, type RefObject } from 'react';
import { Dialog } from '../shell/Dialog';
import { buttonClass } from '../shell/buttons';
import './editors.css';

type T = (key: string) => string;

export interface EditorDialogProps {
  title: string;
  icon: ReactNode;
  dateLabel: string;
  // The last failed save's message ('' for none).
  error: string;
  t: T;
  initialFocus: RefObject<HTMLElement | null>;
  onSave(): void;
  onClose(): void;
  children: ReactNode;
}

// The look both editors share: heading, date label, the form, an alert line
// for a failed save, and Cancel and Save. Enter in a one-line field saves.
export function EditorDialog({
  title,
  icon,
  dateLabel,
  error,
  t,
  initialFocus,
  onSave,
  onClose,
  children,
}: EditorDialogProps) {
  const formId = useId();
  const submit = (e: FormEvent) => {
    e.preventDefault();
    onSave();
  };
  return (
    <Dialog
      title={title}
      icon={icon}
      subtitle={dateLabel || undefined}
      onClose={onClose}
      closeLabel={t('Close')}
      className="editor-dialog w-[min(28rem,100%)]"
      initialFocus={initialFocus}
      footer={
        <>
          <button type="button" className={buttonClass('ghost')} onClick={onClose}>
            {t('Cancel')}
          </button>
          <button type="submit" form={formId} className={buttonClass('primary')}>
            {t('Save')}
          </button>
        </>
      }
    >
      <form id={formId} className="flex flex-col gap-3" onSubmit={submit}>
        {children}
      </form>
      {error && (
        <p role="alert" className="editor-error page-start mt-3 rounded-lg border px-3 py-2 text-sm" dir="auto">
          {error}
        </p>
      )}
    </Dialog>
  );
}

export const fieldLook = 'field w-full';

// The one-line title both editors open with; the dialog focuses it.
interface TitleInputProps {
  ref: Ref<HTMLInputElement>;
  value: string;
  t: T;
  onChange(value: string): void;
}

export function TitleInput({ ref, value, t, onChange }: TitleInputProps) {
  return (
    <input
      ref={ref}
      type="text"
      className={fieldLook}
      dir="auto"
      placeholder={t('Title')}
      aria-label={t('Title')}
      value={value}
      onChange={(e) => onChange(e.target.value)}
    />
  );
}
