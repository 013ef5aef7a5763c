// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import type { Meeting } from '../../bridge';
import { DayTimeline } from './DayTimeline';
import type { DayTimelineProps } from './types';

afterEach(cleanup);
// jsdom has no pointer capture, and the jsdom that runs on Node 18 no
// PointerEvent either: the track reads only the mouse fields and the id.
beforeAll(() => {
  if (typeof window.PointerEvent === 'undefined') {
    class PointerEventShim extends MouseEvent {
      readonly pointerId: number;
      constructor(type: string, init: PointerEventInit = {}) {
        super(type, init);
        this.pointerId = init.pointerId ?? 0;
      }
    }
    window.PointerEvent = PointerEventShim as unknown as typeof PointerEvent;
  }
  HTMLElement.prototype.setPointerCapture = vi.fn();
});

const ZONE = 'Asia/Jerusalem'; // UTC+2 in December
const DAY = { year: 2026, month: 12, day: 24 };
const TRACK_TOP = 100;
const TRACK_HEIGHT = 17 * 48; // 1 px is 1.25 minutes

const utc = (hh: number, mm: number, day = 24) => new Date(Date.UTC(2026, 11, day, hh - 2, mm)).toISOString();
const meeting = (id: number, title: string, from: [number, number], to: [number, number, number?]): Meeting => ({
  id,
  title,
  body: '',
  startAt: utc(...from),
  endAt: utc(...to),
  color: '',
  createdAt: '',
  updatedAt: '',
});

function renderTimeline(over: Partial<DayTimelineProps> = {}) {
  const props: DayTimelineProps = {
    meetings: [],
    gregorian: DAY,
    timeZone: ZONE,
    t: (key) => key,
    onRemove: vi.fn(),
    onEdit: vi.fn(),
    onCreateRange: vi.fn(),
    ...over,
  };
  const view = render(<DayTimeline {...props} />);
  const track = screen.getByTestId('day-track');
  vi.spyOn(track, 'getBoundingClientRect').mockReturnValue({
    top: TRACK_TOP,
    height: TRACK_HEIGHT,
    bottom: TRACK_TOP + TRACK_HEIGHT,
    left: 0,
    right: 600,
    width: 600,
    x: 0,
    y: TRACK_TOP,
  } as DOMRect);
  return { ...view, props, track };
}

// A press, optional moves and a release of the primary pointer at track offsets.
function drag(target: HTMLElement, ...ys: number[]) {
  const at = (y: number) => ({ clientY: TRACK_TOP + y, pointerId: 1, button: 0 });
  fireEvent.pointerDown(target, at(ys[0]));
  for (const y of ys.slice(1)) fireEvent.pointerMove(target, at(y));
  fireEvent.pointerUp(target, at(ys[ys.length - 1]));
}
const created = (fn: DayTimelineProps['onCreateRange']) =>
  vi.mocked(fn!).mock.calls.map(([s, e]) => `${s.toISOString()} ${e.toISOString()}`);
const bar = (title: string) => screen.getByRole('button', { name: new RegExp(`^${title} · `) });
const barBox = (title: string) => bar(title).parentElement!;

describe('DayTimeline drawing', () => {
  it('draws a meeting from before the window from the top, labelled by its own times', () => {
    renderTimeline({ meetings: [meeting(1, 'Early', [5, 0], [7, 0])] });
    const box = barBox('Early');
    expect(box.style.top).toBe('0%');
    expect(Number.parseFloat(box.style.height)).toBeCloseTo(100 / 17);
    expect(box.title).toBe('Early · 05:00–07:00');
    expect(screen.queryByText('Drag to create meeting')).toBeNull();
  });

  it('lists meetings outside the hours over and under the track, each with its menu and delete', async () => {
    const late = meeting(2, 'Late', [23, 30], [23, 45]);
    const { props } = renderTimeline({
      meetings: [late, meeting(3, 'Dawn', [4, 0], [5, 30]), meeting(4, 'Overnight', [22, 30], [1, 0, 25])],
    });
    const later = screen.getByRole('region', { name: 'Later' });
    expect(within(later).getByRole('button', { name: 'Late · 23:30–23:45' })).toBeTruthy();
    expect(
      within(screen.getByRole('region', { name: 'Earlier' })).getByRole('button', { name: 'Dawn · 04:00–05:30' }),
    ).toBeTruthy();
    // A meeting that reaches into the window is a bar, not a row.
    expect(bar('Overnight').textContent).toBe('Overnight22:30–23:59 →');
    expect(screen.queryByText('Drag to create meeting')).toBeNull();

    within(later).getByRole('button', { name: /^Late/ }).focus();
    await userEvent.keyboard('{Enter}');
    expect(props.onEdit).toHaveBeenCalledWith(
      expect.objectContaining({ id: 2, labelStart: '23:30' }),
      expect.objectContaining({ type: 'contextmenu' }),
    );
    await userEvent.click(within(later).getByRole('button', { name: 'Delete' }));
    expect(props.onRemove).toHaveBeenCalledWith(2);
  });

  it.each([
    { name: 'creating is on', creating: true, text: 'Drag to create meeting' },
    { name: 'creating is off', creating: false, text: 'No meetings' },
  ])('shows the empty state when the day has no meetings and $name', ({ creating, text }) => {
    renderTimeline(creating ? {} : { onCreateRange: undefined });
    expect(screen.getByText(text)).toBeTruthy();
  });

  it('puts overlapping meetings side by side and the others across the whole width', () => {
    renderTimeline({
      meetings: [
        meeting(1, 'A', [9, 0], [11, 0]),
        meeting(2, 'B', [10, 0], [12, 0]),
        meeting(3, 'C', [12, 0], [13, 0]),
      ],
    });
    const place = (t: string) => [barBox(t).style.insetInlineStart, barBox(t).style.width];
    expect(place('A')).toEqual(['calc(0% + 3px)', 'calc(50% - 6px)']);
    expect(place('B')).toEqual(['calc(50% + 3px)', 'calc(50% - 6px)']);
    expect(place('C')).toEqual(['calc(0% + 3px)', 'calc(100% - 6px)']);
  });
});

