import type { AnniversaryMark } from '../../bridge';

type Translate = (key: string) => string;

// English ordinals: 1st, 2nd, 3rd, 4th … 11th, 12th, 13th … 21st.
export function ordinal(n: number): string {
  const tens = n % 100;
  if (tens >= 11 && tens <= 13) return `${n}th`;
  const suffix = { 1: 'st', 2: 'nd', 3: 'rd' }[n % 10] ?? 'th';
  return `${n}${suffix}`;
}

const COUNT_KEYS: Record<string, string> = {
  yahrzeit: 'anniversary.count.yahrzeit',
  birthday: 'anniversary.count.birthday',
};

// "the 12th yahrzeit" / "יארצייט 12": the catalogue's wording takes the
// number as {n} or as an English ordinal {nth}.
export function anniversaryCountText(mark: Pick<AnniversaryMark, 'kind' | 'count'>, t: Translate): string {
  const key = COUNT_KEYS[mark.kind] ?? 'anniversary.count.other';
  return t(key).replace('{nth}', ordinal(mark.count)).replace('{n}', String(mark.count));
}

// A mark's whole line: the name and the count.
export const anniversaryLine = (mark: AnniversaryMark, t: Translate) =>
  `${mark.name} · ${anniversaryCountText(mark, t)}`;
