import { meetingPalette, type Meeting } from '../../bridge';

// The seven colours the backend gives a meeting saved without one, generated
// from its own table.
export const MEETING_PALETTE = meetingPalette;

// The colours the backend takes for a meeting: CSS hex colours, as the
// palette's are.
const HEX_COLOR = /^#(?:[0-9a-f]{3,4}|[0-9a-f]{6}|[0-9a-f]{8})$/i;

// A meeting's drawn colour: its own, else a palette colour picked by id so the
// same meeting keeps its colour between views. A row stored before colours
// were checked may hold any text, and a style property set from it could
// load an address (url(...)): only a hex colour is drawn as it is.
export function meetingColor(meeting: Partial<Pick<Meeting, 'id' | 'color'>>): string {
  if (meeting.color && HEX_COLOR.test(meeting.color)) return meeting.color;
  const id = Math.trunc(meeting.id ?? 0) || 0;
  const n = MEETING_PALETTE.length;
  return MEETING_PALETTE[((id % n) + n) % n];
}
