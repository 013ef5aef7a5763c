// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { DayInfo, Meeting, Note, ZmanimInfo } from '../../bridge';
import { WeekView, type WeekViewProps } from './WeekView';

afterEach(cleanup);

// --- fixture: Sunday 20 to Shabbat 26 December 2026, 10 to 16 Tevet 5787 -----

const ZONE = 'Asia/Jerusalem';
const WEEKDAYS = ['ראשון', 'שני', 'שלישי', 'רביעי', 'חמישי', 'שישי', 'שבת'];

const zmanim = (over: Partial<ZmanimInfo> = {}): ZmanimInfo => ({
  alotHaShachar: '',
  misheyakir: '',
  sunrise: '06:35',
  sofZmanShma: '09:05',
  sofZmanShmaMGA: '',
  sofZmanTfilla: '',
  sofZmanTfillaMGA: '',
  chatzot: '',
  minchaGedola: '12:05',
  minchaKetana: '',
  plagHaMincha: '',
  sunset: '16:40',
  candleLighting: '16:22',
  candleMinutes: 18,
  beinHashmashos: '',
  havdalah45: '17:25',
  havdalah72: '17:52',
  tzeit: '',
  chatzotNight: '',
  cityName: 'ירושלים',
  timezone: ZONE,
  ...over,
});

function day(i: number, over: Partial<DayInfo> = {}): DayInfo {
  return {
    jewish: { year: 5787, month: 10, day: 10 + i },
    gregorian: { year: 2026, month: 12, day: 20 + i },
    gregorianIso: `2026-12-${20 + i}`,
    weekdayIndex: i,
    weekdayNameHe: WEEKDAYS[i],
    monthNameHe: 'טבת',
    hebrewDateLong: '',
    dayLetters: `d${10 + i}`,
    yearLetters: 'תשפ״ז',
    anniversaries: [],
    isLeapYear: false,
    daysInMonth: 29,
    isShabbat: i === 6,
    isErevShabbat: i === 5,
    isToday: i === 3,
    holidays: [],
    omer: null,
    parsha: i === 6 ? { he: 'ויחי', en: 'Vayechi', double: false, chag: false } : null,
    zmanim: zmanim(),
    chanukahDay: 0,
    fast: null,
    ...over,
  };
}

const note = (id: number, hd: number, title: string): Note => ({
  id,
  hy: 5787,
  hm: 10,
  hd,
  gy: 0,
  gm: 0,
  gd: 0,
  title,
  body: '',
  createdAt: '',
  updatedAt: '',
});
const meeting: Meeting = {
  id: 3,
  title: 'Dentist',
  body: '',
  startAt: '2026-12-22T08:00:00.000Z',
  endAt: '2026-12-22T09:00:00.000Z',
  color: '',
  createdAt: '',
  updatedAt: '',
};

function renderWeek(over: Partial<WeekViewProps> = {}) {
  const props: WeekViewProps = {
    weekDays: Array.from({ length: 7 }, (_, i) => day(i)),
    selected: { year: 5787, month: 10, day: 12 },
    notes: [note(1, 12, 'Buy bread'), note(2, 13, '')],
    reminders: [],
    meetings: [meeting],
    timeZone: ZONE,
    t: (key) => key,
    onDayClick: vi.fn(),
    onEditNote: vi.fn(),
    onEditMeeting: vi.fn(),
    ...over,
  };
  return { ...render(<WeekView {...props} />), props };
}

const column = (weekday: string) => screen.getByRole('button', { name: new RegExp(`^יום ${weekday},`) }).parentElement!;

describe('WeekView columns', () => {
  it('draws seven columns, marks the selected day and today, and nests no control in a button', () => {
    const { container } = renderWeek();
    const heads = screen.getAllByRole('button', { name: /^יום / });
    expect(heads).toHaveLength(7);
    expect(heads[2].getAttribute('aria-pressed')).toBe('true');
    expect(heads.filter((h) => h.getAttribute('aria-pressed') === 'true')).toHaveLength(1);
    expect(heads[3].getAttribute('aria-current')).toBe('date');
    expect(heads[2].getAttribute('aria-label')).toBe('יום שלישי, d12 טבת תשפ״ז, 22/12/2026');
    expect(container.querySelectorAll('button button, button [role="button"], button [tabindex]')).toHaveLength(0);
  });

  it('puts each item in its own column', () => {
    renderWeek();
    const tuesday = column('שלישי');
    expect(within(tuesday).getByRole('button', { name: 'Buy bread' })).toBeTruthy();
    expect(within(tuesday).getByRole('button', { name: 'Dentist · 10:00–11:00' })).toBeTruthy();
    expect(within(column('רביעי')).getByRole('button', { name: 'Untitled' })).toBeTruthy();
    expect(within(column('שני')).queryAllByRole('button')).toHaveLength(1); // only the head
  });

  it('selects a day on a click anywhere in its column', async () => {
    const { props } = renderWeek();
    await userEvent.click(within(column('שישי')).getByText('zman.candle'));
    expect(props.onDayClick).toHaveBeenCalledWith(props.weekDays[5], expect.anything());
  });
});

describe('WeekView item menus', () => {
  it('opens a note menu on a right click without selecting the day', () => {
    const { props } = renderWeek();
    fireEvent.contextMenu(screen.getByRole('button', { name: 'Buy bread' }));
    expect(props.onEditNote).toHaveBeenCalledWith(props.notes[0], expect.anything());
    expect(props.onDayClick).not.toHaveBeenCalled();
  });

  it('opens a meeting menu from the keyboard', async () => {
    const { props } = renderWeek();
    screen.getByRole('button', { name: 'Dentist · 10:00–11:00' }).focus();
    await userEvent.keyboard('{Enter}');
    expect(props.onEditMeeting).toHaveBeenCalledWith(
      expect.objectContaining({ id: 3, labelStart: '10:00' }),
      expect.anything(),
    );
    expect(props.onDayClick).not.toHaveBeenCalled();
  });
});

describe('WeekView banner', () => {
  it('shows only the title and the portion for a week without zmanim', () => {
    renderWeek({ weekDays: Array.from({ length: 7 }, (_, i) => day(i, { zmanim: null })) });
    const pills = within(screen.getByTestId('week-pills')).getAllByRole('listitem');
    expect(pills.map((p) => p.textContent)).toEqual(['Parasha: ויחי']);
    expect(screen.getByRole('heading', { name: 'Week view' })).toBeTruthy();
  });
});

describe('a crowded column', () => {
  it('counts what it leaves out in a "+N" whose popover lists the whole day', async () => {
    const notes = ['one', 'two', 'three', 'four'].map((title, i) => note(i + 1, 12, title));
    const { props } = renderWeek({ notes, t: (key) => (key === 'cell.more' ? '+{n} more' : key) });
    const more = screen.getByRole('button', { name: '+2 more' });
    expect(screen.queryByText('three')).toBeNull();
    await userEvent.click(more);
    expect(props.onDayClick).not.toHaveBeenCalled();
    const popover = screen.getByRole('dialog');
    for (const title of ['one', 'two', 'three', 'four']) expect(within(popover).getByText(title)).toBeTruthy();
    await userEvent.keyboard('{Escape}');
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(document.activeElement).toBe(more);
  });
});
