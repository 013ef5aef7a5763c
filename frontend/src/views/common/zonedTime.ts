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

// Days since 1970-01-01 of a proleptic Gregorian date, and back, by the
// era-of-400-years arithmetic: exact for any year, where Date and Intl stop
// at ±275,760.
function daysFromCivil(year: number, month: number, day: number): number {
  const y = month <= 2 ? year - 1 : year;
  const era = Math.floor(y / 400);
  const yoe = y - era * 400;
  const doy = Math.floor((153 * (month + (month > 2 ? -3 : 9)) + 2) / 5) + day - 1;
  const doe = yoe * 365 + Math.floor(yoe / 4) - Math.floor(yoe / 100) + doy;
  return era * 146097 + doe - 719468;
}

function civilFromDays(days: number): CalendarDay {
  const z = days + 719468;
  const era = Math.floor(z / 146097);
  const doe = z - era * 146097;
  const yoe = Math.floor((doe - Math.floor(doe / 1460) + Math.floor(doe / 36524) - Math.floor(doe / 146096)) / 365);
  const doy = doe - (365 * yoe + Math.floor(yoe / 4) - Math.floor(yoe / 100));
  const mp = Math.floor((5 * doy + 2) / 153);
  const day = doy - Math.floor((153 * mp + 2) / 5) + 1;
  const month = mp < 10 ? mp + 3 : mp - 9;
  return { year: yoe + era * 400 + (month <= 2 ? 1 : 0), month, day };
}

// The UTC milliseconds of a wall time read as if it were UTC.
function asUtc(w: WallTime): number {
  return (daysFromCivil(w.year, w.month, w.day) * 24 + w.hour) * 60 * MINUTE_MS + w.minute * MINUTE_MS;
}

// The instants Date (and so Intl) can hold.
const MAX_DATE_MS = 8.64e15;

// Outside them no zone has rules, so the wall time is UTC's.
function utcWallTime(instant: number): WallTime {
  const days = Math.floor(instant / DAY_MS);
  const minutes = Math.floor((instant - days * DAY_MS) / MINUTE_MS);
  return { ...civilFromDays(days), hour: Math.floor(minutes / 60), minute: minutes % 60 };
}

export function wallTimeOf(instant: number, timeZone: string): WallTime {
  if (!Number.isFinite(instant)) return { year: 0, month: 0, day: 0, hour: 0, minute: 0 };
  if (Math.abs(instant) > MAX_DATE_MS) return utcWallTime(instant);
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
  return civilFromDays(daysFromCivil(day.year, day.month, day.day) + n);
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
