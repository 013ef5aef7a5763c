import { meetingPalette, type Meeting } from '../../bridge';

// The seven colours the backend gives a meeting saved without one, generated
// from its own table.
export const MEETING_PALETTE = meetingPalette;

// The editor only offers hex colours; anything else (a word, a typo, a script
// written through the bound methods) would draw white text on nothing.
const HEX_COLOR = /^#(?:[0-9a-f]{3}|[0-9a-f]{6})$/i;

// A meeting's drawn colour: its own when it is one, else a palette colour
// picked by id so the same meeting keeps its colour between views.
export function meetingColor(meeting: Partial<Pick<Meeting, 'id' | 'color'>>): string {
  if (meeting.color && HEX_COLOR.test(meeting.color.trim())) return meeting.color.trim();
  const id = Math.trunc(meeting.id ?? 0) || 0;
  const n = MEETING_PALETTE.length;
  return MEETING_PALETTE[((id % n) + n) % n];
}
