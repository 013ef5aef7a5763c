import type { ReactNode } from 'react';
import { Popover } from '../common/Popover';

export interface DayPopoverProps {
  anchor: HTMLElement; // the "+N" that opened it
  title: string;
  lines: ReactNode[]; // every line of the day, as the cell draws them
  t(key: string): string;
  onClose(): void;
}

// The whole of a crowded day beside its "+N": the same lines as the cell, none
// left out, each item with its menu.
export function DayPopover({ anchor, title, lines, t, onClose }: DayPopoverProps) {
  return (
    <Popover
      anchor={anchor}
      opener=".month-more"
      look="month-popover"
      className="month-view"
      title={<span dir="rtl">{title}</span>}
      closeLabel={t('Close')}
      onClose={onClose}
    >
      <div className="month-popover__lines">{lines}</div>
    </Popover>
  );
}
