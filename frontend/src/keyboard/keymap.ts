import type { ViewName } from '../bridge';

export type Command =
  | 'openSearch'
  | 'exportPdf'
  | 'dayBack'
  | 'dayForward'
  | 'weekBack'
  | 'weekForward'
  | 'fourMonthsBack'
  | 'fourMonthsForward'
  | 'openCursor';

export interface KeyContext {
  view: ViewName;
  // A dialog or menu of the page is open.
  overlayOpen: boolean;
}

// What the window-wide handler needs to know of a key event.
export interface KeyInput {
  key: string;
  ctrlKey: boolean;
  metaKey: boolean;
  altKey: boolean;
  defaultPrevented: boolean;
  target: EventTarget | null;
}

interface Binding {
  test: (e: KeyInput, c: KeyContext) => boolean;
  command: (c: KeyContext) => Command | null;
}

const withCtrl = (e: KeyInput, letter: string) =>
  (e.ctrlKey || e.metaKey) && !e.altKey && e.key.toLowerCase() === letter;
const plain = (e: KeyInput, key: string) => !e.ctrlKey && !e.metaKey && !e.altKey && e.key === key;
const navigable = (c: KeyContext) => c.view !== 'items';

// The arrows move the same way in Hebrew and English: right is back in time.
const bindings: Binding[] = [
  { test: (e) => withCtrl(e, 'k'), command: () => 'openSearch' },
  { test: (e, c) => withCtrl(e, 'p') && navigable(c), command: () => 'exportPdf' },
  { test: (e, c) => plain(e, 'ArrowRight') && navigable(c), command: () => 'dayBack' },
  { test: (e, c) => plain(e, 'ArrowLeft') && navigable(c), command: () => 'dayForward' },
  {
    test: (e, c) => plain(e, 'ArrowUp') && navigable(c),
    command: (c) => (c.view === 'year' ? 'fourMonthsBack' : 'weekBack'),
  },
  {
    test: (e, c) => plain(e, 'ArrowDown') && navigable(c),
    command: (c) => (c.view === 'year' ? 'fourMonthsForward' : 'weekForward'),
  },
  { test: (e, c) => plain(e, 'Enter') && navigable(c) && c.view !== 'day', command: () => 'openCursor' },
];

function isEditable(target: EventTarget | null): boolean {
  const el = target as HTMLElement | null;
  if (!el || typeof el.closest !== 'function') return false;
  const tag = el.tagName;
  return tag === 'INPUT' || tag === 'TEXTAREA' || tag === 'SELECT' || el.isContentEditable;
}

// A focused control takes its own keys: Enter on a Save button saves.
function isActivatable(target: EventTarget | null): boolean {
  const el = target as HTMLElement | null;
  if (!el || typeof el.closest !== 'function') return false;
  return el.closest('button, a[href], [role="button"], [role="menuitem"]') !== null;
}

function insideOverlay(target: EventTarget | null): boolean {
  const el = target as HTMLElement | null;
  if (!el || typeof el.closest !== 'function') return false;
  return el.closest('[role="dialog"], [role="menu"]') !== null;
}

// The command a key stands for, or null when the key is left to the page:
// typed into a field, already handled, pressed while a dialog or menu is open,
// or Enter on a focused button or link.
export function commandFor(e: KeyInput, c: KeyContext): Command | null {
  if (e.defaultPrevented || isEditable(e.target)) return null;
  if (c.overlayOpen || insideOverlay(e.target)) return null;
  for (const b of bindings) {
    if (!b.test(e, c)) continue;
    if (e.key === 'Enter' && isActivatable(e.target)) return null;
    return b.command(c);
  }
  return null;
}
