import { useEffect, useId, useRef, type ReactNode } from 'react';
import { createPortal } from 'react-dom';
import { X } from 'lucide-react';
import { buttonClass } from '../../shell/buttons';
import { useDismiss, usePlacement } from '../common/usePopover';

export interface DayPopoverProps {
  anchor: HTMLElement; // the "+N" that opened it
  title: string;
  lines: ReactNode[]; // every line of the day, as the cell draws them
  t(key: string): string;
  onClose(): void;
}

// The whole of a crowded day beside its "+N": the same lines as the cell, none
// left out, each item with its menu.
export function DayPopover({ anchor, title, lines, t, onClose }: DayPopoverProps) {
  const headingId = useId();
  const panelRef = useRef<HTMLDivElement>(null);
  const closeToOpener = () => {
    onClose();
    if (anchor.isConnected) anchor.focus();
  };
  useDismiss(panelRef, closeToOpener, '.month-more');
  const style = usePlacement(anchor, panelRef);
  useEffect(() => {
    panelRef.current?.focus({ preventScroll: true });
  }, []);

  return createPortal(
    <div
      ref={panelRef}
      role="dialog"
      aria-labelledby={headingId}
      className="month-view month-popover"
      style={style}
      tabIndex={-1}
      // A click inside is not a click on the day behind; Escape is answered
      // here, since the document no longer hears a key stopped inside.
      onClick={(e) => e.stopPropagation()}
      onKeyDown={(e) => {
        e.stopPropagation();
        if (e.key === 'Escape') closeToOpener();
      }}
    >
      <div className="month-popover__head">
        <h3 id={headingId} className="month-popover__title" dir="rtl">
          {title}
        </h3>
        <button
          type="button"
          className={buttonClass('icon', 'size-6')}
          title={t('Close')}
          aria-label={t('Close')}
          onClick={closeToOpener}
        >
          <X size={14} aria-hidden="true" />
        </button>
      </div>
      <div className="month-popover__lines">{lines}</div>
    </div>,
    document.body,
  );
}
