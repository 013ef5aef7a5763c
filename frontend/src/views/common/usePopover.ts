import { useEffect, useLayoutEffect, useState, useRef, type CSSProperties, type RefObject } from 'react';
import { popoverPlace } from '../year/popoverPlace';

// Outside presses and Escape close the popover. The listeners start one tick
// after opening, so the press that opened it does not close it at once.
export function useDismiss(panel: RefObject<HTMLElement | null>, onClose: () => void, opener: string) {
  const closeRef = useRef(onClose);
  useLayoutEffect(() => {
    closeRef.current = onClose;
  });
  useEffect(() => {
    const onPress = (e: PointerEvent) => {
      const target = e.target as Element | null;
      if (panel.current?.contains(target)) return;
      // An opener toggles or switches the popover itself.
      if (target?.closest?.(opener)) return;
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
  }, [panel, opener]);
}

// Below the opener, or above it when there is no room below; kept inside the
// window, and moved along when the page scrolls or the window resizes.
export function usePlacement(anchor: HTMLElement, panel: RefObject<HTMLElement | null>): CSSProperties {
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
