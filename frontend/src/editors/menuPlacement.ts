// The context menu at the pointer, moved so that all of it stays in the
// window with a margin. Its size is fixed by its rows, so it is known before
// it is drawn and the menu never jumps.
export const MENU_ITEM_HEIGHT = 40;
// Padding and border together, top and bottom (ContextMenu draws it so).
export const MENU_PADDING = 12;
export const MENU_MARGIN = 8;
export const MENU_MAX_WIDTH = 200;

export function menuPosition(
  pointer: { x: number; y: number },
  items: number,
  window: { width: number; height: number },
): { left: number; top: number } {
  const height = items * MENU_ITEM_HEIGHT + MENU_PADDING;
  const clamp = (v: number, lo: number, hi: number) => Math.max(lo, Math.min(v, hi));
  return {
    left: clamp(pointer.x, MENU_MARGIN, window.width - MENU_MAX_WIDTH - MENU_MARGIN),
    top: clamp(pointer.y, MENU_MARGIN, window.height - height - MENU_MARGIN),
  };
}
