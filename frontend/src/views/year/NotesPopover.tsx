import {
  useEffect,
  useId,
  useLayoutEffect,
  useRef,
  useState,
  type CSSProperties,
  type MouseEvent,
  type RefObject,
} from 'react';
import { createPortal } from 'react-dom';
import { StickyNote, X } from 'lucide-react';
import type { Note } from '../../bridge';
import { buttonClass } from '../../shell/buttons';
import { noteDateText } from '../common/noteDate';
import { popoverPlace } from './popoverPlace';

export interface NotesPopoverProps {
  anchor: HTMLElement; // the notes badge that opened it
  monthName: string;
  notes: Note[];
  t(key: string): string;
  onClose(): void;
  onOpenNoteDay(note: Note): void;
  onEditNote(note: Note, event: MouseEvent): void;
}

// Outside presses and Escape close the popover. The listeners start one tick
// after opening, so the press that opened it does not close it at once.
function useDismiss(panel: RefObject<HTMLElement | null>, onClose: () => void) {
  const closeRef = useRef(onClose);
  useLayoutEffect(() => {
    closeRef.current = onClose;
  });
  useEffect(() => {
    const onPress = (e: PointerEvent) => {
      const target = e.target as Element | null;
      if (panel.current?.contains(target)) return;
      // A badge toggles or switches the popover itself.
      if (target?.closest?.('[data-notes-badge]')) return;
      closeRef.current();
    };
    const onKey = (e: KeyboardEvent) => {
      if (e.key === 'Escape') closeRef.current();
    };
    const timer = setTimeout(() => {
      document.addEventListener('pointerdown', onPress);
      document.addEventListener('keydown', onKey);
    }, 0);
    return () => {
      clearTimeout(timer);
      document.removeEventListener('pointerdown', onPress);
      document.removeEventListener('keydown', onKey);
    };
  }, [panel]);
}

// Below the badge, or above it when there is no room below; kept inside the
// window, and moved along when the page scrolls or the window resizes.
function usePlacement(anchor: HTMLElement, panel: RefObject<HTMLElement | null>): CSSProperties {
  const [style, setStyle] = useState<CSSProperties>({ visibility: 'hidden' });
  useLayoutEffect(() => {
    const place = () => {
      if (!panel.current) return;
      const size = panel.current.getBoundingClientRect();
      const spot = popoverPlace(anchor.getBoundingClientRect(), size, {
        width: window.innerWidth,
        height: window.innerHeight,
        rtl: getComputedStyle(anchor).direction === 'rtl',
      });
      setStyle({ left: spot.left, top: spot.top });
    };
    place();
    window.addEventListener('resize', place);
    window.addEventListener('scroll', place, true);
    return () => {
      window.removeEventListener('resize', place);
      window.removeEventListener('scroll', place, true);
    };
  }, [anchor, panel]);
  return style;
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
  useDismiss(panelRef, closeToBadge);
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
