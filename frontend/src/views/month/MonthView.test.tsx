// @vitest-environment jsdom
import { cleanup, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { Holiday, Meeting, MonthCell, MonthGrid, Note, Reminder } from '../../bridge';
import { MonthView, type MonthViewProps } from './MonthView';

afterEach(cleanup);

// --- fixture: a small month built day by day -------------------------------

const YEAR = 5787;
const MONTH = 4;

function blank(): MonthCell {
  const zero = { year: 0, month: 0, day: 0 };
  return {
    jewish: zero,
    gregorian: zero,
    inMonth: false,
    isToday: false,
    isShabbat: false,
    isErevShabbat: false,
    holidays: null as unknown as Holiday[],
    dayLetters: '',
    parshaHe: '',
    omerDay: 0,
    chanukahDay: 0,
    anniversaries: [],
    sunrise: '',
    sunset: '',
    candleLighting: '',
    havdalah45: '',
    fast: null,
  };
}

// Day j falls on Gregorian 2026-12-j; weekday of day 1 is `firstWeekday`.
function makeGrid(
  opts: { days?: number; firstWeekday?: number; cells?: Record<number, Partial<MonthCell>> } = {},
): MonthGrid {
  const { days = 29, firstWeekday = 2, cells = {} } = opts;
  const flat: MonthCell[] = Array.from({ length: firstWeekday }, blank);
  for (let j = 1; j <= days; j++) {
    const weekday = (firstWeekday + j - 1) % 7;
    flat.push({
      ...blank(),
      jewish: { year: YEAR, month: MONTH, day: j },
      gregorian: { year: 2026, month: 12, day: j },
      inMonth: true,
      isShabbat: weekday === 6,
      isErevShabbat: weekday === 5,
      holidays: [],
      dayLetters: `d${j}`,
      sunrise: '06:30',
      sunset: '16:45',
      ...cells[j],
    });
  }
  while (flat.length % 7) flat.push(blank());
  const weeks: MonthCell[][] = [];
  for (let i = 0; i < flat.length; i += 7) weeks.push(flat.slice(i, i + 7));
  return {
    year: YEAR,
    month: MONTH,
    monthNameHe: 'טֵבֵת',
    yearLetters: 'תשפ״ז',
    daysInMonth: days,
    gregorianFrom: { year: 2026, month: 12, day: 1 },
    gregorianTo: { year: 2026, month: 12, day: days },
    cityName: '',
    parshiot: null,
    holidayNames: null,
    weeks,
  };
}

const holidays = (...names: string[]): Holiday[] =>
  names.map((name) => ({ id: name, name, kind: '' as Holiday['kind'] }));

function note(id: number, hd: number, title: string, body = ''): Note {
  return { id, hy: YEAR, hm: MONTH, hd, gy: 0, gm: 0, gd: 0, title, body, createdAt: '', updatedAt: '' };
}
function reminder(id: number, hd: number, title: string): Reminder {
  return {
    id,
    noteId: 0,
    hy: YEAR,
    hm: MONTH,
    hd,
    title,
    fireAt: '',
    enabled: true,
    fired: false,
    sound: false,
    createdAt: '',
  };
}
function meeting(id: number, title: string, startAt: string, endAt: string): Meeting {
  return { id, title, body: '', startAt, endAt, color: '', createdAt: '', updatedAt: '' };
}

function renderMonth(over: Partial<MonthViewProps> = {}) {
  const props: MonthViewProps = {
    monthGrid: makeGrid(),
    selected: { year: YEAR, month: MONTH, day: 1 },
    reminders: [],
    notes: [],
    meetings: [],
    timeZone: 'Asia/Jerusalem',
    t: (key) => key,
    onDayClick: vi.fn(),
    onEditNote: vi.fn(),
    onEditMeeting: vi.fn(),
    ...over,
  };
  const view = render(<MonthView {...props} />);
  return { ...view, props };
}

// A day's button is named by its date first: "d5 טבת תשפ״ז, 5/12/2026, …".
const dayButton = (day: number) =>
  screen.getByRole('button', { name: new RegExp(`^d${day} טבת תשפ״ז, ${day}/12/2026(,|$)`) });
const dayCell = (day: number) => dayButton(day).closest<HTMLElement>('.month-cell')!;
const chipsIn = (el: HTMLElement) => Array.from(el.querySelectorAll('[class*="kind-"]')).map((c) => c.textContent);

// --- tests -------------------------------------------------------------------

describe('MonthView grid shape', () => {
  it.each([
    { name: 'six weeks', grid: makeGrid({ days: 30, firstWeekday: 6 }), rows: 6 },
    { name: 'no weeks', grid: { ...makeGrid(), weeks: [] }, rows: 5 },
    { name: 'weeks sent as null', grid: { ...makeGrid(), weeks: null as unknown as MonthCell[][] }, rows: 5 },
    { name: 'four weeks', grid: makeGrid({ days: 28, firstWeekday: 0 }), rows: 4 },
  ])('$name draws $rows week rows', ({ grid, rows }) => {
    renderMonth({ monthGrid: grid });
    expect(screen.getAllByTestId('week-row')).toHaveLength(rows);
  });

  it('keeps out-of-month cells empty, hidden and unclickable', async () => {
    const { container, props } = renderMonth({ monthGrid: makeGrid({ firstWeekday: 2 }) });
    const outside = container.querySelectorAll<HTMLElement>('.month-cell.is-out');
    expect(outside).toHaveLength(2 + 4); // two leading, four trailing of 35
    for (const cell of outside) {
      expect(cell.getAttribute('aria-hidden')).toBe('true');
      expect(cell.childNodes).toHaveLength(0);
      await userEvent.click(cell);
    }
    expect(props.onDayClick).not.toHaveBeenCalled();
  });
});

describe('MonthView day cell content', () => {
  // Day 5 of a month starting on a Tuesday is a Shabbat; day 3 a Thursday.
  it.each([
    { name: 'a plain day shows three of four holidays', day: 3, cell: {}, extra: {}, shown: ['A', 'B', 'C'] },
    { name: 'a Shabbat with a portion shows two', day: 5, cell: { parshaHe: 'וַיְחִי' }, extra: {}, shown: ['A', 'B'] },
    { name: 'a day with an omer count shows two', day: 3, cell: { omerDay: 12 }, extra: {}, shown: ['A', 'B'] },
    { name: 'a day with a note shows two', day: 3, cell: {}, extra: { notes: [note(1, 3, 'n')] }, shown: ['A', 'B'] },
    {
      name: 'a day with a reminder shows two',
      day: 3,
      cell: {},
      extra: { reminders: [reminder(1, 3, 'r')] },
      shown: ['A', 'B'],
    },
    {
      name: 'a day with a meeting still shows three',
      day: 3,
      cell: {},
      extra: { meetings: [meeting(1, 'm', '2026-12-03T08:00:00Z', '2026-12-03T09:00:00Z')] },
      shown: ['A', 'B', 'C'],
    },
  ])('$name', ({ day, cell, extra, shown }) => {
    renderMonth({
      monthGrid: makeGrid({ cells: { [day]: { holidays: holidays('A', 'B', 'C', 'D'), ...cell } } }),
      ...extra,
    });
    expect(chipsIn(dayCell(day))).toEqual(shown);
  });

  it('gives holiday chips a class by kind, "kind-other" when the kind is empty', () => {
    const hs: Holiday[] = [
      { id: 'x', name: 'Fast', kind: 'tzom' },
      { id: 'y', name: 'Plain', kind: '' as Holiday['kind'] },
    ];
    renderMonth({ monthGrid: makeGrid({ cells: { 3: { holidays: hs } } }) });
    expect(within(dayCell(3)).getByTitle('Fast').classList.contains('kind-tzom')).toBe(true);
    expect(within(dayCell(3)).getByTitle('Plain').classList.contains('kind-other')).toBe(true);
  });

  it('names a day by its date, holidays and item count; the banner counts every note of the month', () => {
    const notes = [note(1, 7, 'first'), note(2, 7, 'second'), note(3, 7, 'third'), note(4, 9, '', 'body only')];
    renderMonth({
      notes,
      reminders: [reminder(1, 7, 'call')],
      monthGrid: makeGrid({ cells: { 7: { holidays: holidays('Chanukah') } } }),
    });
    expect(dayButton(7).getAttribute('aria-label')).toBe('d7 טבת תשפ״ז, 7/12/2026, Chanukah, cell.items');
    expect(within(dayCell(7)).getByText('third')).toBeTruthy();
    // An untitled note reads as such and shows its body as tooltip.
    expect(within(dayCell(9)).getByTitle('body only').textContent).toBe('Untitled');
    expect(screen.getByTestId('month-meta').textContent).toBe('29 days·1–29/12/2026·1·4');
  });

  it('marks the days of anniversaries, a yahrzeit with the memorial candle', () => {
    const marks = {
      7: { anniversaries: [{ id: 1, kind: 'yahrzeit' as const, name: 'Sarah', count: 12 }] },
      9: { anniversaries: [{ id: 2, kind: 'birthday' as const, name: 'Dan', count: 3 }] },
    };
    renderMonth({ monthGrid: makeGrid({ cells: marks }) });
    const yahrzeit = within(dayCell(7)).getByTitle('Sarah · anniversary.count.yahrzeit');
    expect(yahrzeit.classList.contains('is-yahrzeit')).toBe(true);
    expect(yahrzeit.querySelector('.lucide-flame')).toBeTruthy();
    expect(within(dayCell(9)).getByTitle('Dan · anniversary.count.birthday').querySelector('.lucide-flame')).toBeNull();
    expect(dayCell(8).querySelector('.month-line--anniversary')).toBeNull();
  });

  it('draws an overnight meeting on both of its days, with the arrow on the second', () => {
    // 22:00–02:00 in Jerusalem.
    const m = meeting(9, 'Late call', '2026-12-03T20:00:00Z', '2026-12-04T00:00:00Z');
    renderMonth({ meetings: [m] });
    const first = within(dayCell(3)).getByTitle('Late call · 22:00–23:59');
    const second = within(dayCell(4)).getByTitle('Late call · 00:00–02:00');
    expect([first.textContent, second.textContent]).toEqual(['Late call', '←Late call']);
    expect([...first.classList].filter((c) => c.startsWith('is-'))).toEqual(['is-continued-after']);
    expect([...second.classList].filter((c) => c.startsWith('is-'))).toEqual(['is-continued-before']);
    expect(within(dayCell(5)).queryByText(/Late call/)).toBeNull();
  });

  it.each([
    { name: 'the eve of Shabbat shows candle lighting', day: 4, cell: { candleLighting: '16:20' }, foot: '16:20' },
    { name: 'Shabbat shows havdalah', day: 5, cell: { havdalah45: '17:25' }, foot: '17:25' },
    { name: 'a weekday shows sunrise and sunset', day: 3, cell: {}, foot: '06:30·16:45' },
    { name: 'a day without times shows no foot', day: 2, cell: { sunrise: '' }, foot: null },
  ])('$name', ({ day, cell, foot }) => {
    renderMonth({ monthGrid: makeGrid({ cells: { [day]: cell } }) });
    expect(dayCell(day).querySelector('.month-cell__foot')?.textContent ?? null).toBe(foot);
  });
});

describe('MonthView interaction', () => {
  it('passes the clicked cell and the event (with its click count) to onDayClick', async () => {
    const { props } = renderMonth();
    await userEvent.click(dayCell(12));
    expect(props.onDayClick).toHaveBeenCalledTimes(1);
    const [cell, event] = vi.mocked(props.onDayClick).mock.calls[0];
    expect(cell.jewish).toEqual({ year: YEAR, month: MONTH, day: 12 });
    expect(event.detail).toBe(1);
  });

  it('opens the editor on a right click on a note or a meeting, not on a reminder', async () => {
    const n = note(4, 8, 'Dentist');
    const m = meeting(5, 'Standup', '2026-12-08T07:00:00Z', '2026-12-08T07:30:00Z');
    const { props } = renderMonth({ notes: [n], meetings: [m], reminders: [reminder(6, 8, 'Pills')] });
    const cell = dayCell(8);

    await userEvent.pointer({ keys: '[MouseRight]', target: within(cell).getByText('Dentist') });
    expect(props.onEditNote).toHaveBeenCalledWith(n, expect.objectContaining({ defaultPrevented: true }));

    await userEvent.pointer({ keys: '[MouseRight]', target: within(cell).getByText('Standup') });
    expect(props.onEditMeeting).toHaveBeenCalledWith(
      expect.objectContaining({ id: 5, labelStart: '09:00', labelEnd: '09:30', color: '#f43f5e' }),
      expect.objectContaining({ defaultPrevented: true }),
    );

    await userEvent.pointer({ keys: '[MouseRight]', target: within(cell).getByText('Pills') });
    expect(props.onEditNote).toHaveBeenCalledTimes(1);
    expect(props.onEditMeeting).toHaveBeenCalledTimes(1);
    expect(props.onDayClick).not.toHaveBeenCalled();
  });

  it('marks the selected day and today, and nothing for a selection in another month', () => {
    const grid = makeGrid({ cells: { 10: { isToday: true } } });
    const { rerender, props } = renderMonth({ monthGrid: grid, selected: { year: YEAR, month: MONTH, day: 14 } });
    const pressed = () => screen.getAllByRole('button', { pressed: true }).map((b) => b.getAttribute('aria-label'));
    expect(pressed()).toEqual(['d14 טבת תשפ״ז, 14/12/2026']);
    expect(dayCell(14).classList.contains('is-selected')).toBe(true);
    expect(dayButton(10).getAttribute('aria-current')).toBe('date');
    expect(dayCell(10).classList.contains('is-today')).toBe(true);

    rerender(<MonthView {...props} selected={{ year: YEAR, month: MONTH + 1, day: 14 }} />);
    expect(screen.queryAllByRole('button', { pressed: true })).toEqual([]);
  });
});

// Cell bodies of a given height in lines: jsdom lays nothing out, so the
// observer and the height the cell measures are supplied.
function withCellRoom(lines: number) {
  const pitch = 0.7 * 1.35 * 16 + 2;
  vi.stubGlobal(
    'ResizeObserver',
    class {
      observe() {}
      disconnect() {}
    },
  );
  vi.spyOn(HTMLElement.prototype, 'clientHeight', 'get').mockImplementation(function (this: HTMLElement) {
    return this.classList.contains('month-cell__body') ? lines * pitch - 2 : 0;
  });
}

describe('a crowded day', () => {
  afterEach(() => {
    vi.unstubAllGlobals();
    vi.restoreAllMocks();
  });

  it('counts what does not fit in a "+N" that opens the whole day, each item with its menu', async () => {
    withCellRoom(4);
    const notes = [note(1, 3, 'Dentist'), note(2, 3, 'Plumber')];
    const meetings = [
      meeting(5, 'Standup', '2026-12-03T07:00:00Z', '2026-12-03T07:30:00Z'),
      meeting(6, 'Review', '2026-12-03T09:00:00Z', '2026-12-03T10:00:00Z'),
    ];
    const { props } = renderMonth({
      monthGrid: makeGrid({ cells: { 3: { holidays: holidays('Chanukah') } } }),
      notes,
      meetings,
      reminders: [reminder(7, 3, 'Pills'), reminder(8, 3, 'Call mum')],
      t: (key) => (key === 'cell.more' ? '+{n} more' : key),
    });
    const cell = dayCell(3);
    // Seven lines in a room of four: three of them and the count of the other four.
    expect(cell.querySelectorAll('.month-line:not(.month-more)')).toHaveLength(3);
    const more = within(cell).getByRole('button', { name: '+4 more' });
    expect(within(cell).queryByText('Pills')).toBeNull();

    await userEvent.click(more);
    expect(props.onDayClick).not.toHaveBeenCalled();
    const popover = screen.getByRole('dialog', { name: 'd3 טבת תשפ״ז, 3/12/2026' });
    for (const text of ['Chanukah', 'Standup', 'Review', 'Dentist', 'Plumber', 'Pills', 'Call mum'])
      expect(within(popover).getByText(text)).toBeTruthy();
    within(popover).getByRole('button', { name: 'Plumber' }).focus();
    await userEvent.keyboard('{Enter}');
    expect(props.onEditNote).toHaveBeenCalledWith(notes[1], expect.anything());

    await userEvent.keyboard('{Escape}');
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(document.activeElement).toBe(more);
  });

  it('shows every line with no count when they fit, and counts holidays past the cell limit', () => {
    withCellRoom(5);
    renderMonth({
      monthGrid: makeGrid({
        cells: { 3: { holidays: holidays('A', 'B', 'C') }, 4: { holidays: holidays('A', 'B', 'C', 'D') } },
      }),
      t: (key) => (key === 'cell.more' ? '+{n} more' : key),
    });
    expect(within(dayCell(3)).queryByRole('button', { name: /more/ })).toBeNull();
    expect(chipsIn(dayCell(4))).toEqual(['A', 'B', 'C']);
    expect(within(dayCell(4)).getByRole('button', { name: '+1 more' })).toBeTruthy();
  });
});

describe('MonthBanner', () => {
  it('names the first four portions and holidays and the city', () => {
    const grid = {
      ...makeGrid(),
      parshiot: ['P1', 'P2', 'P3', 'P4', 'P5'],
      holidayNames: ['H1', 'H2', 'H3', 'H4', 'H5'],
      cityName: 'ירושלים',
    };
    renderMonth({ monthGrid: grid });
    const pills = screen.getAllByRole('listitem').map((li) => li.textContent);
    expect(pills).toEqual([
      'Parasha: P1',
      'Parasha: P2',
      'Parasha: P3',
      'Parasha: P4',
      'H1',
      'H2',
      'H3',
      'H4',
      'ירושלים',
    ]);
  });

  it('leaves out absent meta items with their separators', () => {
    renderMonth({ monthGrid: { ...makeGrid(), gregorianTo: { year: 0, month: 0, day: 0 } }, notes: [note(1, 2, 'x')] });
    expect(screen.getByTestId('month-meta').textContent).toBe('29 days·1');
    expect(screen.queryAllByRole('listitem')).toEqual([]);
  });
});
