// @vitest-environment jsdom
import { cleanup, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { SearchHit } from '../bridge';
import { SearchDialog } from './SearchDialog';
import type { SearchDialogProps } from './types';

afterEach(cleanup);

const hits: SearchHit[] = [
  { kind: 'note', id: 4, title: 'Shopping', subtitle: '14/7/5786', hy: 5786, hm: 7, hd: 14 },
  { kind: 'holiday', id: 0, title: 'פסח', subtitle: '15/1/5786 · 2/4/2026', hy: 5786, hm: 1, hd: 15, color: 'chag' },
  { kind: 'holiday', id: 0, title: 'פסח', subtitle: '', hy: 5786, hm: 1, hd: 16 },
  { kind: 'task' as SearchHit['kind'], id: 9, title: 'Odd', subtitle: '', hy: 0, hm: 0, hd: 0 },
];

function show(over: Partial<SearchDialogProps> = {}) {
  const props: SearchDialogProps = {
    open: true,
    results: [],
    query: '',
    loading: false,
    t: (k) => `«${k}»`,
    onClose: vi.fn(),
    onSearch: vi.fn(),
    onSelect: vi.fn(),
    ...over,
  };
  render(<SearchDialog {...props} />);
  return props;
}

describe('the search dialog', () => {
  it('is named, takes the focus in its field and passes each change on', async () => {
    const p = show();
    const input = screen.getByRole('textbox', { name: '«Search notes, meetings, holidays»' });
    expect(screen.getByRole('dialog', { name: '«Search»' })).toBeTruthy();
    expect(document.activeElement).toBe(input);
    await userEvent.type(input, 'ab');
    expect(p.onSearch).toHaveBeenCalledWith('a');
    expect(p.onSearch).toHaveBeenCalledTimes(2);
  });

  it.each([
    ['busy', { loading: true, results: hits, query: 'x' }, '…'],
    ['nothing typed', { query: '  ' }, '«Type to search»'],
    ['nothing found', { query: 'zz' }, '«No results»'],
  ])('shows a placeholder when %s', (_name, over, text) => {
    show(over);
    expect(screen.getByText(text)).toBeTruthy();
    expect(screen.queryAllByRole('button', { name: /Shopping/ })).toHaveLength(0);
  });

  it('lists each hit with its kind, title and subtitle; an unknown kind shows as sent', () => {
    show({ results: hits, query: 'x' });
    const rows = screen.getAllByRole('listitem').map((li) => li.textContent);
    expect(rows).toEqual(['«Note»Shopping14/7/5786', '«Holiday»פסח15/1/5786 · 2/4/2026', '«Holiday»פסח', 'taskOdd']);
  });

  it("shows a meeting's start on the city's clocks, and a start it cannot read as sent", () => {
    const meeting = (subtitle: string): SearchHit => ({
      kind: 'meeting',
      id: 2,
      title: 'Dentist',
      subtitle,
      hy: 0,
      hm: 0,
      hd: 0,
    });
    show({ results: [meeting('2026-12-20T16:00:00.000Z'), meeting('soon')], query: 'x', timeZone: 'Asia/Jerusalem' });
    const rows = screen.getAllByRole('listitem').map((li) => li.textContent);
    expect(rows).toEqual(['«Meeting»Dentist20/12/2026 18:00', '«Meeting»Dentistsoon']);
  });

  it('Up and Down walk from the field through the rows, Enter chooses, Escape closes', async () => {
    const p = show({ results: hits, query: 'x' });
    const user = userEvent.setup();
    const input = screen.getByRole('textbox');
    await user.keyboard('{ArrowDown}{ArrowDown}{ArrowDown}{ArrowUp}');
    expect(document.activeElement?.textContent).toContain('15/1/5786');
    await user.keyboard('{Enter}');
    expect(p.onSelect).toHaveBeenCalledWith(hits[1]);
    await user.keyboard('{ArrowUp}{ArrowUp}');
    expect(document.activeElement).toBe(input);
    await user.keyboard('{Escape}');
    expect(p.onClose).toHaveBeenCalledTimes(1);
  });
});
