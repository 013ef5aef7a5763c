import { addDays, instantOfWallTime, type CalendarDay } from '../common/zonedTime';

// Where a press and a release on the timeline's track fall, as minutes of the
// day, and how that becomes the range of a new meeting.

export interface TrackWindow {
  height: number; // track height in pixels
  hourStart: number;
  hourEnd: number;
}

export interface MinuteRange {
  start: number; // minutes since the day's midnight, on the wall clock
  end: number;
}

const STEP_MINUTES = 15;
// Less movement than this is a click: a one-hour meeting where it was pressed.
export const CLICK_SLOP_PX = 6;
const CLICK_MINUTES = 60;
const SHORTEST_DRAG_MINUTES = 15;
const DRAG_FALLBACK_MINUTES = 30;

// The minute of the day at a distance from the track's top, kept inside the
// track and rounded to the nearest quarter hour.
export function minuteAt(y: number, w: TrackWindow): number {
  const height = Math.max(1, w.height);
  const inside = Math.min(Math.max(y, 0), height - 1);
  const minutes = (inside / height) * (w.hourEnd - w.hourStart) * 60 + w.hourStart * 60;
  return Math.round(minutes / STEP_MINUTES) * STEP_MINUTES;
}

// The range a press at startY and a release at endY make, whichever way the
// pointer went.
export function dragRange(startY: number, endY: number, w: TrackWindow): MinuteRange {
  const start = minuteAt(Math.min(startY, endY), w);
  if (Math.abs(endY - startY) < CLICK_SLOP_PX) return { start, end: start + CLICK_MINUTES };
  const end = minuteAt(Math.max(startY, endY), w);
  return { start, end: end - start < SHORTEST_DRAG_MINUTES ? start + DRAG_FALLBACK_MINUTES : end };
}

// The instant a minute of the day stands for on the zone's clocks; minute
// 1440 is the next day's midnight.
export function instantOfMinute(day: CalendarDay, minute: number, timeZone: string): Date {
  const date = addDays(day, Math.floor(minute / 1440));
  const m = ((minute % 1440) + 1440) % 1440;
  return new Date(instantOfWallTime({ ...date, hour: Math.floor(m / 60), minute: m % 60 }, timeZone));
}

const pad2 = (n: number) => String(n).padStart(2, '0');

// "HH:MM" of a minute of the day; 1440 reads 24:00.
export function minuteText(minute: number): string {
  return `${pad2(Math.floor(minute / 60))}:${pad2(minute % 60)}`;
}
