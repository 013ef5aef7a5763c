import { useLayoutEffect, useState, type RefObject } from 'react';
import { columnsForWidth } from './yearGrid';

// The number of columns the year grid shows, from the width of its element,
// measured before the first paint and again whenever the element resizes.
export function useGridColumns(ref: RefObject<HTMLElement | null>): number {
  const [columns, setColumns] = useState(4);
  useLayoutEffect(() => {
    const el = ref.current;
    if (!el) return;
    const measure = () => {
      // An element that is not laid out (a test page, a hidden tab) keeps four.
      if (el.clientWidth > 0) setColumns(columnsForWidth(el.clientWidth));
    };
    measure();
    if (typeof ResizeObserver === 'undefined') return;
    const observer = new ResizeObserver(measure);
    observer.observe(el);
    return () => observer.disconnect();
  }, [ref]);
  return columns;
}
