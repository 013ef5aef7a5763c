import {
  addDays,
  instantOfWallTime,
  parseTimestamp,
  wallTimeOf,
  type CalendarDay,
  type WallTime,
} from '../views/common/zonedTime';

// The editors' date-and-time inputs hold wall times in the chosen city's zone,
// the same zone the page draws meetings in, so a meeting typed as 10:00 is
// drawn at 10:00 whatever zone the computer is set to.

const pad = (n: number, width = 2) => String(n).padStart(width, '0');

// The input's own value form: year-month-day "T" hours:minutes.
export function inputValueOf(w: WallTime): string {
  return `${pad(w.year, 4)}-${pad(w.month)}-${pad(w.day)}T${pad(w.hour)}:${pad(w.minute)}`;
}

const INPUT_VALUE = /^(\d{4,})-(\d{2})-(\d{2})T(\d{2}):(\d{2})(?::\d{2}(?:\.\d+)?)?$/;

export function wallTimeOfInput(value: string): WallTime | null {
  const m = INPUT_VALUE.exec(value);
  if (!m) return null;
  const [year, month, day, hour, minute] = m.slice(1).map(Number);
  if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59) return null;
  return { year, month, day, hour, minute };
}

// A Date's text, or '' beyond the years a Date can hold (toISOString throws there).
const isoOf = (ms: number) => (Number.isFinite(ms) && Math.abs(ms) <= 8.64e15 ? new Date(ms).toISOString() : '');

// The UTC timestamp with milliseconds that the backend stores, or '' when the
// value is no date and time.
export function utcStampOfInput(value: string, timeZone: string): string {
  const w = wallTimeOfInput(value);
  if (!w) return '';
  const ms = instantOfWallTime(w, timeZone);
  return isoOf(ms);
}

// A stored timestamp as an input value in the zone; '' when it does not parse.
export function inputValueOfStamp(stamp: string | null | undefined, timeZone: string): string {
  const ms = parseTimestamp(stamp);
  return Number.isNaN(ms) ? '' : inputValueOf(wallTimeOf(ms, timeZone));
}

export function inputValueOfInstant(ms: number, timeZone: string): string {
  return inputValueOf(wallTimeOf(ms, timeZone));
}

// The calendar day a stored timestamp falls on in the zone, or null.
export function dayOfStamp(stamp: string | null | undefined, timeZone: string): CalendarDay | null {
  const ms = parseTimestamp(stamp);
  if (Number.isNaN(ms)) return null;
  const { year, month, day } = wallTimeOf(ms, timeZone);
  return { year, month, day };
}

// The same wall clock n days later in the zone, as a stored timestamp; '' when
// the stamp does not parse. Across a clock change the interval is 23 or 25 hours.
export function shiftStampDays(stamp: string, n: number, timeZone: string): string {
  const ms = parseTimestamp(stamp);
  if (Number.isNaN(ms)) return '';
  const w = wallTimeOf(ms, timeZone);
  const moved = { ...w, ...addDays(w, n) };
  return isoOf(instantOfWallTime(moved, timeZone));
}

// A new meeting's proposed hour: this hour of the city's clock on the given
// day, 09:00 before 08:00; it lasts one hour of wall time, so 23:00 ends at
// 00:00 of the next day.
export function proposedMeetingTimes(day: CalendarDay, hourNow: number): { startAt: string; endAt: string } {
  const hour = hourNow < 8 ? 9 : hourNow;
  const start = { ...day, hour, minute: 0 };
  const end = hour === 23 ? { ...addDays(day, 1), hour: 0, minute: 0 } : { ...day, hour: hour + 1, minute: 0 };
  return { startAt: inputValueOf(start), endAt: inputValueOf(end) };
}
