import type { CSSProperties, KeyboardEvent, MouseEvent, ReactNode } from 'react';

export interface ItemRowProps {
  kind: 'note' | 'meeting';
  label: string;
  // The item's own colour for the row's edge and tint, where it has one.
  color?: string;
  onOpen(): void;
  onMenu?(event: MouseEvent): void;
  // Controls beside the row's body, such as the note's "go" button.
  aside?: ReactNode;
  children: ReactNode;
}

// One note or meeting. The body is the row's button; any other control sits
// beside it, so no control is nested in another. A right click asks for the
// item's menu.
export function ItemRow({ kind, label, color, onOpen, onMenu, aside, children }: ItemRowProps) {
  const onKeyDown = (e: KeyboardEvent<HTMLElement>) => {
    if ((e.key !== 'Enter' && e.key !== ' ') || e.target !== e.currentTarget) return;
    e.preventDefault();
    onOpen();
  };
  const onContextMenu = onMenu
    ? (e: MouseEvent) => {
        e.preventDefault();
        e.stopPropagation();
        onMenu(e);
      }
    : undefined;
  return (
    <li
      className={`items-row items-row--${kind}`}
      style={color ? ({ '--row-color': color } as CSSProperties) : undefined}
      onContextMenu={onContextMenu}
    >
      <div
        className="items-row__main"
        role="button"
        tabIndex={0}
        aria-label={label}
        onClick={onOpen}
        onKeyDown={onKeyDown}
      >
        {children}
      </div>
      {aside}
    </li>
  );
}
