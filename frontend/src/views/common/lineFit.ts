import { useLayoutEffect, useState } from 'react';

// How the lines of a cell share its room: all of them when they fit, else as
// many as fit with one line kept for the "+N" that counts the rest (and any
// left out before, such as holidays past the cell's limit).
export function fitLines(count: number, capacity: number, leftOut = 0): { shown: number; more: number } {
  if (leftOut === 0 && count <= capacity) return { shown: count, more: 0 };
  const shown = Math.max(0, Math.min(count, Math.floor(capacity) - 1));
  return { shown, more: count - shown + leftOut };
}

// Whole lines of `pitchRem` (line height plus the gap, in rem) that the box
// holds, following its size; unbounded until it has been measured, so a
// layout-less document shows every line. The box is given as an element (a
// callback ref's), since a cell may draw it only after its first render.
export function useLineCapacity(el: HTMLElement | null, pitchRem: number, gapPx: number): number {
  const [capacity, setCapacity] = useState(Number.POSITIVE_INFINITY);
  useLayoutEffect(() => {
    if (!el || typeof ResizeObserver === 'undefined') return;
    const measure = () => {
      const rem = parseFloat(getComputedStyle(document.documentElement).fontSize) || 16;
      const pitch = pitchRem * rem + gapPx;
      // The last line needs no gap after it.
      setCapacity(Math.max(0, Math.floor((el.clientHeight + gapPx + 0.5) / pitch)));
    };
    measure();
    const observer = new ResizeObserver(measure);
    observer.observe(el);
    return () => observer.disconnect();
  }, [el, pitchRem, gapPx]);
  return capacity;
}
