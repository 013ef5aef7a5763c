import { useEffect, useRef, type KeyboardEvent } from 'react';
import { TriangleAlert, X } from 'lucide-react';
import { buttonClass } from './buttons';

export interface PageAlertProps {
  text: string;
  t: (key: string) => string;
  onDismiss(): void;
}

// The page's own alert, in place of the browser's box (which in the window is
// titled with the page's address and speaks English): the focus moves to its
// dismiss button and goes back where it was when it closes.
export function PageAlert({ text, t, onDismiss }: PageAlertProps) {
  const dismissRef = useRef<HTMLButtonElement>(null);
  useEffect(() => {
    if (!text) return;
    const previous = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    dismissRef.current?.focus();
    return () => {
      if (previous?.isConnected) previous.focus();
    };
  }, [text]);
  if (!text) return null;

  const onKeyDown = (e: KeyboardEvent) => {
    if (e.key !== 'Escape') return;
    e.stopPropagation();
    onDismiss();
  };
  const label = t('Dismiss');
  return (
    <div
      role="alert"
      className="page-alert fixed inset-x-0 top-3 z-70 mx-auto flex w-[min(34rem,calc(100%-2rem))] items-start gap-3 rounded-xl border border-[var(--chip-tzom)] bg-panel px-4 py-3 text-text shadow-2xl"
      onKeyDown={onKeyDown}
    >
      <TriangleAlert size={18} className="mt-0.5 shrink-0 text-[var(--chip-tzom)]" aria-hidden="true" />
      <p className="min-w-0 flex-1 text-sm [overflow-wrap:anywhere]" dir="auto">
        {text}
      </p>
      <button
        ref={dismissRef}
        type="button"
        className={buttonClass('icon', '-my-1 -me-2')}
        title={label}
        aria-label={label}
        onClick={onDismiss}
      >
        <X size={16} aria-hidden="true" />
      </button>
    </div>
  );
}
