import type { KeyboardEvent, MouseEvent } from 'react';

// A right click on a note, bar or row asks the shell for the item's menu; the
// page's own menu replaces the browser's.
export function onRightClick<T>(item: T, handler: (item: T, event: MouseEvent) => void) {
  return (event: MouseEvent) => {
    event.preventDefault();
    event.stopPropagation();
    handler(item, event);
  };
}

// Enter or Space on a focused item does what a right click does, as on any
// button (Space without scrolling the page). Rather than a second callback,
// the item gets a real contextmenu event at its start corner, so the shell's
// one handler serves both and places its menu beside the item.
export function openMenuOnKey(event: KeyboardEvent<HTMLElement>) {
  if ((event.key !== 'Enter' && event.key !== ' ') || event.target !== event.currentTarget) return;
  event.preventDefault();
  const el = event.currentTarget;
  const box = el.getBoundingClientRect();
  const rtl = getComputedStyle(el).direction === 'rtl';
  el.dispatchEvent(
    new MouseEvent('contextmenu', {
      bubbles: true,
      cancelable: true,
      button: 2,
      clientX: rtl ? box.right - 12 : box.left + 12,
      clientY: box.top + Math.min(box.height, 24),
    }),
  );
}
