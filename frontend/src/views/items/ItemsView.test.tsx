// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { Meeting, Note } from '../../bridge';
import { ItemsView } from './ItemsView';
import type { ItemsViewProps } from './types';

afterEach(cleanup);

const note = (id: number, title: string, body = ''): Note => ({
  id,
  hy: 5786,
  hm: 5,
  hd: 9,
  gy: 0,
  gm: 0,
  gd: 0,
  title,
  body,
  createdAt: '',
  updatedAt: '',
});
const meeting = (id: number, title: string): Meeting =>
  ({
    id,
    title,
    body: '',
    startAt: '2026-12-24T07:00:00.000Z',
    endAt: '2026-12-24T08:00:00.000Z',
    color: '',
  }) as Meeting;

function show(over: Partial<ItemsViewProps> = {}) {
  const props: ItemsViewProps = {
    notes: [note(1, 'Shopping', 'milk'), note(2, '')],
    meetings: [meeting(7, 'Standup')],
    query: '',
    timeZone: 'Asia/Jerusalem',
    t: (k) => k,
    onQuery: vi.fn(),
    onOpenNote: vi.fn(),
    onOpenMeeting: vi.fn(),
    onGoDay: vi.fn(),
    onNoteMenu: vi.fn(),
    onMeetingMenu: vi.fn(),
    ...over,
  };
  return { props, ...render(<ItemsView {...props} />) };
}

// Text queries: role queries over the whole list are slow in jsdom.
const tab = (name: string) => screen.getByText(name, { selector: 'button' });
const pressed = (name: string) => tab(name).getAttribute('aria-pressed');
const region = (heading: string) => screen.queryByText(heading, { selector: 'h3' })?.closest('section') ?? null;

describe('the item list', () => {
  it('shows the blocks of the chosen tab, and "all" again when shown anew', () => {
    const { unmount } = show();
    fireEvent.click(tab('Meetings'));
    expect([pressed('All'), pressed('Meetings')]).toEqual(['false', 'true']);
    expect(region('Notes')).toBeNull();
    expect(region('Meetings')).not.toBeNull();
    fireEvent.click(tab('Notes'));
    expect(region('Notes')).not.toBeNull();
    expect(region('Meetings')).toBeNull();
    unmount();

    show();
    expect(pressed('All')).toBe('true');
    expect(region('Notes')).not.toBeNull();
    expect(region('Meetings')).not.toBeNull();
  });

  it('filters by the shell query and reports typing to it', async () => {
    const { props } = show({ query: 'SHOP' });
    const notes = region('Notes')!;
    expect(
      within(notes)
        .getAllByRole('listitem')
        .map((li) => li.textContent),
    ).toEqual(['Shoppingmilk9/5/5786']);
    screen.getByText('No meetings');
    fireEvent.change(screen.getByRole('searchbox', { name: 'Search notes and meetings' }), { target: { value: 'x' } });
    expect(props.onQuery).toHaveBeenCalledWith('x');
  });

  it("the go button opens the note's day without opening the note; the row opens the note", async () => {
    const { props } = show();
    const row = screen.getByRole('button', { name: 'Shopping' }).closest('li')!;
    await userEvent.click(within(row).getByRole('button', { name: 'Go to day' }));
    expect(props.onGoDay).toHaveBeenCalledWith({ year: 5786, month: 5, day: 9 });
    expect(props.onOpenNote).not.toHaveBeenCalled();

    await userEvent.click(screen.getByText('milk'));
    expect(props.onOpenNote).toHaveBeenCalledWith(props.notes[0]);
  });

  it('rows open from the keyboard and give their menu on a right click', async () => {
    const { props } = show();
    screen.getByRole('button', { name: 'Untitled' }).focus();
    await userEvent.keyboard('{Enter}');
    expect(props.onOpenNote).toHaveBeenCalledWith(props.notes[1]);
    screen.getByRole('button', { name: 'Standup' }).focus();
    await userEvent.keyboard(' ');
    expect(props.onOpenMeeting).toHaveBeenCalledWith(props.meetings[0]);

    fireEvent.contextMenu(screen.getByText('Standup'));
    expect(props.onMeetingMenu).toHaveBeenCalledWith(props.meetings[0], expect.anything());
    expect(props.onOpenMeeting).toHaveBeenCalledTimes(1);
  });

  it("shows the meeting's times on the city's clocks", () => {
    show();
    screen.getByText('24/12/2026 09:00 – 24/12/2026 10:00');
  });
});
