import type { GregorianDate, Meeting } from '../../bridge';
import { layoutBars, type Bar } from '../common/barLayout';
import { instantOfWallTime, parseTimestamp } from '../common/zonedTime';

export interface TimelineItems {
  drawn: Bar[]; // placed on the track's window
  earlier: Bar[]; // on this day but over before the window opens
  later: Bar[]; // on this day but starting after the window closes
}

export interface TimelineWindow {
  timeZone: string;
  hourStart: number;
  hourEnd: number;
}

// The day's meetings split by the track's window. The track only shows its
// hours, so a meeting wholly outside them is listed beside it instead of
// silently missing; its labels are those of the whole day.
export function timelineItems(
  meetings: readonly Meeting[] | null | undefined,
  date: GregorianDate,
  w: TimelineWindow,
): TimelineItems {
  const drawn = layoutBars(meetings, date, w);
  const shown = new Set(drawn.map((b) => b.id));
  const windowStart = instantOfWallTime({ ...date, hour: w.hourStart, minute: 0 }, w.timeZone);
  const items: TimelineItems = { drawn, earlier: [], later: [] };
  for (const bar of layoutBars(meetings, date, { timeZone: w.timeZone })) {
    if (shown.has(bar.id)) continue;
    (parseTimestamp(bar.endAt) <= windowStart ? items.earlier : items.later).push(bar);
  }
  return items;
}
