// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { DayInfo, Meeting, Note, Reminder, ZmanimInfo } from '../../bridge';
import { DayView } from './DayView';
import type { DayViewProps } from './types';

afterEach(cleanup);

// --- fixture: Thursday 24 December 2026 in Jerusalem (UTC+2) -----------------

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
    candleLighting: '',
    candleMinutes: 0,
    beinHashmashos: '16:55',
    havdalah45: '',
    havdalah72: '',
    tzeit: '17:05',
    chatzotNight: '23:35',
    cityName: 'ירושלים',
    timezone: ZONE,
    ...over,
  };
}

function dayInfo(over: Partial<DayInfo> = {}): DayInfo {
  return {
    jewish: { year: 5787, month: 10, day: 14 },
    gregorian: { year: 2026, month: 12, day: 24 },
    gregorianIso: '2026-12-24',
    weekdayIndex: 4,
    weekdayNameHe: 'חמישי',
    monthNameHe: 'טֵבֵת',
    hebrewDateLong: '',
    dayLetters: 'י״ד',
    yearLetters: 'תשפ״ז',
    anniversaries: [],
    isLeapYear: false,
    daysInMonth: 29,
    isShabbat: false,
    isErevShabbat: false,
    isToday: false,
    holidays: [],
    omer: null,
    parsha: null,
    zmanim: zmanim(),
    chanukahDay: 0,
    fast: null,
    ...over,
  };
}

const note = (id: number, title: string, body = ''): Note => ({
  id,
  hy: 5787,
  hm: 10,
  hd: 14,
  gy: 0,
  gm: 0,
  gd: 0,
  title,
  body,
  createdAt: '',
  updatedAt: '',
});
const reminder = (id: number, title: string, fireAt: string, fired = false): Reminder => ({
  id,
  noteId: 0,
  hy: 5787,
  hm: 10,
  hd: 14,
  title,
  fireAt,
  enabled: true,
  fired,
  sound: false,
  createdAt: '',
});
// Local Jerusalem wall times on the 24th, as the store keeps them (UTC).
const utc = (hh: number, mm: number) => new Date(Date.UTC(2026, 11, 24, hh - 2, mm)).toISOString();
const meeting = (id: number, title: string, from: [number, number], to: [number, number]): Meeting => ({
  id,
  title,
  body: '',
  startAt: utc(...from),
  endAt: utc(...to),
  color: '',
  createdAt: '',
  updatedAt: '',
});

function renderDay(over: Partial<DayViewProps> = {}) {
  const props: DayViewProps = {
    dayInfo: dayInfo(),
    notes: [],
    reminders: [],
    meetings: [],
    remDraft: { title: '', fireAt: '' },
    cityLabel: '',
    timeZone: ZONE,
    t: (key) => key,
    onReminderDraft: vi.fn(),
    onRemoveNote: vi.fn(),
    onAddReminder: vi.fn(),
    onRemoveReminder: vi.fn(),
    onRemoveMeeting: vi.fn(),
    onEditNote: vi.fn(),
    onEditMeeting: vi.fn(),
    onCreateMeeting: vi.fn(),
    ...over,
  };
  return { ...render(<DayView {...props} />), props };
}

const badge = (c: HTMLElement) =>
  Array.from(c.querySelectorAll('.day-badge'), (b) => b.textContent).join(' | ') || null;
const notesPanel = () => screen.getByRole('region', { name: 'Notes' });

// --- tests -------------------------------------------------------------------

