import { parseTimestamp, wallTimeOf } from '../common/zonedTime';

const two = (n: number) => String(n).padStart(2, '0');

// A meeting's start or end as DD/MM/YYYY HH:MM on the city's clocks; a text
// that is no timestamp is shown as it was stored.
export function meetingTimeText(stamp: string | null | undefined, timeZone: string): string {
  if (!stamp) return '';
  const instant = parseTimestamp(stamp);
  if (Number.isNaN(instant)) return stamp;
  const w = wallTimeOf(instant, timeZone);
  return `${two(w.day)}/${two(w.month)}/${String(w.year).padStart(4, '0')} ${two(w.hour)}:${two(w.minute)}`;
}

// Start and end joined by a dash; a missing one leaves no dangling dash.
export function meetingSpanText(startAt: string, endAt: string, timeZone: string): string {
  return [meetingTimeText(startAt, timeZone), meetingTimeText(endAt, timeZone)].filter(Boolean).join(' – ');
}
