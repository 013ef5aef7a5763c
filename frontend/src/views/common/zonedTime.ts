// Wall-clock arithmetic in a named time zone. Meetings are drawn in the chosen
// city's zone, which need not be the computer's, so the Date object's own
// local-time methods cannot be used.

export interface WallTime {
  year: number;
  month: number; // 1..12
  day: number;
  hour: number;
  minute: number;
}

export interface CalendarDay {
  year: number;
  month: number;
  day: number;
}

const MINUTE_MS = 60_000;
const DAY_MS = 86_400_000;

const formatters = new Map<string, Intl.DateTimeFormat>();

function makeFormatter(timeZone: string | undefined): Intl.DateTimeFormat {
  return new Intl.DateTimeFormat('en-US', {
    timeZone,
    hourCycle: 'h23',
    year: 'numeric',
    month: 'numeric',
    day: 'numeric',
    hour: 'numeric',
    minute: 'numeric',
    era: 'short',
  });
}

// Building a formatter is slow and a month grid asks for the same zone
// hundreds of times, so one is kept per zone name. An unknown name falls back
// to the computer's zone: a wrong hour is better than no calendar.
function formatterFor(timeZone: string): Intl.DateTimeFormat {
  let f = formatters.get(timeZone);
  if (!f) {
    try {
      f = makeFormatter(timeZone || undefined);
    } catch {
      f = makeFormatter(undefined);
    }
    formatters.set(timeZone, f);
  }
  return f;
}

// The UTC milliseconds of a wall time read as if it were UTC. Date.UTC maps
// years 0..99 to 19xx, so the year is set separately.
function asUtc(w: WallTime): number {
  const d = new Date(0);
  d.setUTCFullYear(w.year, w.month - 1, w.day);
  d.setUTCHours(w.hour, w.minute, 0, 0);
  return d.getTime();
}

export function wallTimeOf(instant: number, timeZone: string): WallTime {
  const parts = formatterFor(timeZone).formatToParts(new Date(instant));
  const w: WallTime = { year: 0, month: 0, day: 0, hour: 0, minute: 0 };
  let bc = false;
  for (const p of parts) {
    switch (p.type) {
      case 'year':
        w.year = Number(p.value);
        break;
      case 'month':
        w.month = Number(p.value);
        break;
      case 'day':
        w.day = Number(p.value);
        break;
      case 'hour':
        w.hour = Number(p.value) % 24;
        break;
      case 'minute':
        w.minute = Number(p.value);
        break;
      case 'era':
        bc = p.value.startsWith('B');
        break;
    }
  }
  if (bc) w.year = 1 - w.year;
  return w;
}

// Offset of the zone from UTC at an instant, in milliseconds (whole minutes).
function offsetAt(instant: number, timeZone: string): number {
  const floored = Math.floor(instant / MINUTE_MS) * MINUTE_MS;
  return asUtc(wallTimeOf(floored, timeZone)) - floored;
}

function sameWall(a: WallTime, b: WallTime): boolean {
  return a.year === b.year && a.month === b.month && a.day === b.day && a.hour === b.hour && a.minute === b.minute;
}

// The instant at which the zone's clocks show a wall time. A time repeated by
// a fall-back change gives its first occurrence; a time skipped by a
// spring-forward change is moved forward by the size of the gap (02:30 in a
// 02:00→03:00 gap is 03:30), as clocks that were not changed would show it.
export function instantOfWallTime(w: WallTime, timeZone: string): number {
  const naive = asUtc(w);
  const before = offsetAt(naive - DAY_MS, timeZone);
  const after = offsetAt(naive + DAY_MS, timeZone);
  const candidates = [naive - Math.max(before, after), naive - Math.min(before, after)];
  for (const c of candidates) {
    if (sameWall(wallTimeOf(c, timeZone), w)) return c;
  }
  return naive - before;
}

// Local midnight at the start of a calendar day in the zone.
export function startOfDay(day: CalendarDay, timeZone: string): number {
  return instantOfWallTime({ ...day, hour: 0, minute: 0 }, timeZone);
}

// The calendar day n days after the given one (proleptic Gregorian).
export function addDays(day: CalendarDay, n: number): CalendarDay {
  const d = new Date(0);
  d.setUTCFullYear(day.year, day.month - 1, day.day + n);
  return { year: d.getUTCFullYear(), month: d.getUTCMonth() + 1, day: d.getUTCDate() };
}

const pad2 = (n: number) => String(n).padStart(2, '0');

// Two-digit hours and minutes of an instant on the zone's clocks.
export function wallClockText(instant: number, timeZone: string): string {
  const w = wallTimeOf(instant, timeZone);
  return `${pad2(w.hour)}:${pad2(w.minute)}`;
}

// DD/MM/YYYY HH:MM of an instant on the zone's clocks: the page's one way of
// writing a full date and time, day first and on the 24-hour clock.
export function wallDateTimeText(instant: number, timeZone: string): string {
  const w = wallTimeOf(instant, timeZone);
  return `${pad2(w.day)}/${pad2(w.month)}/${w.year} ${pad2(w.hour)}:${pad2(w.minute)}`;
}

// RFC 3339 only: a text without its own offset would be read in the computer's
// zone, which is exactly what this module avoids.
const RFC3339 = /^\d{4}-\d{2}-\d{2}[Tt ]\d{2}:\d{2}(:\d{2}(\.\d+)?)?([Zz]|[+-]\d{2}:\d{2})$/;

// Milliseconds of an RFC 3339 timestamp, or NaN.
export function parseTimestamp(text: string | null | undefined): number {
  if (!text || !RFC3339.test(text)) return NaN;
  return Date.parse(text.replace(/[t ]/, 'T').replace(/z$/, 'Z'));
}
