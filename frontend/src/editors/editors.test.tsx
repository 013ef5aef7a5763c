// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { useState } from 'react';
import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import type { Note } from '../bridge';
import type { ContextMenuState, MeetingDraft, NoteDraft } from '../state/types';
import { ContextMenu } from './ContextMenu';
import { MeetingEditor } from './MeetingEditor';
import { NoteEditor } from './NoteEditor';

afterEach(cleanup);
const t = (k: string) => k;

function NoteFixture({ error = '', onSave }: { error?: string; onSave(d: NoteDraft): void }) {
  const [draft, setDraft] = useState<NoteDraft>({ id: 3, hy: 5786, hm: 5, hd: 1, title: '', body: '' });
  return (
    <NoteEditor
      draft={draft}
      dateLabel="label"
      error={error}
      t={t}
      onChange={setDraft}
      onSave={() => onSave(draft)}
      onClose={() => {}}
    />
  );
}

describe('the note editor', () => {
  it('starts in the title, and Enter there saves what was typed', async () => {
    const onSave = vi.fn();
    render(<NoteFixture onSave={onSave} />);
    expect(screen.getByRole('dialog', { name: 'Edit note' })).toBeTruthy();
    expect(document.activeElement).toBe(screen.getByRole('textbox', { name: 'Title' }));
    await userEvent.keyboard('Shopping{Enter}');
    expect(onSave).toHaveBeenCalledWith(expect.objectContaining({ title: 'Shopping' }));
  });

  it("shows a failed save's message as an alert in the dialog", () => {
    render(<NoteFixture error="note not found: 3" onSave={() => {}} />);
    expect(screen.getByRole('dialog').contains(screen.getByRole('alert'))).toBe(true);
    expect(screen.getByRole('alert').textContent).toBe('note not found: 3');
  });
});

describe('the meeting editor', () => {
  it('names each swatch by its colour and marks the chosen one; a click picks it', async () => {
    const onChange = vi.fn();
    const draft: MeetingDraft = {
      id: 0,
      title: '',
      body: '',
      startAt: '2026-01-31T09:00',
      endAt: '2026-01-31T10:00',
      color: '#6366f1',
    };
    render(
      <MeetingEditor
        draft={draft}
        dateLabel=""
        error=""
        t={t}
        onChange={onChange}
        onSave={() => {}}
        onClose={() => {}}
      />,
    );
    const swatches = screen.getAllByRole('button', { pressed: false }).filter((b) => b.title.startsWith('#'));
    expect(swatches).toHaveLength(6);
    expect(screen.getByRole('button', { name: '#6366f1', pressed: true })).toBeTruthy();
    await userEvent.click(screen.getByRole('button', { name: '#f43f5e' }));
    expect(onChange).toHaveBeenCalledWith({ ...draft, color: '#f43f5e' });
    expect((screen.getByLabelText('From') as HTMLInputElement).value).toBe('2026-01-31T09:00');
  });
});

describe('the context menu', () => {
  const menu: ContextMenuState = { open: true, x: 10, y: 10, kind: 'note', item: { id: 1, title: 'n' } as Note };

  it('takes the focus, moves with the arrows, runs the chosen item and closes on Escape', async () => {
    const onAction = vi.fn();
    const onClose = vi.fn();
    render(
      <>
        <button type="button">before</button>
        <ContextMenu menu={menu} t={t} onAction={onAction} onClose={onClose} />
      </>,
    );
    const items = screen.getAllByRole('menuitem');
    expect(items.map((i) => i.textContent)).toEqual(['Edit note', 'Go to day', 'Duplicate', 'Delete']);
    expect(document.activeElement).toBe(items[0]);
    await userEvent.keyboard('{ArrowUp}');
    expect(document.activeElement).toBe(items[3]);
    await userEvent.keyboard('{ArrowDown}{ArrowDown}{Enter}');
    expect(onAction).toHaveBeenCalledWith('day');
    await new Promise((r) => setTimeout(r, 5));
    await userEvent.keyboard('{Escape}');
    expect(onClose).toHaveBeenCalled();
  });

  it('closes on an Escape pressed the moment it shows', () => {
    const onClose = vi.fn();
    render(<ContextMenu menu={menu} t={t} onAction={() => {}} onClose={onClose} />);
    fireEvent.keyDown(document.activeElement!, { key: 'Escape' });
    expect(onClose).toHaveBeenCalled();
  });

  it('closes on a press outside it', async () => {
    const onClose = vi.fn();
    render(
      <>
        <button type="button">outside</button>
        <ContextMenu menu={menu} t={t} onAction={() => {}} onClose={onClose} />
      </>,
    );
    await new Promise((r) => setTimeout(r, 5));
    await userEvent.click(screen.getByRole('button', { name: 'outside' }));
    expect(onClose).toHaveBeenCalled();
  });
});
