import type { GregorianDate } from '../../bridge';

function present(d: GregorianDate | null | undefined): d is GregorianDate {
  return !!d && d.year !== 0 && d.month !== 0;
}

// The Gregorian months a Hebrew month covers: "9/2025", "9–10/2025" within
// one year, "12/2025–1/2026" across the turn of the year, "" when an end is missing.
export function gregorianMonthSpan(
  from: GregorianDate | null | undefined,
  to: GregorianDate | null | undefined,
): string {
  if (!present(from) || !present(to)) return '';
  if (from.year !== to.year) return `${from.month}/${from.year}–${to.month}/${to.year}`;
  if (from.month !== to.month) return `${from.month}–${to.month}/${to.year}`;
  return `${to.month}/${to.year}`;
}
