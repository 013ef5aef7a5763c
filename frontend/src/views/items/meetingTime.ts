import { parseTimestamp, wallDateTimeText } from '../common/zonedTime';

// A meeting's start or end as DD/MM/YYYY HH:MM on the city's clocks; a text
// that is no timestamp is shown as it was stored.
export function meetingTimeText(stamp: string | null | undefined, timeZone: string): string {
  if (!stamp) return '';
  const instant = parseTimestamp(stamp);
  if (Number.isNaN(instant)) return stamp;
  return wallDateTimeText(instant, timeZone);
}

// Start and end joined by a dash; a missing one leaves no dangling dash.
export function meetingSpanText(startAt: string, endAt: string, timeZone: string): string {
  return [meetingTimeText(startAt, timeZone), meetingTimeText(endAt, timeZone)].filter(Boolean).join(' – ');
}
