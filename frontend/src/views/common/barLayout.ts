import type { GregorianDate, Meeting } from '../../bridge';
import { meetingColor } from './palette';
import { addDays, instantOfWallTime, parseTimestamp, startOfDay, wallClockText } from './zonedTime';

// A meeting placed on one day: its own fields plus where and how it is drawn.
export interface Bar extends Meeting {
  top: number; // percent of the day window from its start
  height: number; // percent of the day window
  labelStart: string; // HH:MM
  labelEnd: string; // HH:MM
  continuesBefore: boolean;
  continuesAfter: boolean;
  color: string;
}

export interface BarLayoutOptions {
  timeZone: string; // IANA name of the city's zone; all wall times are read there
  hourStart?: number;
  hourEnd?: number;
}

// Below this a bar would be too thin to see or hit.
const MIN_HEIGHT_PERCENT = 1.8;
const MINUTE_MS = 60_000;

function isDate(date: GregorianDate | null | undefined): date is GregorianDate {
  return !!date && date.year !== 0 && date.month >= 1 && date.month <= 12 && date.day >= 1;
}

// The meetings that show on one calendar date, in list order. The day runs
// from midnight to the next midnight on the zone's clocks, so it may be 23 or
// 25 hours long; the window [hourStart:00, hourEnd:00) is cut from that day.
export function layoutBars(
  meetings: readonly Meeting[] | null | undefined,
  date: GregorianDate | null | undefined,
  opts: BarLayoutOptions,
): Bar[] {
  if (!isDate(date) || !meetings?.length) return [];
  const { timeZone, hourStart = 0, hourEnd = 24 } = opts;

  const dayStart = startOfDay(date, timeZone);
  const dayEnd = startOfDay(addDays(date, 1), timeZone);
  const at = (hour: number) => instantOfWallTime({ ...date, hour, minute: 0 }, timeZone);
  const winStart = hourStart <= 0 ? dayStart : at(hourStart);
  const winEnd = hourEnd >= 24 ? dayEnd : at(hourEnd);
  const winLength = Math.max(1, winEnd - winStart);

  const bars: Bar[] = [];
  for (const m of meetings) {
    const start = parseTimestamp(m.startAt);
    const end = parseTimestamp(m.endAt);
    if (Number.isNaN(start) || Number.isNaN(end)) continue;
    if (end <= dayStart || start >= dayEnd) continue;

    const clippedStart = Math.max(start, winStart);
    const clippedEnd = Math.min(end, winEnd);
    if (clippedEnd <= clippedStart) continue;

    const continuesAfter = end > dayEnd;
    bars.push({
      ...m,
      top: ((clippedStart - winStart) / winLength) * 100,
      height: Math.max(MIN_HEIGHT_PERCENT, ((clippedEnd - clippedStart) / winLength) * 100),
      labelStart: wallClockText(Math.max(start, dayStart), timeZone),
      // A meeting running past midnight reads "…–23:59" here and continues
      // from 00:00 on the next day.
      labelEnd: wallClockText(continuesAfter ? dayEnd - MINUTE_MS : end, timeZone),
      continuesBefore: start < dayStart,
      continuesAfter,
      color: meetingColor(m),
    });
  }
  return bars;
}
