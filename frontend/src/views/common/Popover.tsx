import { useEffect, useId, useRef, type ReactNode } from 'react';
import { createPortal } from 'react-dom';
import { X } from 'lucide-react';
import { buttonClass } from '../../shell/buttons';
import { useDismiss, usePlacement } from './usePopover';

export interface PopoverProps {
  anchor: HTMLElement; // the control that opened it
  // Presses on an element matching this leave the popover to its opener's own toggle.
  opener: string;
  // The class of the panel; its head and title take `${look}__head` and `${look}__title`.
  look: string;
  className?: string;
  testId?: string;
  icon?: ReactNode;
  title: ReactNode;
  closeLabel: string;
  onClose(): void;
  children: ReactNode;
}

// A small dialog beside its opener, named by its heading: it takes the focus,
// and Escape and its close button give the focus back to the opener (an
// outside press leaves it where the press put it).
export function Popover({
  anchor,
  opener,
  look,
  className,
  testId,
  icon,
  title,
  closeLabel,
  onClose,
  children,
}: PopoverProps) {
  const headingId = useId();
  const panelRef = useRef<HTMLDivElement>(null);
  const closeToOpener = () => {
    onClose();
    if (anchor.isConnected) anchor.focus();
  };
  useDismiss(panelRef, closeToOpener, opener);
  const style = usePlacement(anchor, panelRef);
  useEffect(() => {
    panelRef.current?.focus({ preventScroll: true });
  }, []);

  return createPortal(
    <div
      ref={panelRef}
      role="dialog"
      aria-labelledby={headingId}
      className={className ? `${look} ${className}` : look}
      style={style}
      data-testid={testId}
      tabIndex={-1}
      // Nothing inside reaches the view. Escape is answered here, since the
      // document no longer hears a key stopped inside.
      onClick={(e) => e.stopPropagation()}
      onKeyDown={(e) => {
        e.stopPropagation();
        if (e.key === 'Escape') closeToOpener();
      }}
    >
      <div className={`${look}__head`}>
        {icon}
        <h3 id={headingId} className={`${look}__title`}>
          {title}
        </h3>
        <button
          type="button"
          className={buttonClass('icon', 'size-6')}
          title={closeLabel}
          aria-label={closeLabel}
          onClick={closeToOpener}
        >
          <X size={14} aria-hidden="true" />
        </button>
      </div>
      {children}
    </div>,
    document.body,
  );
}
