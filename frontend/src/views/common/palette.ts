import { meetingPalette, type Meeting } from '../../bridge';

// The seven colours the backend gives a meeting saved without one, generated
// from its own table.
export const MEETING_PALETTE = meetingPalette;

// A meeting's drawn colour: its own, else a palette colour picked by id so the
// same meeting keeps its colour between views.
export function meetingColor(meeting: Partial<Pick<Meeting, 'id' | 'color'>>): string {
  if (meeting.color) return meeting.color;
  const id = Math.trunc(meeting.id ?? 0) || 0;
  const n = MEETING_PALETTE.length;
  return MEETING_PALETTE[((id % n) + n) % n];
}