describe('DayView sections', () => {
  it('shows a day without zmanim as hero, chips, notes and timeline only', () => {
    const info = dayInfo({
      zmanim: null,
      holidays: [
        { id: 'f', name: 'צום', kind: 'tzom' },
        { id: 'x', name: 'אחר', kind: '' as DayInfo['holidays'][0]['kind'] },
      ],
      parsha: { he: 'וַיְחִי', en: '', double: false, chag: false },
      omer: { day: 12, weeks: 1, days: 5, text: '' },
      chanukahDay: 3,
      isErevShabbat: true,
      anniversaries: [
        { id: 1, kind: 'yahrzeit', name: 'Sarah', count: 12 },
        { id: 2, kind: 'birthday', name: 'Dan', count: 3 },
      ],
    });
    const { container } = renderDay({ dayInfo: info });
    expect(screen.getByRole('heading', { level: 2 }).textContent).toBe('י״ד טֵבֵת תשפ״ז · 2026');
    expect(Array.from(container.querySelectorAll('.day-chip'), (c) => [c.textContent, c.className])).toEqual([
      ['צום', 'day-chip kind-tzom'],
      ['אחר', 'day-chip kind-other'],
      ['Parasha: וַיְחִי', 'day-chip day-chip--parsha'],
      ['Omer: 12', 'day-chip day-chip--omer'],
      ['Sarah · anniversary.count.yahrzeit', 'day-chip day-chip--yahrzeit'],
      ['Dan · anniversary.count.birthday', 'day-chip day-chip--anniversary'],
      ['Chanukah candle 3', 'day-chip day-chip--chanukah'],
    ]);
    // The yahrzeit's chip alone carries the memorial candle.
    expect(container.querySelectorAll('.day-chip svg').length).toBe(1);
    expect(container.querySelector('.day-chip--yahrzeit svg')).toBeTruthy();
    expect(badge(container)).toBeNull();
    expect(screen.queryByText('זמני שבת')).toBeNull();
    expect(screen.queryByText('בוקר')).toBeNull();
    expect(screen.getByText('No notes')).toBeTruthy();
    expect(screen.getByTestId('day-track')).toBeTruthy();
  });

  it.each([
    { name: 'a weekday shows the sunrise', info: {}, want: 'הנץ06:35' },
    { name: 'a weekday without a sunrise shows none', info: { zmanim: zmanim({ sunrise: '' }) }, want: null },
    {
      name: 'the eve of Shabbat shows candle lighting',
      info: { isErevShabbat: true, zmanim: zmanim({ candleLighting: '16:22' }) },
      want: 'כניסת שבת16:22',
    },
    {
      name: 'Shabbat shows havdalah',
      info: { isShabbat: true, zmanim: zmanim({ havdalah45: '17:25' }) },
      want: 'יציאת שבת17:25',
    },
    {
      name: 'a minor fast shows its span from dawn beside the sunrise',
      info: { fast: { startsEve: false, starts: '04:39', ends: '18:15' } },
      want: 'הצום04:39–18:15 | הנץ06:35',
    },
    {
      name: 'Yom Kippur shows its span from the evening before',
      info: { fast: { startsEve: true, starts: '18:24', ends: '18:52' } },
      want: 'הצום (מאמש)18:24–18:52 | הנץ06:35',
    },
    {
      name: 'a fast without a time the Sun gives shows no span',
      info: { fast: { startsEve: false, starts: '', ends: '' } },
      want: 'הנץ06:35',
    },
  ])('badge: $name', ({ info, want }) => {
    const { container } = renderDay({ dayInfo: dayInfo(info) });
    expect(badge(container)).toBe(want);
  });

  it.each([
    { minutes: 0, label: 'כניסת שבת (הדלקת נרות, 18 דק׳)' },
    { minutes: 40, label: 'כניסת שבת (הדלקת נרות, 40 דק׳)' },
  ])('names $minutes candle minutes as in "$label"', ({ minutes, label }) => {
    renderDay({
      dayInfo: dayInfo({ isErevShabbat: true, zmanim: zmanim({ candleLighting: '16:22', candleMinutes: minutes }) }),
    });
    const strip = screen.getByRole('region', { name: 'זמני שבת' });
    expect(
      within(strip)
        .getAllByRole('listitem')
        .map((li) => li.textContent),
    ).toEqual([`${label}16:22`]);
  });

  it('shows both havdalah cards on Shabbat and leaves out one without a time', () => {
    renderDay({ dayInfo: dayInfo({ isShabbat: true, zmanim: zmanim({ havdalah45: '17:25', havdalah72: '' }) }) });
    const strip = screen.getByRole('region', { name: 'זמני שבת' });
    expect(
      within(strip)
        .getAllByRole('listitem')
        .map((li) => li.textContent),
    ).toEqual(['יציאת שבת (רגיל, 45 דק׳)17:25']);
  });

  it('leaves out a part of the zmanim with no time at all, heading included', () => {
    renderDay({
      dayInfo: dayInfo({ zmanim: zmanim({ chatzot: '', minchaGedola: '', minchaKetana: '', plagHaMincha: '' }) }),
    });
    expect(screen.queryByText('צהריים / מנחה')).toBeNull();
    expect(screen.getByRole('region', { name: 'ערב' })).toBeTruthy();
  });

  it('lists the zmanim in three parts, emphasising the main times and leaving out absent ones', () => {
    renderDay({ dayInfo: dayInfo({ zmanim: zmanim({ misheyakir: '' }) }) });
    const part = (name: string) => within(screen.getByRole('region', { name })).getAllByRole('listitem');
    expect(part('בוקר').map((li) => li.textContent)).toEqual([
      'עלות השחר05:05',
      'הנץ החמה06:35',
      'סוף זמן שמע (גר״א)09:05',
      'סוף זמן שמע (מג״א)08:29',
      'סוף זמן תפילה (גר״א)09:55',
      'סוף זמן תפילה (מג״א)09:31',
    ]);
    expect(part('צהריים / מנחה')).toHaveLength(4);
    expect(
      part('ערב')
        .filter((li) => li.classList.contains('is-emphasized'))
        .map((li) => li.textContent),
    ).toEqual(['שקיעת החמה16:40']);
  });

  it.each([
    { name: 'the city in the interface language', cityLabel: 'Jerusalem', want: 'Jerusalem' },
    { name: "the zmanim's city when there is no label", cityLabel: '', want: 'ירושלים' },
  ])('names $name', ({ cityLabel, want }) => {
    renderDay({ cityLabel });
    expect(screen.getByTestId('day-city').textContent).toBe(want);
  });

  it.each([
    { name: 'no zmanim', zmanim: null },
    { name: 'zmanim without a city', zmanim: zmanim({ cityName: '' }) },
  ])('names no city, pin included, for a day with $name', ({ zmanim: z }) => {
    const { container } = renderDay({ dayInfo: dayInfo({ zmanim: z }), cityLabel: 'Jerusalem' });
    expect(screen.queryByTestId('day-city')).toBeNull();
    expect(screen.queryByText('Jerusalem')).toBeNull();
    expect(container.querySelector('.day-hero svg.lucide-map-pin')).toBeNull();
  });
});

