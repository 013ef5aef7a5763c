import type { SearchHit } from '../bridge';

const badgeKeys: Record<string, string> = { note: 'Note', meeting: 'Meeting', holiday: 'Holiday' };

// The kind's name on the row's badge; a kind the page does not know shows as sent.
export const badgeOf = (kind: string, t: (key: string) => string) => (kind in badgeKeys ? t(badgeKeys[kind]) : kind);

const two = (n: number) => String(n).padStart(2, '0');

// The second line. A meeting's is its stored start, a UTC stamp, so it is
// shown on the local clock; a text that does not parse stays as sent.
export function subtitleOf(hit: SearchHit): string {
  const text = hit.subtitle ?? '';
  if (hit.kind !== 'meeting' || text === '') return text;
  const d = new Date(text);
  if (Number.isNaN(d.getTime())) return text;
  return `${two(d.getDate())}/${two(d.getMonth() + 1)}/${d.getFullYear()} ${two(d.getHours())}:${two(d.getMinutes())}`;
}

// Rows are told apart by kind, id (the title for a holiday) and position.
export const rowKey = (hit: SearchHit, i: number) => `${hit.kind}-${hit.id || hit.title}-${i}`;
