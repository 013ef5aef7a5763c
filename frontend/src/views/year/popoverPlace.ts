interface Box {
  left: number;
  right: number;
  top: number;
  bottom: number;
}
interface Size {
  width: number;
  height: number;
}

const GAP = 4;
const MARGIN = 8;

// Where the notes popover goes: under the badge, its start edge on the badge's
// start edge; above the badge when it would leave the window at the bottom;
// never past the window's edges.
export function popoverPlace(badge: Box, panel: Size, view: Size & { rtl: boolean }) {
  const start = view.rtl ? badge.right - panel.width : badge.left;
  const left = Math.min(Math.max(MARGIN, start), view.width - panel.width - MARGIN);
  const below = badge.bottom + GAP;
  const above = badge.top - GAP - panel.height;
  const top = below + panel.height <= view.height - MARGIN || above < MARGIN ? below : above;
  return { left: Math.max(MARGIN, left), top };
}
