import type { DayInfo, ZmanimInfo } from '../../bridge';
import { anniversaryLine } from '../common/anniversaryText';
import { parseTimestamp, wallDateTimeText } from '../common/zonedTime';

// What the day view shows, decided apart from how it is drawn. The zmanim
// labels, headings and Shabbat texts are the calendar's own Hebrew in both
// interface languages.

type Translate = (key: string) => string;

export type BadgeKind = 'candle' | 'havdalah' | 'sunrise' | 'fast';

export interface HeroBadge {
  kind: BadgeKind;
  label: string;
  time: string;
}

// One mark at the end of the hero: Shabbat coming in, Shabbat going out, or
// the sunrise of an ordinary day.
export function heroBadge(info: DayInfo): HeroBadge | null {
  const z = info.zmanim;
  if (!z) return null;
  if (info.isErevShabbat && z.candleLighting) return { kind: 'candle', label: 'כניסת שבת', time: z.candleLighting };
  if (info.isShabbat && z.havdalah45) return { kind: 'havdalah', label: 'יציאת שבת', time: z.havdalah45 };
  if (z.sunrise) return { kind: 'sunrise', label: 'הנץ', time: z.sunrise };
  return null;
}

// A fast day's span beside the main time: from dawn, or from the previous
// evening's sunset, to nightfall.
export function fastBadge(info: DayInfo): HeroBadge | null {
  const f = info.fast;
  if (!f || !f.starts || !f.ends) return null;
  return { kind: 'fast', label: f.startsEve ? 'הצום (מאמש)' : 'הצום', time: `${f.starts}–${f.ends}` };
}

export interface Chip {
  key: string;
  text: string;
  className: string; // "kind-" and the holiday's kind, or the mark's own class
}

export function dayChips(info: DayInfo, t: Translate): Chip[] {
  const chips: Chip[] = (info.holidays ?? []).map((h, i) => ({
    key: `h-${h.id}-${i}`,
    text: h.name,
    className: `kind-${h.kind || 'other'}`,
  }));
  if (info.parsha?.he)
    chips.push({ key: 'parsha', text: `${t('Parasha')}: ${info.parsha.he}`, className: 'day-chip--parsha' });
  if (info.omer) {
    chips.push({ key: 'omer', text: `${t('Omer')}: ${info.omer.text || info.omer.day}`, className: 'day-chip--omer' });
  }
  for (const mark of info.anniversaries ?? []) {
    chips.push({
      key: `a-${mark.id}`,
      text: anniversaryLine(mark, t),
      className: mark.kind === 'yahrzeit' ? 'day-chip--yahrzeit' : 'day-chip--anniversary',
    });
  }
  if (info.chanukahDay) {
    chips.push({
      key: 'chanukah',
      text: `${t('Chanukah candle')} ${info.chanukahDay}`,
      className: 'day-chip--chanukah',
    });
  }
  return chips;
}

export interface TimeRow {
  label: string;
  value: string;
  emphasize?: boolean;
  accent?: 'shabbat';
}

// Candle lighting is counted 18 minutes before sunset unless the city or the
// settings say otherwise.
const DEFAULT_CANDLE_MINUTES = 18;

export function shabbatCards(info: DayInfo): TimeRow[] {
  const z = info.zmanim;
  if (!z) return [];
  const cards: TimeRow[] = [];
  if (info.isErevShabbat) {
    const minutes = z.candleMinutes || DEFAULT_CANDLE_MINUTES;
    cards.push({
      label: `כניסת שבת (הדלקת נרות, ${minutes} דק׳)`,
      value: z.candleLighting,
      emphasize: true,
      accent: 'shabbat',
    });
  }
  if (info.isShabbat) {
    cards.push(
      { label: 'יציאת שבת (רגיל, 45 דק׳)', value: z.havdalah45, emphasize: true, accent: 'shabbat' },
      { label: 'יציאת שבת (רבנו תם, 72 דק׳)', value: z.havdalah72, accent: 'shabbat' },
    );
  }
  return cards.filter((c) => c.value);
}

export type SectionIcon = 'sunrise' | 'sun' | 'sunset';

export interface ZmanimSection {
  key: string;
  heading: string;
  icon: SectionIcon;
  rows: TimeRow[];
}

type ZmanField = keyof Omit<ZmanimInfo, 'candleMinutes' | 'cityName' | 'timezone'>;

// The three parts of the day, each a heading and its zmanim in order.
const SECTIONS: { key: string; heading: string; icon: SectionIcon; rows: [string, ZmanField, boolean?][] }[] = [
  {
    key: 'morning',
    heading: 'בוקר',
    icon: 'sunrise',
    rows: [
      ['עלות השחר', 'alotHaShachar'],
      ['משיכיר', 'misheyakir'],
      ['הנץ החמה', 'sunrise', true],
      ['סוף זמן שמע (גר״א)', 'sofZmanShma'],
      ['סוף זמן שמע (מג״א)', 'sofZmanShmaMGA'],
      ['סוף זמן תפילה (גר״א)', 'sofZmanTfilla'],
      ['סוף זמן תפילה (מג״א)', 'sofZmanTfillaMGA'],
    ],
  },
  {
    key: 'noon',
    heading: 'צהריים / מנחה',
    icon: 'sun',
    rows: [
      ['חצות היום', 'chatzot', true],
      ['מנחה גדולה', 'minchaGedola'],
      ['מנחה קטנה', 'minchaKetana'],
      ['פלג המנחה', 'plagHaMincha'],
    ],
  },
  {
    key: 'evening',
    heading: 'ערב',
    icon: 'sunset',
    rows: [
      ['שקיעת החמה', 'sunset', true],
      ['בין השמשות', 'beinHashmashos'],
      ['צאת הכוכבים', 'tzeit'],
      ['חצות הלילה', 'chatzotNight'],
    ],
  },
];

// The sections with the rows whose time exists, and only sections with a
// row; none without zmanim.
export function zmanimSections(z: ZmanimInfo | null): ZmanimSection[] {
  if (!z) return [];
  return SECTIONS.map((s) => ({
    key: s.key,
    heading: s.heading,
    icon: s.icon,
    rows: s.rows
      .map(([label, field, emphasize]) => ({ label, value: z[field], ...(emphasize ? { emphasize } : {}) }))
      .filter((r) => r.value),
  })).filter((s) => s.rows.length > 0);
}

// A reminder's fire time on the city's clocks like everything else the day
// view shows, day first and on the 24-hour clock like the rest of the page
// (the platform's short form is US-style in a Hebrew page and is read wrongly);
// a text that is not a timestamp is shown as it is.
export function fireTimeText(fireAt: string, timeZone: string): string {
  if (!fireAt) return '';
  const instant = parseTimestamp(fireAt);
  return Number.isNaN(instant) ? fireAt : wallDateTimeText(instant, timeZone);
}
