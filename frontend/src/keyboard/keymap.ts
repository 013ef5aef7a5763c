import type { ViewName } from '../bridge';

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

// The page's actions a key can run.
export interface KeyActions {
  openSearch(keep: boolean): void;
  exportPdf(): Promise<void>;
  shiftDays(n: number): Promise<void>;
  stepMonth(n: number): Promise<void>;
  openCursor(): Promise<void>;
  quit(): Promise<void>;
}

// One keyboard command: the keys it answers to and what it does.
export interface KeyCommand {
  name: string;
  matches(e: KeyInput, c: KeyContext): boolean;
  run(actions: KeyActions): void;
  // Also while typing or with a dialog or menu open.
  everywhere?: boolean;
}

const withCtrl = (e: KeyInput, letter: string) =>
  (e.ctrlKey || e.metaKey) && !e.altKey && e.key.toLowerCase() === letter;
const plain = (e: KeyInput, key: string) => !e.ctrlKey && !e.metaKey && !e.altKey && e.key === key;
const navigable = (c: KeyContext) => c.view !== 'items';
const inYear = (c: KeyContext) => c.view === 'year';

// The arrows move the same way in Hebrew and English: right is back in time.
// Up and down are a week, or a row of four months in the year view.
const commands: KeyCommand[] = [
  { name: 'quit', matches: (e) => withCtrl(e, 'q'), run: (a) => void a.quit(), everywhere: true },
  { name: 'openSearch', matches: (e) => withCtrl(e, 'k'), run: (a) => a.openSearch(true) },
  { name: 'exportPdf', matches: (e, c) => withCtrl(e, 'p') && navigable(c), run: (a) => void a.exportPdf() },
  { name: 'dayBack', matches: (e, c) => plain(e, 'ArrowRight') && navigable(c), run: (a) => void a.shiftDays(-1) },
  { name: 'dayForward', matches: (e, c) => plain(e, 'ArrowLeft') && navigable(c), run: (a) => void a.shiftDays(1) },
  {
    name: 'weekBack',
    matches: (e, c) => plain(e, 'ArrowUp') && navigable(c) && !inYear(c),
    run: (a) => void a.shiftDays(-7),
  },
  {
    name: 'weekForward',
    matches: (e, c) => plain(e, 'ArrowDown') && navigable(c) && !inYear(c),
    run: (a) => void a.shiftDays(7),
  },
  { name: 'fourMonthsBack', matches: (e, c) => plain(e, 'ArrowUp') && inYear(c), run: (a) => void a.stepMonth(-4) },
  { name: 'fourMonthsForward', matches: (e, c) => plain(e, 'ArrowDown') && inYear(c), run: (a) => void a.stepMonth(4) },
  {
    name: 'openCursor',
    matches: (e, c) => plain(e, 'Enter') && navigable(c) && c.view !== 'day',
    run: (a) => void a.openCursor(),
  },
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
// or Enter on a focused button or link. Quit is taken everywhere.
export function commandFor(e: KeyInput, c: KeyContext): KeyCommand | null {
  if (e.defaultPrevented) return null;
  const anywhere = commands.find((k) => k.everywhere && k.matches(e, c));
  if (anywhere) return anywhere;
  if (isEditable(e.target)) return null;
  if (c.overlayOpen || insideOverlay(e.target)) return null;
  const command = commands.find((k) => k.matches(e, c));
  if (!command || (e.key === 'Enter' && isActivatable(e.target))) return null;
  return command;
}