describe('DayView notes and reminders', () => {
  it('removes a note at once, and opens its menu on a right click, Enter or Space', async () => {
    const n = note(7, 'Call mum', 'line one\nline two');
    const { props } = renderDay({ notes: [n] });
    const row = within(notesPanel()).getByRole('button', { name: 'Call mum' });

    await userEvent.pointer({ keys: '[MouseRight]', target: row });
    expect(props.onEditNote).toHaveBeenLastCalledWith(n, expect.objectContaining({ type: 'contextmenu' }));
    row.focus();
    await userEvent.keyboard('{Enter}');
    expect(props.onEditNote).toHaveBeenCalledTimes(2);
    // Space opens it too and does not scroll the page (the key's default is cancelled).
    expect(fireEvent.keyDown(row, { key: ' ' })).toBe(false);
    expect(props.onEditNote).toHaveBeenCalledTimes(3);

    await userEvent.click(within(notesPanel()).getByRole('button', { name: 'Delete' }));
    expect(props.onRemoveNote).toHaveBeenCalledWith(7);
    expect(props.onEditNote).toHaveBeenCalledTimes(3);
  });

  it('shows a fired reminder as done, its time on the city clock, and removes it at once', async () => {
    const { props } = renderDay({
      reminders: [reminder(3, 'Pills', '2026-12-24T08:15:00.000Z', true), reminder(4, 'Later', '')],
    });
    const rows = within(notesPanel()).getAllByRole('listitem');
    expect(rows[0].textContent).toMatch(/Pills24\/12\/2026 10:15.*\(Done\)/);
    expect(rows[1].textContent).toBe('Later');
    await userEvent.click(within(rows[0]).getByRole('button', { name: 'Delete' }));
    expect(props.onRemoveReminder).toHaveBeenCalledWith(3);
  });

  it('writes the draft from its inputs and adds the reminder on Enter', async () => {
    const { props } = renderDay({ remDraft: { title: 'Tea', fireAt: '2026-12-24T16:00' } });
    await userEvent.type(screen.getByPlaceholderText('Title'), 's');
    expect(props.onReminderDraft).toHaveBeenLastCalledWith({ title: 'Teas', fireAt: '2026-12-24T16:00' });
    fireEvent.change(screen.getByLabelText('Reminder time'), { target: { value: '2026-12-25T09:30' } });
    expect(props.onReminderDraft).toHaveBeenLastCalledWith({ title: 'Tea', fireAt: '2026-12-25T09:30' });
    await userEvent.type(screen.getByPlaceholderText('Title'), '{Enter}');
    expect(props.onAddReminder).toHaveBeenCalledTimes(1);
  });
});

describe('DayView timeline', () => {
  it("hands the day's meetings and callbacks to the timeline: a meeting at 23:30 is listed under the track", async () => {
    const { props } = renderDay({ meetings: [meeting(8, 'Night call', [23, 30], [23, 50])] });
    const later = within(screen.getByRole('region', { name: 'Meetings' })).getByRole('region', { name: 'Later' });
    await userEvent.pointer({
      keys: '[MouseRight]',
      target: within(later).getByRole('button', { name: 'Night call · 23:30–23:50' }),
    });
    expect(props.onEditMeeting).toHaveBeenCalledWith(expect.objectContaining({ id: 8 }), expect.anything());
    await userEvent.click(within(later).getByRole('button', { name: 'Delete' }));
    expect(props.onRemoveMeeting).toHaveBeenCalledWith(8);
    expect(screen.queryByText('Drag to create meeting')).toBeNull();
  });
});
