import { describe, expect, it } from 'vitest';
import { menuPosition } from './menuPlacement';

const win = { width: 1280, height: 860 };
const height = 4 * 40 + 12;

describe('context menu placement', () => {
  it.each([
    ['in the open, at the pointer', { x: 300, y: 200 }, { left: 300, top: 200 }],
    [
      'near the bottom right corner, inside with 8 px',
      { x: 1275, y: 855 },
      { left: 1280 - 208, top: 860 - height - 8 },
    ],
    ['near the top left corner, 8 px in', { x: 2, y: 3 }, { left: 8, top: 8 }],
  ])('%s', (_name, pointer, expected) => {
    const at = menuPosition(pointer, 4, win);
    expect(at).toEqual(expected);
    expect(at.left + 200).toBeLessThanOrEqual(win.width - 8);
    expect(at.top + height).toBeLessThanOrEqual(win.height - 8);
  });

  it('keeps the top-left corner in view when the window is smaller than the menu', () => {
    expect(menuPosition({ x: 100, y: 100 }, 4, { width: 150, height: 120 })).toEqual({ left: 8, top: 8 });
  });
});
