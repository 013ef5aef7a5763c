import type { Meeting } from '../../bridge';

// The same seven colours the backend gives a meeting saved without one.
export const MEETING_PALETTE = [
  '#3b82f6',
  '#6366f1',
  '#0ea5e9',
  '#14b8a6',
  '#f59e0b',
  '#f43f5e',
  '#a855f7',
] as const;

// A meeting's drawn colour: its own, else a palette colour picked by id so the
// same meeting keeps its colour between views.
export function meetingColor(meeting: Partial<Pick<Meeting, 'id' | 'color'>>): string {
  if (meeting.color) return meeting.color;
  const id = Math.trunc(meeting.id ?? 0) || 0;
  const n = MEETING_PALETTE.length;
  return MEETING_PALETTE[((id % n) + n) % n];
}
