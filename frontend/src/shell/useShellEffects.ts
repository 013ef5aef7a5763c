import { useLayoutEffect } from 'react';
import { onEvent } from '../bridge';
import { commandFor } from '../keyboard/keymap';
import type { Store } from '../state/store';
import { applyThemeClass } from './applySettings';
import { beep } from './beep';
import type { Controller } from './controller';

function overlayOpen(store: Store): boolean {
  const s = store.getState();
  return (
    s.search.open ||
    s.settingsOpen ||
    (s.notesListOpen && s.view !== 'day') ||
    s.noteEditor.open ||
    s.meetingEditor.open ||
    s.contextMenu.open ||
    document.querySelector('[role="dialog"], [role="menu"]') !== null
  );
}

// The window-wide handlers: keys, printing turned into the PDF export, the
// start-up sequence with its reminder subscription, a reminder's notification
// opening its day, and the desktop's colour preference while the theme follows it.
export function useShellEffects(c: Controller, store: Store, focusRoot: () => void): void {
  // Before the first paint, so the first calls travel while the empty shell is drawn.
  useLayoutEffect(() => {
    // Bubbling, not capturing: a control or dialog that handles a key first
    // marks it handled, and this handler then leaves it alone.
    const onKey = (e: KeyboardEvent) => {
      const command = commandFor(e, { view: store.getState().view, overlayOpen: overlayOpen(store) });
      if (!command) return;
      e.preventDefault();
      command.run(c);
    };
    window.addEventListener('keydown', onKey);

    // In a browser the page's own print function and the print event become
    // the export; the window answers its print request the same way.
    const originalPrint = window.print;
    window.print = () => void c.exportPdf();
    const onBeforePrint = (e: Event) => {
      e.preventDefault();
      e.stopImmediatePropagation();
      void c.exportPdf();
    };
    window.addEventListener('beforeprint', onBeforePrint);
    const stopPrintEvents = onEvent('print', () => void c.exportPdf());
    const stopOpenDay = onEvent('openDay', (date) => void c.openDate(date));
    const stopScheme = onEvent('colorScheme', (ev) => {
      if (store.getState().settings.theme !== 'system') return;
      applyThemeClass('system', { prefersDark: () => ev.dark, root: document.documentElement });
    });

    let stopReminders: (() => void) | null = null;
    let alive = true;
    void c.start().then((ok) => {
      if (!alive) return;
      focusRoot();
      if (ok) stopReminders = onEvent('reminder', (ev) => ev?.sound === true && beep());
    });

    return () => {
      alive = false;
      window.removeEventListener('keydown', onKey);
      window.removeEventListener('beforeprint', onBeforePrint);
      window.print = originalPrint;
      stopPrintEvents();
      stopOpenDay();
      stopScheme();
      stopReminders?.();
    };
  }, [c, store, focusRoot]);
}