describe('DayTimeline interaction', () => {
  it.each([
    { name: 'a click at 10:20', ys: [208], want: ['2026-12-24T08:15:00.000Z 2026-12-24T09:15:00.000Z'] },
    {
      name: 'a 6 px drag within 10:15',
      ys: [200, 203, 206],
      want: ['2026-12-24T08:15:00.000Z 2026-12-24T08:45:00.000Z'],
    },
    {
      name: 'a drag upwards from 14:00 to 12:00',
      ys: [384, 330, 288],
      want: ['2026-12-24T10:00:00.000Z 2026-12-24T12:00:00.000Z'],
    },
  ])('creates a range in the city zone from $name', ({ ys, want }) => {
    const { props, track } = renderTimeline();
    drag(track, ...ys);
    expect(created(props.onCreateRange)).toEqual(want);
    expect(screen.queryByTestId('day-draft')).toBeNull();
  });

  it('shows the draft with its times while dragging, and a cancelled pointer creates nothing', () => {
    const { props, track } = renderTimeline();
    fireEvent.pointerDown(track, { clientY: TRACK_TOP + 288, pointerId: 1, button: 0 });
    fireEvent.pointerMove(track, { clientY: TRACK_TOP + 384, pointerId: 1 });
    const draft = screen.getByTestId('day-draft');
    expect([draft.style.top, draft.style.height, draft.textContent]).toEqual(['288px', '96px', '12:00–14:00']);
    fireEvent.pointerCancel(track, { pointerId: 1 });
    expect(screen.queryByTestId('day-draft')).toBeNull();
    expect(props.onCreateRange).not.toHaveBeenCalled();
  });

  it('starts no drag from a press on a bar, and its delete button removes it at once', async () => {
    const { props } = renderTimeline({ meetings: [meeting(5, 'Standup', [10, 0], [11, 0])] });
    drag(bar('Standup'), 208, 300);
    expect(props.onCreateRange).not.toHaveBeenCalled();
    await userEvent.click(within(barBox('Standup')).getByRole('button', { name: 'Delete' }));
    expect(props.onRemove).toHaveBeenCalledWith(5);
    expect(props.onEdit).not.toHaveBeenCalled();
    expect(props.onCreateRange).not.toHaveBeenCalled();
  });

  it('opens the menu of a bar on a right click, on Enter or on Space', async () => {
    const { props } = renderTimeline({ meetings: [meeting(5, 'Standup', [10, 0], [11, 0])] });
    await userEvent.pointer({ keys: '[MouseRight]', target: bar('Standup') });
    bar('Standup').focus();
    await userEvent.keyboard('{Enter}');
    await userEvent.keyboard(' ');
    expect(vi.mocked(props.onEdit).mock.calls.map(([m, e]) => [m.id, e.type, e.defaultPrevented])).toEqual([
      [5, 'contextmenu', true],
      [5, 'contextmenu', true],
      [5, 'contextmenu', true],
    ]);
    expect(props.onCreateRange).not.toHaveBeenCalled();
  });

  it('ignores other buttons and creates nothing when creating is off', () => {
    const { track } = renderTimeline({ onCreateRange: undefined });
    drag(track, 100, 300);
    fireEvent.pointerDown(track, { clientY: TRACK_TOP + 100, pointerId: 1, button: 2 });
    expect(screen.queryByTestId('day-draft')).toBeNull();
  });
});
