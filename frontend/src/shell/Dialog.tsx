import { useEffect, useId, useLayoutEffect, useRef, type KeyboardEvent, type ReactNode, type RefObject } from 'react';
import { createPortal } from 'react-dom';
import { X } from 'lucide-react';
import { buttonClass } from './buttons';

export interface DialogProps {
  title: ReactNode;
  /** Id for the heading; generated when absent. */
  titleId?: string;
  icon?: ReactNode;
  subtitle?: ReactNode;
  /** Controls shown in the heading's place (a search field); the heading then only names the dialog. */
  head?: ReactNode;
  /** Classes of the row holding the heading (or head) and the cross. */
  headClassName?: string;
  onClose(): void;
  /** Translated "Close": the cross button's tooltip and accessible name. */
  closeLabel: string;
  /** Buttons at the bottom, aligned to the end side. */
  footer?: ReactNode;
  /** Extra classes on the panel; a width class here replaces the default width. */
  className?: string;
  bodyClassName?: string;
  /** What gets focus on opening; the panel itself when absent. */
  initialFocus?: RefObject<HTMLElement | null>;
  children?: ReactNode;
}

const focusable =
  'a[href], button:not([disabled]), input:not([disabled]), select:not([disabled]), textarea:not([disabled]), [tabindex]:not([tabindex="-1"]), [contenteditable="true"]';

function tabStops(root: HTMLElement): HTMLElement[] {
  return Array.from(root.querySelectorAll<HTMLElement>(focusable)).filter(
    (el) => !el.closest('[hidden], [inert], [aria-hidden="true"]'),
  );
}

// The default width sits inside :where() so that it has no specificity and a
// caller's own width class wins regardless of stylesheet order.
const panelLook =
  '[:where(&)]:w-[min(36rem,100%)] max-h-[90vh] overflow-auto rounded-2xl border border-border bg-panel p-5 text-text shadow-2xl outline-none';

// The shared modal look: a dimmed full-window backdrop centring one panel.
// Rendered into <body> so no stacking context of the opener can cover it.
export function Dialog({
  title,
  titleId,
  icon,
  subtitle,
  head,
  headClassName,
  onClose,
  closeLabel,
  footer,
  className,
  bodyClassName,
  initialFocus,
  children,
}: DialogProps) {
  const generatedId = useId();
  const headingId = titleId ?? `${generatedId}-title`;
  const panelRef = useRef<HTMLDivElement>(null);
  // A drag that starts inside and ends on the backdrop (selecting text) must not close.
  const pressInside = useRef(false);

  const closeRef = useRef(onClose);
  useLayoutEffect(() => {
    closeRef.current = onClose;
  });

  useEffect(() => {
    const previous = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    (initialFocus?.current ?? panelRef.current)?.focus();
    return () => {
      if (previous?.isConnected) previous.focus();
    };
    // Once per opening: a new initialFocus object on a later render must not steal focus.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  const onKeyDown = (e: KeyboardEvent<HTMLDivElement>) => {
    if (e.key === 'Escape') {
      e.stopPropagation();
      e.preventDefault();
      closeRef.current();
      return;
    }
    if (e.key !== 'Tab' || !panelRef.current) return;
    const stops = tabStops(panelRef.current);
    if (stops.length === 0) {
      e.preventDefault();
      panelRef.current.focus();
      return;
    }
    const first = stops[0];
    const last = stops[stops.length - 1];
    const active = document.activeElement;
    if (e.shiftKey && (active === first || active === panelRef.current)) {
      e.preventDefault();
      last.focus();
    } else if (!e.shiftKey && active === last) {
      e.preventDefault();
      first.focus();
    }
  };

  return createPortal(
    <div
      className="fixed inset-0 z-60 flex items-center justify-center bg-[#0000008c] p-4"
      onMouseDown={(e) => {
        pressInside.current = e.target !== e.currentTarget;
      }}
      onClick={(e) => {
        if (e.target === e.currentTarget && !pressInside.current) closeRef.current();
        pressInside.current = false;
      }}
    >
      <div
        ref={panelRef}
        role="dialog"
        aria-modal="true"
        aria-labelledby={headingId}
        tabIndex={-1}
        className={className ? `${panelLook} ${className}` : panelLook}
        onClick={(e) => e.stopPropagation()}
        onKeyDown={onKeyDown}
      >
        <div className={headClassName ?? 'mb-4 flex items-start gap-3'}>
          {icon && <span className="mt-0.5 shrink-0 text-accent">{icon}</span>}
          <div className="min-w-0 flex-1">
            <h2 id={headingId} className={head ? 'sr-only' : 'text-lg font-semibold leading-snug'}>
              {title}
            </h2>
            {head}
            {subtitle && <div className="mt-0.5 text-sm text-muted">{subtitle}</div>}
          </div>
          <button
            type="button"
            className={buttonClass('icon', headClassName ? undefined : '-me-1 -mt-1')}
            title={closeLabel}
            aria-label={closeLabel}
            onClick={() => closeRef.current()}
          >
            <X size={18} aria-hidden="true" />
          </button>
        </div>
        <div className={bodyClassName}>{children}</div>
        {footer && <div className="mt-5 flex flex-wrap items-center justify-end gap-2">{footer}</div>}
      </div>
    </div>,
    document.body,
  );
}
