// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { Note, YearDayCell, YearMonthSummary } from '../../bridge';
import { YearView, type YearViewProps } from './YearView';

afterEach(cleanup);

const YEAR = 5784;

// A 29-day month starting on a Tuesday, its days lettered d1…d29.
function summary(month: number, name: string): YearMonthSummary {
  const out = (): YearDayCell => ({
    day: 0,
    dayLetters: '',
    gregDay: 0,
    gregMonth: 0,
    inMonth: false,
    isToday: false,
    isShabbat: false,
  });
  const flat: YearDayCell[] = [out(), out()];
  for (let d = 1; d <= 29; d++) {
    flat.push({
      day: d,
      dayLetters: `d${d}`,
      gregDay: d,
      gregMonth: 3,
      inMonth: true,
      isToday: false,
      isShabbat: (d + 1) % 7 === 6,
    });
  }
  while (flat.length % 7) flat.push(out());
  const weeks: YearDayCell[][] = [];
  for (let i = 0; i < flat.length; i += 7) weeks.push(flat.slice(i, i + 7));
  return {
    month,
    monthNameHe: name,
    days: 29,
    gregorianFrom: { year: 2024, month: 3, day: 1 },
    gregorianTo: { year: 2024, month: 3, day: 29 },
    weeks,
    anniversaryCount: 0,
  };
}

function note(id: number, hm: number, title: string, body = ''): Note {
  return { id, hy: YEAR, hm, hd: 5, gy: 0, gm: 0, gd: 0, title, body, createdAt: '', updatedAt: '' };
}

function renderYear(over: Partial<YearViewProps> = {}) {
  const props: YearViewProps = {
    yearMonths: [summary(12, 'אדר א'), summary(13, 'אדר ב')],
    year: YEAR,
    selectedMonth: 12,
    selectedDay: 3,
    todayMonth: 0,
    isCurrentYear: false,
    reminderCounts: {},
    notesByMonth: { 12: [note(1, 12, 'Purim Katan', 'seuda')], 13: [note(2, 13, '')] },
    t: (key) => key,
    onMonthClick: vi.fn(),
    onDayClick: vi.fn(),
    onOpenNoteDay: vi.fn(),
    onEditNote: vi.fn(),
    ...over,
  };
  render(<YearView {...props} />);
  return props;
}

const card = (name: string) => screen.getByRole('group', { name });
const badge = (name: string) => within(card(name)).getByRole('button', { name: /^Notes/ });
// The outside-press and Escape listeners start one tick after opening.
const nextTick = () => act(() => new Promise((resolve) => setTimeout(resolve, 0)));

describe('month cards', () => {
  it.each(['{Enter}', ' '])('%j on a focused card is a single click on its month', async (key) => {
    const props = renderYear();
    const user = userEvent.setup();
    within(card('אדר ב')).getByRole('button', { name: 'אדר ב' }).focus();
    await user.keyboard(key);
    expect(props.onMonthClick).toHaveBeenCalledTimes(1);
    expect(props.onMonthClick).toHaveBeenCalledWith(13, { detail: 1 });
  });

  it('a click anywhere on a card activates its month', async () => {
    const props = renderYear();
    await userEvent.click(within(card('אדר ב')).getByText('3/2024'));
    expect(props.onMonthClick).toHaveBeenCalledWith(13, expect.objectContaining({ detail: 1 }));
  });

  it('a day click names the day and stops before the card', async () => {
    const props = renderYear();
    await userEvent.click(within(card('אדר ב')).getByRole('button', { name: /^d7 / }));
    expect(props.onDayClick).toHaveBeenCalledWith(
      { year: YEAR, month: 13, day: 7, inMonth: true, jewish: { year: YEAR, month: 13, day: 7 } },
      expect.anything(),
    );
    expect(props.onMonthClick).not.toHaveBeenCalled();
  });

  it("marks the cursor's day only in the cursor's month, and no card is a button inside a button", () => {
    renderYear();
    const picked = document.querySelectorAll('[aria-pressed="true"]');
    expect(picked).toHaveLength(1);
    expect(within(card('אדר א')).getByRole('button', { name: /^d3 / })).toBe(picked[0]);
    expect(document.querySelector('button button')).toBeNull();
  });

  it('shows the badges only for months that have reminders or notes', () => {
    renderYear({ reminderCounts: { 13: 2 }, notesByMonth: { 12: [note(1, 12, 'x')] } });
    expect(within(card('אדר ב')).getByTitle('Reminders').textContent).toBe('2');
    expect(within(card('אדר ב')).queryByTitle('Notes')).toBeNull();
    expect(within(card('אדר א')).queryByTitle('Reminders')).toBeNull();
    expect(within(card('אדר א')).getByTitle('Notes').textContent).toBe('1');
  });
});

describe('notes popover', () => {
  it('opens from the badge without activating the month, and closes on its button', async () => {
    const props = renderYear();
    await userEvent.click(badge('אדר א'));
    const dialog = screen.getByRole('dialog', { name: 'Notes · אדר א' });
    expect(props.onMonthClick).not.toHaveBeenCalled();
    await userEvent.click(within(dialog).getByRole('button', { name: 'Close' }));
    expect(screen.queryByRole('dialog')).toBeNull();
  });

  it('opening B closes A, and pressing B again closes it', async () => {
    renderYear();
    await userEvent.click(badge('אדר א'));
    await nextTick();
    await userEvent.click(badge('אדר ב'));
    expect(screen.getAllByRole('dialog')).toEqual([screen.getByRole('dialog', { name: 'Notes · אדר ב' })]);
    await nextTick();
    await userEvent.click(badge('אדר ב'));
    expect(screen.queryByRole('dialog')).toBeNull();
  });

  it('closes on a press outside or on Escape, but not on the press that opened it', async () => {
    renderYear();
    fireEvent.click(badge('אדר א'));
    // The opening press is already over when the listeners arrive.
    fireEvent.pointerDown(document.body);
    expect(screen.getByRole('dialog')).toBeTruthy();
    await nextTick();
    fireEvent.pointerDown(within(screen.getByRole('dialog')).getByText('seuda'));
    expect(screen.getByRole('dialog')).toBeTruthy();
    fireEvent.pointerDown(document.body);
    expect(screen.queryByRole('dialog')).toBeNull();

    fireEvent.click(badge('אדר א'));
    await nextTick();
    fireEvent.keyDown(document, { key: 'Escape' });
    expect(screen.queryByRole('dialog')).toBeNull();
  });

  it('takes the focus on opening and gives it back to the badge on Escape', async () => {
    renderYear();
    const user = userEvent.setup();
    badge('אדר א').focus();
    await user.keyboard('{Enter}');
    expect(screen.getByRole('dialog').contains(document.activeElement)).toBe(true);
    await user.keyboard('{Escape}');
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(document.activeElement).toBe(badge('אדר א'));
  });

  it('an item opens its day and closes; a right click edits; neither reaches the card', async () => {
    const props = renderYear();
    await userEvent.click(badge('אדר ב'));
    const item = within(screen.getByRole('dialog')).getByRole('button', { name: /Untitled/ });
    fireEvent.contextMenu(item);
    expect(props.onEditNote).toHaveBeenCalledWith(props.notesByMonth[13][0], expect.anything());
    await userEvent.click(item);
    expect(props.onOpenNoteDay).toHaveBeenCalledWith(props.notesByMonth[13][0]);
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(props.onMonthClick).not.toHaveBeenCalled();
  });
});
