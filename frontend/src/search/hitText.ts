import type { SearchHit } from '../bridge';
import { parseTimestamp, wallDateTimeText } from '../views/common/zonedTime';

const badgeKeys: Record<string, string> = {
  note: 'Note',
  meeting: 'Meeting',
  holiday: 'Holiday',
  anniversary: 'Anniversary',
};

// The kind's name on the row's badge; a kind the page does not know shows as sent.
export const badgeOf = (kind: string, t: (key: string) => string) =>
  Object.hasOwn(badgeKeys, kind) ? t(badgeKeys[kind]) : kind;

// The second line. A meeting's is its stored start, a UTC stamp, so it is
// shown on the city's clocks, as every other time on the page; a text that
// does not parse stays as sent.
export function subtitleOf(hit: SearchHit, timeZone: string): string {
  const text = hit.subtitle ?? '';
  const instant = hit.kind === 'meeting' ? parseTimestamp(text) : NaN;
  if (Number.isNaN(instant)) return text;
  return wallDateTimeText(instant, timeZone);
}

// Rows are told apart by kind, id (the title for a holiday) and position.
export const rowKey = (hit: SearchHit, i: number) => `${hit.kind}-${hit.id || hit.title}-${i}`;
