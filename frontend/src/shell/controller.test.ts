// @vitest-environment jsdom
import { describe, expect, it } from 'vitest';
import { BackendError } from '../bridge/message';
import type { Settings } from '../bridge';
import { setup } from '../test/smallCalendar';

describe('start-up', () => {
  it('fills empty settings with dark, Hebrew and the month view, and loads today', async () => {
    const { c, store, root } = setup();
    expect(await c.start()).toBe(true);
    const s = store.getState();
    expect(s.settings).toMatchObject({ theme: 'dark', language: 'he', defaultView: 'month' });
    expect(root.classList.contains('light')).toBe(false);
    expect(s.view).toBe('month');
    expect(s.cursor).toEqual({ year: 5787, month: 4, day: 30 });
    expect(s.loading).toBe(false);
    expect(s.monthGrid?.month).toBe(4);
  });

  it.each([
    ['items', 'month'],
    ['year', 'year'],
  ] as const)('a saved default view %s starts in %s', async (saved, expected) => {
    const { c, store } = setup({ GetSettings: () => ({ defaultView: saved }) as Settings });
    await c.start();
    expect(store.getState().view).toBe(expected);
  });

  it('asks the window for its theme before reading the media query', async () => {
    const { c, root, calls } = setup({ GetSettings: () => ({ theme: 'system' }) as Settings });
    await c.start();
    expect(calls.map(([n]) => n)).toContain('WindowSetSystemDefaultTheme');
    expect(root.classList.contains('light')).toBe(false);
  });
});

describe('PDF export', () => {
  it.each([
    [new BackendError('הקובץ כבר קיים', 'file-exists'), 'error.file-exists'],
    [new Error('נכשל'), 'PDF export failed (נכשל)'],
    ['plain text', 'PDF export failed (plain text)'],
    [new Error(''), 'PDF export failed'],
  ])('a failure %# shows an alert', async (failure, text) => {
    const { c, alert } = setup({
      ExportCalendarPDF: () => {
        throw failure;
      },
    });
    await c.start();
    await c.exportPdf();
    expect(alert).toHaveBeenCalledWith(text);
  });

  it('sends the view and the cursor date, and nothing from the item list', async () => {
    const { c, calls } = setup();
    await c.start();
    await c.exportPdf();
    expect(calls.at(-1)).toEqual(['ExportCalendarPDF', ['month', 5787, 4, 30]]);
    await c.switchView('items');
    calls.length = 0;
    await c.exportPdf();
    expect(calls).toEqual([]);
  });
});
