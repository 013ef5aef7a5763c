// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { useRef, useState } from 'react';
import { cleanup, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { Dialog } from './Dialog';

afterEach(cleanup);

function Fixture({ onClose = () => {} }: { onClose?: () => void }) {
  const [open, setOpen] = useState(false);
  const name = useRef<HTMLInputElement>(null);
  return (
    <>
      <button type="button" onClick={() => setOpen(true)}>
        open
      </button>
      {open && (
        <Dialog
          title="Edit note"
          closeLabel="Close"
          initialFocus={name}
          onClose={() => {
            onClose();
            setOpen(false);
          }}
          footer={<button type="button">Save</button>}
        >
          <p>body text</p>
          <input ref={name} aria-label="name" />
        </Dialog>
      )}
    </>
  );
}

async function openFixture(onClose = vi.fn()) {
  const user = userEvent.setup();
  render(<Fixture onClose={onClose} />);
  await user.click(screen.getByRole('button', { name: 'open' }));
  return { user, onClose, dialog: screen.getByRole('dialog', { name: 'Edit note' }) };
}

describe('Dialog', () => {
  it('is a modal dialog named by its heading, with a named close button', async () => {
    const { dialog } = await openFixture();
    expect(dialog.getAttribute('aria-modal')).toBe('true');
    const close = screen.getByRole('button', { name: 'Close' });
    expect(close.getAttribute('title')).toBe('Close');
  });

  it.each([
    ['Escape', async (user: ReturnType<typeof userEvent.setup>) => user.keyboard('{Escape}')],
    [
      'the cross',
      async (user: ReturnType<typeof userEvent.setup>) => user.click(screen.getByRole('button', { name: 'Close' })),
    ],
    [
      'the backdrop',
      async (user: ReturnType<typeof userEvent.setup>) => user.click(screen.getByRole('dialog').parentElement!),
    ],
  ])('closes by %s and gives focus back to the opener', async (_how, act) => {
    const { user, onClose } = await openFixture();
    await act(user);
    expect(onClose).toHaveBeenCalledOnce();
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(document.activeElement).toBe(screen.getByRole('button', { name: 'open' }));
  });

  it('stays open for clicks inside, also for a drag that ends on the backdrop', async () => {
    const { user, onClose, dialog } = await openFixture();
    await user.click(screen.getByText('body text'));
    await user.pointer([
      { keys: '[MouseLeft>]', target: screen.getByText('body text') },
      { keys: '[/MouseLeft]', target: dialog.parentElement! },
    ]);
    expect(onClose).not.toHaveBeenCalled();
  });

  it('keeps its Escape from the page', async () => {
    const pageKeys = vi.fn();
    window.addEventListener('keydown', pageKeys);
    try {
      const { user } = await openFixture();
      await user.keyboard('{Escape}');
      expect(pageKeys).not.toHaveBeenCalled();
    } finally {
      window.removeEventListener('keydown', pageKeys);
    }
  });

  it('focuses the chosen element and keeps Tab inside', async () => {
    const { user } = await openFixture();
    const name = screen.getByRole('textbox', { name: 'name' });
    const close = screen.getByRole('button', { name: 'Close' });
    const save = screen.getByRole('button', { name: 'Save' });
    expect(document.activeElement).toBe(name);
    await user.tab();
    expect(document.activeElement).toBe(save);
    await user.tab();
    expect(document.activeElement).toBe(close);
    await user.tab({ shift: true });
    expect(document.activeElement).toBe(save);
  });

  it('focuses the panel when no element is chosen', async () => {
    render(
      <Dialog title="Plain" closeLabel="Close" onClose={() => {}}>
        text
      </Dialog>,
    );
    expect(document.activeElement).toBe(screen.getByRole('dialog', { name: 'Plain' }));
  });
});
