import { describe, expect, it } from 'vitest';
import type { DayInfo, Holiday, Meeting, Note, Reminder, ZmanimInfo } from '../../bridge';
import { bannerPills, columnFoot, columnItems, timeRows } from './weekContent';

// --- fixture: the week of Sunday 20 December 2026 in Jerusalem (UTC+2) -------

const ZONE = 'Asia/Jerusalem';

function zmanim(over: Partial<ZmanimInfo> = {}): ZmanimInfo {
  return {
    alotHaShachar: '05:05',
    misheyakir: '05:30',
    sunrise: '06:35',
    sofZmanShma: '09:05',
    sofZmanShmaMGA: '08:29',
    sofZmanTfilla: '09:55',
    sofZmanTfillaMGA: '09:31',
    chatzot: '11:35',
    minchaGedola: '12:05',
    minchaKetana: '14:35',
    plagHaMincha: '15:37',
    sunset: '16:40',
    candleLighting: '16:22',
    candleMinutes: 18,
    beinHashmashos: '16:55',
    havdalah45: '17:25',
    havdalah72: '17:52',
    tzeit: '17:05',
    chatzotNight: '23:35',
    cityName: 'ירושלים',
    timezone: ZONE,
    ...over,
  };
}

// Day 0 is Sunday 10 Tevet; day 5 the eve of Shabbat, day 6 Shabbat.
function day(i: number, over: Partial<DayInfo> = {}): DayInfo {
  return {
    jewish: { year: 5787, month: 10, day: 10 + i },
    gregorian: { year: 2026, month: 12, day: 20 + i },
    gregorianIso: `2026-12-${20 + i}`,
    weekdayIndex: i,
    weekdayNameHe: '',
    monthNameHe: 'טבת',
    hebrewDateLong: '',
    dayLetters: '',
    yearLetters: 'תשפ״ז',
    anniversaries: [],
    isLeapYear: false,
    daysInMonth: 29,
    isShabbat: i === 6,
    isErevShabbat: i === 5,
    isToday: false,
    holidays: [],
    omer: null,
    parsha: i === 6 ? { he: 'וַיְחִי', en: 'Vayechi', double: false, chag: false } : null,
    zmanim: zmanim(),
    chanukahDay: 0,
    fast: null,
    ...over,
  };
}
const week = (over: Partial<DayInfo> = {}) => Array.from({ length: 7 }, (_, i) => day(i, over));

const labels = (d: DayInfo) => timeRows(d).map((r) => r.label);

describe('time rows', () => {
  it.each([
    {
      name: 'a weekday: four, no Shabbat times',
      d: day(2),
      rows: ['zman.sunrise', 'zman.shma', 'zman.minchaGedola', 'zman.sunset'],
    },
    {
      name: 'the eve of Shabbat: candle lighting in front, five',
      d: day(5),
      rows: ['zman.candle', 'zman.sunrise', 'zman.shma', 'zman.minchaGedola', 'zman.sunset'],
    },
    {
      name: 'Shabbat: both havdalah times, sunset cut',
      d: day(6),
      rows: ['zman.havdalah', 'zman.rabbeinuTam', 'zman.sunrise', 'zman.shma', 'zman.minchaGedola'],
    },
    {
      name: 'Shabbat without havdalah times: the cut keeps times that exist',
      d: day(6, { zmanim: zmanim({ havdalah45: '', havdalah72: '' }) }),
      rows: ['zman.sunrise', 'zman.shma', 'zman.minchaGedola', 'zman.sunset'],
    },
    {
      name: 'a weekday with a missing time moves the next one up',
      d: day(1, { zmanim: zmanim({ sunrise: '' }) }),
      rows: ['zman.shma', 'zman.minchaGedola', 'zman.sunset'],
    },
    {
      name: 'a fast day: its start and end in front',
      d: day(4, { fast: { startsEve: false, starts: '04:39', ends: '18:15' } }),
      rows: ['zman.fastStarts', 'zman.fastEnds', 'zman.sunrise', 'zman.shma'],
    },
    {
      name: 'Yom Kippur on Shabbat: begun the evening before, then havdalah',
      d: day(6, { fast: { startsEve: true, starts: '18:11', ends: '18:39' } }),
      rows: ['zman.fastStartsEve', 'zman.fastEnds', 'zman.havdalah', 'zman.rabbeinuTam', 'zman.sunrise'],
    },
    { name: 'no zmanim at all', d: day(2, { zmanim: null }), rows: [] },
  ])('$name', ({ d, rows }) => {
    expect(labels(d)).toEqual(rows);
  });

  it('carries the time and the look of each row', () => {
    expect(timeRows(day(5))[0]).toEqual({ label: 'zman.candle', time: '16:22', look: 'candle' });
    expect(timeRows(day(6)).map((r) => r.look)).toEqual(['havdalah', 'havdalah', 'accent', 'plain', 'plain']);
  });
});

describe('column foot', () => {
  it.each([
    { name: 'eve of Shabbat', d: day(5), foot: { kind: 'erev' } },
    { name: 'Shabbat', d: day(6), foot: { kind: 'shabbat' } },
    { name: 'weekday', d: day(1), foot: { kind: 'sun', sunrise: '06:35', sunset: '16:40' } },
    { name: 'weekday without sunset', d: day(1, { zmanim: zmanim({ sunset: '' }) }), foot: null },
  ])('$name', ({ d, foot }) => {
    expect(columnFoot(d)).toEqual(foot);
  });
});

