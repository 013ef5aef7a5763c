import { useEffect, useLayoutEffect, useRef, type KeyboardEvent, type ReactNode } from 'react';
import { CalendarDays, Copy, Pencil, Trash2 } from 'lucide-react';
import type { ContextMenuState } from '../state/types';
import type { MenuAction } from './editingActions';
import { menuPosition } from './menuPlacement';
import './editors.css';

type T = (key: string) => string;

export interface ContextMenuProps {
  menu: ContextMenuState;
  t: T;
  onAction(action: MenuAction): void;
  onClose(): void;
}

const items: { action: MenuAction; icon: ReactNode; label: (kind: ContextMenuState['kind']) => string }[] = [
  { action: 'edit', icon: <Pencil size={15} />, label: (k) => (k === 'note' ? 'Edit note' : 'Edit meeting') },
  { action: 'day', icon: <CalendarDays size={15} />, label: () => 'Go to day' },
  { action: 'duplicate', icon: <Copy size={15} />, label: () => 'Duplicate' },
  { action: 'delete', icon: <Trash2 size={15} />, label: () => 'Delete' },
];

// The four actions of a note or meeting, at the pointer. It closes on a press
// outside it, on Escape, on any scrolling (it would float away from its item)
// and after an action; Escape and an action give the focus back.
export function ContextMenu({ menu, t, onAction, onClose }: ContextMenuProps) {
  const ref = useRef<HTMLDivElement>(null);
  const closeRef = useRef(onClose);
  useLayoutEffect(() => {
    closeRef.current = onClose;
  });

  useEffect(() => {
    if (!menu.open) return;
    const previous = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    ref.current?.querySelector<HTMLElement>('[role="menuitem"]')?.focus();
    const onPress = (e: PointerEvent) => {
      if (!ref.current?.contains(e.target as Node)) closeRef.current();
    };
    const onKey = (e: globalThis.KeyboardEvent) => {
      if (e.key === 'Escape') closeRef.current();
    };
    const onScroll = () => closeRef.current();
    // Escape counts at once: a key pressed as soon as the menu shows must not
    // be lost. The press and scroll listeners wait one tick, so the press that
    // opened the menu does not close it.
    document.addEventListener('keydown', onKey, true);
    const timer = window.setTimeout(() => {
      document.addEventListener('pointerdown', onPress, true);
      window.addEventListener('scroll', onScroll, true);
    }, 0);
    return () => {
      window.clearTimeout(timer);
      document.removeEventListener('pointerdown', onPress, true);
      document.removeEventListener('keydown', onKey, true);
      window.removeEventListener('scroll', onScroll, true);
      const focusIsLost = !document.activeElement || document.activeElement === document.body;
      if (previous?.isConnected && focusIsLost) previous.focus();
    };
  }, [menu.open, menu.item, menu.x, menu.y]);

  if (!menu.open || !menu.item) return null;
  const { left, top } = menuPosition({ x: menu.x, y: menu.y }, items.length, {
    width: window.innerWidth,
    height: window.innerHeight,
  });

  // Arrows move among the items, wrapping; Tab leaves the menu.
  const onKeyDown = (e: KeyboardEvent<HTMLDivElement>) => {
    const all = Array.from(ref.current?.querySelectorAll<HTMLElement>('[role="menuitem"]') ?? []);
    const at = all.indexOf(document.activeElement as HTMLElement);
    const go = (i: number) => all[(i + all.length) % all.length]?.focus();
    switch (e.key) {
      case 'ArrowDown':
        go(at + 1);
        break;
      case 'ArrowUp':
        go(at - 1);
        break;
      case 'Home':
        go(0);
        break;
      case 'End':
        go(all.length - 1);
        break;
      case 'Tab':
        onClose();
        return;
      default:
        return;
    }
    e.preventDefault();
    e.stopPropagation();
  };

  return (
    <div
      ref={ref}
      role="menu"
      aria-label={menu.item.title || undefined}
      className="context-menu fixed z-80 min-w-[11.5rem] max-w-[200px] rounded-xl border border-border bg-panel p-[5px] text-text shadow-2xl"
      style={{ left, top }}
      onKeyDown={onKeyDown}
      onContextMenu={(e) => e.preventDefault()}
    >
      {items.map(({ action, icon, label }) => (
        <button
          key={action}
          type="button"
          role="menuitem"
          tabIndex={-1}
          data-action={action}
          className={`flex h-10 w-full items-center gap-2.5 rounded-lg px-3 text-start text-sm outline-none hover:bg-track focus-visible:bg-track ${action === 'delete' ? 'context-menu__delete' : ''}`}
          onClick={() => onAction(action)}
        >
          <span aria-hidden="true" className="shrink-0">
            {icon}
          </span>
          {t(label(menu.kind))}
        </button>
      ))}
    </div>
  );
}