describe('banner pills', () => {
  it('names candle lighting, the portion, havdalah and the city of a full week', () => {
    expect(bannerPills(week())).toEqual([
      { kind: 'candle', time: '16:22' },
      { kind: 'parsha', name: 'וַיְחִי' },
      { kind: 'havdalah', time: '17:25' },
      { kind: 'city', name: 'ירושלים' },
    ]);
  });

  it('keeps only the portion when the days carry no zmanim', () => {
    expect(bannerPills(week({ zmanim: null }))).toEqual([{ kind: 'parsha', name: 'וַיְחִי' }]);
  });

  it('takes the first city name that is not empty, and shows nothing for an empty week', () => {
    const days = week();
    days[0] = { ...days[0], zmanim: zmanim({ cityName: '' }) };
    days[1] = { ...days[1], zmanim: null };
    days[2] = { ...days[2], zmanim: zmanim({ cityName: 'חיפה' }) };
    expect(bannerPills(days).at(-1)).toEqual({ kind: 'city', name: 'חיפה' });
    expect(bannerPills([])).toEqual([]);
  });

  it.each([
    { name: 'in the interface language when the shell knows it', label: 'Jerusalem', days: week(), want: 'Jerusalem' },
    { name: 'as the zmanim give it without a label', label: '', days: week(), want: 'ירושלים' },
    {
      name: 'not at all without zmanim, label or not',
      label: 'Jerusalem',
      days: week({ zmanim: null }),
      want: undefined,
    },
  ])('names the city $name', ({ label, days, want }) => {
    expect(bannerPills(days, label).find((p) => p.kind === 'city')).toEqual(want && { kind: 'city', name: want });
  });
});

describe('column items', () => {
  const note = (id: number, hd: number, hm = 10): Note => ({
    id,
    hy: 5787,
    hm,
    hd,
    gy: 0,
    gm: 0,
    gd: 0,
    title: `n${id}`,
    body: '',
    createdAt: '',
    updatedAt: '',
  });
  const reminder = (id: number, hd: number): Reminder => ({
    id,
    noteId: 0,
    hy: 5787,
    hm: 10,
    hd,
    title: `r${id}`,
    fireAt: '',
    enabled: true,
    fired: false,
    sound: false,
    createdAt: '',
  });
  // Wall times in Jerusalem on 2026-12-20 + dayOffset.
  const at = (dayOffset: number, hh: number) => new Date(Date.UTC(2026, 11, 20 + dayOffset, hh - 2)).toISOString();
  const meeting = (id: number, from: [number, number], to: [number, number]): Meeting => ({
    id,
    title: `m${id}`,
    body: '',
    startAt: at(...from),
    endAt: at(...to),
    color: '',
    createdAt: '',
    updatedAt: '',
  });

  const ids = (list: { id: number }[]) => list.map((i) => i.id);

  it('shows the first two notes, three reminders and four strips of a crowded day', () => {
    const lists = {
      notes: [1, 2, 3, 4, 5].map((id) => note(id, 12)),
      reminders: [1, 2, 3, 4, 5].map((id) => reminder(id, 12)),
      meetings: [1, 2, 3, 4, 5, 6].map((id) => meeting(id, [2, 8 + id], [2, 9 + id])),
    };
    const items = columnItems(day(2), lists, ZONE);
    expect(ids(items.notes)).toEqual([1, 2]);
    expect(ids(items.reminders)).toEqual([1, 2, 3]);
    expect(ids(items.strips)).toEqual([1, 2, 3, 4]);
    // The rest is counted for the column's "+N", and kept whole behind it.
    expect(items.more).toBe(3 + 2 + 2);
    expect(ids(items.all.notes)).toEqual([1, 2, 3, 4, 5]);
  });

  it('places items by the whole Hebrew date, since a week may span two months', () => {
    // 12 Shvat shares its day number with 12 Tevet.
    const items = columnItems(day(2), { notes: [note(1, 12, 11), note(2, 12)], reminders: null, meetings: null }, ZONE);
    expect(ids(items.notes)).toEqual([2]);
    expect(items.reminders).toEqual([]);
  });

  it('shows the first three holidays', () => {
    const holidays: Holiday[] = ['a', 'b', 'c', 'd'].map((name, id) => ({ id: String(id), name, kind: 'chag' }));
    expect(
      columnItems(day(1, { holidays }), { notes: [], reminders: [], meetings: [] }, ZONE).holidays.map((h) => h.name),
    ).toEqual(['a', 'b', 'c']);
  });

  it('draws a meeting from the eve of Shabbat into Shabbat on both columns', () => {
    const lists = { notes: [], reminders: [], meetings: [meeting(7, [5, 22], [6, 2])] };
    const [friday] = columnItems(day(5), lists, ZONE).strips;
    const [saturday] = columnItems(day(6), lists, ZONE).strips;
    expect(friday).toMatchObject({
      labelStart: '22:00',
      labelEnd: '23:59',
      continuesBefore: false,
      continuesAfter: true,
    });
    expect(saturday).toMatchObject({
      labelStart: '00:00',
      labelEnd: '02:00',
      continuesBefore: true,
      continuesAfter: false,
    });
    expect(columnItems(day(4), lists, ZONE).strips).toEqual([]);
  });
});
