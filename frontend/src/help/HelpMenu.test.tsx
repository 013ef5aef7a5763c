// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { cleanup, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { createPageTranslator } from '../i18n';
import { HelpMenu } from './HelpMenu';
import type { Publisher } from '../feed/publisher';
import type { FeedConfig } from '../feed/types';

afterEach(cleanup);

const t = (key: string) => `t:${key}`;
const fullPublisher: Publisher = {
  site: { name: 'publisher.example', url: 'https://publisher.example/' },
  downloadsUrl: 'https://publisher.example/he/downloads.php',
  phone: '02-555-0100',
  email: 'author@publisher.example',
  feedEnabled: true,
  version: '1.0.4',
};
const feed = (update: Partial<FeedConfig['update']>): FeedConfig => ({
  intervalMinutes: 5,
  items: [],
  update: { hasUpdate: false, clientVersion: '1.0.4', latestVersion: '', message: '', url: '', ...update },
});

function setup({
  publisher = fullPublisher,
  fetchAds = vi.fn(async () => feed({ latestVersion: '1.0.4' })),
  tr = t,
  onQuit = undefined as (() => void) | undefined,
} = {}) {
  const openURL = vi.fn(async () => null);
  const user = userEvent.setup();
  render(<HelpMenu t={tr} openURL={openURL} fetchAds={fetchAds} onQuit={onQuit} publisher={publisher} />);
  const button = screen.getByRole('button', { name: tr('Help') });
  const choose = async (name: string) => {
    await user.click(button);
    await user.click(screen.getByRole('menuitem', { name }));
  };
  return { user, button, openURL, fetchAds, choose };
}

// A feed answer the test releases when it wants.
function pendingFeeds() {
  const answers: ((f: FeedConfig) => void)[] = [];
  const fetchAds = vi.fn(() => new Promise<FeedConfig>((resolve) => answers.push(resolve)));
  return { fetchAds, answer: (i: number, f: FeedConfig) => answers[i](f) };
}

describe('the help menu', () => {
  it('is a popup menu reached with the arrow keys, closed by Escape with focus back on its button', async () => {
    const { user, button } = setup();
    expect(button.getAttribute('aria-haspopup')).toBe('menu');
    expect(button.getAttribute('aria-expanded')).toBe('false');
    await user.click(button);
    expect(button.getAttribute('aria-expanded')).toBe('true');
    const items = within(screen.getByRole('menu')).getAllByRole('menuitem');
    expect(items.map((i) => i.textContent)).toEqual(['t:About', 't:Help guide', 't:License', 't:Check for updates']);
    expect(document.activeElement).toBe(items[0]);
    await user.keyboard('{ArrowDown}');
    expect(document.activeElement).toBe(items[1]);
    await user.keyboard('{ArrowUp}{ArrowUp}');
    expect(document.activeElement).toBe(items[3]);
    await user.keyboard('{Home}');
    expect(document.activeElement).toBe(items[0]);
    await user.keyboard('{Escape}');
    expect(screen.queryByRole('menu')).toBeNull();
    expect(document.activeElement).toBe(button);
    expect(button.getAttribute('aria-expanded')).toBe('false');
  });

  it.each([
    ['he', 'יציאה'],
    ['en', 'Quit'],
  ])('ends with Quit, showing its key, when the page can quit (%s)', async (lang, word) => {
    const translator = createPageTranslator();
    translator.applyLanguage(lang);
    const onQuit = vi.fn();
    const { user, button } = setup({ onQuit, tr: (key: string) => translator.t(key) });
    await user.click(button);
    const quit = within(screen.getByRole('menu')).getAllByRole('menuitem').at(-1)!;
    expect(quit.textContent).toBe(`${word}Ctrl+Q`);
    expect(quit.getAttribute('aria-keyshortcuts')).toBe('Control+Q');
    await user.click(quit);
    expect(onQuit).toHaveBeenCalledTimes(1);
    expect(screen.queryByRole('menu')).toBeNull();
  });

  it('closes on a click beside it', async () => {
    const { user, button } = setup();
    await user.click(button);
    await user.click(document.querySelector('.fixed.inset-0') as HTMLElement);
    expect(screen.queryByRole('menu')).toBeNull();
  });

  it.each([
    ['t:About', 't:About'],
    ['t:Help guide', 't:Help guide'],
    ['t:License', 't:License'],
  ])('opens %s as a dialog that gives focus back to the help button', async (item, heading) => {
    const { user, button, choose } = setup();
    await choose(item);
    expect(screen.queryByRole('menu')).toBeNull();
    const dialog = screen.getByRole('dialog', { name: heading });
    const closers = within(dialog).getAllByRole('button', { name: 't:Close' });
    for (const c of closers) expect(c.title === 't:Close' || c.textContent === 't:Close').toBe(true);
    await user.click(closers[0]);
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(document.activeElement).toBe(button);
  });
});

describe('the update check', () => {
  it('shows "Checking…", then the newer version with a download button', async () => {
    const { fetchAds, answer } = pendingFeeds();
    const { user, choose, openURL } = setup({ fetchAds });
    await choose('t:Check for updates');
    const dialog = screen.getByRole('dialog', { name: 't:Check for updates' });
    expect(dialog.textContent).toContain('t:Checking…');
    answer(0, feed({ hasUpdate: true, latestVersion: '1.0.5', message: 'Now faster', url: '' }));
    await within(dialog).findByText('Now faster');
    expect(dialog.textContent).toContain('t:update.available · 1.0.5');
    // The answer is announced where it changes; the download comes before Close.
    expect(within(dialog).getByRole('status').getAttribute('aria-live')).toBe('polite');
    expect(within(dialog).getByRole('status').textContent).toContain('Now faster');
    const download = within(dialog).getByRole('button', { name: 't:update.download' });
    const footerClose = within(dialog)
      .getAllByRole('button', { name: 't:Close' })
      .find((b) => b.textContent === 't:Close');
    expect(download.compareDocumentPosition(footerClose!) & Node.DOCUMENT_POSITION_FOLLOWING).toBeTruthy();
    await user.click(download);
    expect(openURL).toHaveBeenCalledWith('https://publisher.example/he/downloads.php');
  });

  it.each([
    [
      'up to date when the feed names the latest version',
      async () => feed({ latestVersion: '1.0.4' }),
      't:update.up_to_date',
    ],
    ['an error when the feed names no version', async () => feed({}), 't:update.error'],
    [
      'an error when the feed cannot be reached',
      async () => {
        throw new Error('ads http 500');
      },
      't:update.error',
    ],
  ])('reports %s', async (_, fetcher, text) => {
    const { choose } = setup({ fetchAds: vi.fn(fetcher) });
    await choose('t:Check for updates');
    await within(screen.getByRole('dialog')).findByText(text);
  });

  it('replaces an earlier answer with "Checking…", and an earlier check that answers late is not shown', async () => {
    const { fetchAds, answer } = pendingFeeds();
    const { user, choose } = setup({ fetchAds });
    await choose('t:Check for updates');
    await user.click(screen.getByRole('button', { name: 't:Close' }));
    await choose('t:Check for updates');
    answer(0, feed({ hasUpdate: true, message: 'stale' }));
    await new Promise((r) => setTimeout(r, 20));
    const dialog = screen.getByRole('dialog');
    expect(dialog.textContent).toContain('t:Checking…');
    answer(1, feed({ latestVersion: '1.0.4' }));
    await within(dialog).findByText('t:update.up_to_date');
    await user.click(within(dialog).getAllByRole('button', { name: 't:Close' })[1]);
    await choose('t:Check for updates');
    expect(screen.getByRole('dialog').textContent).toContain('t:Checking…');
    expect(screen.getByRole('dialog').textContent).not.toContain('t:update.up_to_date');
  });

  it('without a feed is still offered, answers the error at once and never asks the feed', async () => {
    const { user, button, fetchAds, choose } = setup({ publisher: { ...fullPublisher, feedEnabled: false } });
    await user.click(button);
    expect(screen.getAllByRole('menuitem').map((i) => i.textContent)).toEqual([
      't:About',
      't:Help guide',
      't:License',
      't:Check for updates',
    ]);
    await user.keyboard('{Escape}');
    await choose('t:Check for updates');
    const dialog = screen.getByRole('dialog', { name: 't:Check for updates' });
    expect(within(dialog).getByRole('status').textContent).toBe('t:update.error');
    expect(dialog.textContent).not.toContain('t:Checking…');
    expect(fetchAds).not.toHaveBeenCalled();
  });
});

describe('the publisher in About and the Help guide', () => {
  it('shows the site, phone and e-mail and opens the site and a mailto: link', async () => {
    const { user, choose, openURL } = setup();
    await choose('t:About');
    const dialog = screen.getByRole('dialog', { name: 't:About' });
    expect(dialog.textContent).toContain('02-555-0100');
    await user.click(within(dialog).getByRole('button', { name: 'publisher.example' }));
    await user.click(within(dialog).getByRole('button', { name: 'author@publisher.example' }));
    expect(openURL.mock.calls).toEqual([['https://publisher.example/'], ['mailto:author@publisher.example']]);
  });

  it('hides what the build leaves unset, buttons included', async () => {
    const bare = { ...fullPublisher, site: null, phone: null, email: null };
    const { user, choose } = setup({ publisher: bare });
    await choose('t:About');
    const about = screen.getByRole('dialog', { name: 't:About' });
    expect(
      within(about)
        .getAllByRole('button')
        .map((b) => b.getAttribute('aria-label')),
    ).toEqual(['t:Close']);
    expect(about.textContent).not.toContain('publisher.example');
    await user.click(within(about).getByRole('button', { name: 't:Close' }));
    await choose('t:Help guide');
    const guide = screen.getByRole('dialog', { name: 't:Help guide' });
    expect(
      within(guide)
        .getAllByRole('button')
        .map((b) => b.textContent || b.getAttribute('aria-label')),
    ).toEqual(['t:Close', 't:Close']);
  });
});

describe('the help pages in both languages', () => {
  it.each(['he', 'en'])('read in %s with no untranslated key', async (lang) => {
    const translator = createPageTranslator();
    translator.applyLanguage(lang);
    const tr = (key: string) => translator.t(key);
    const { user, choose } = setup({ tr });
    const raw = /\b(help|license|about|shabbat|update)\.[a-z0-9_.]+/;
    for (const item of ['About', 'Help guide', 'License']) {
      await choose(tr(item));
      const dialog = screen.getByRole('dialog', { name: tr(item) });
      expect(dialog.textContent).not.toMatch(raw);
      if (item === 'Help guide') {
        expect(within(dialog).getAllByRole('heading', { level: 3 })).toHaveLength(8);
        expect(dialog.querySelectorAll('ol > li')).toHaveLength(4);
        expect(dialog.querySelectorAll('ul > li')).toHaveLength(16);
      }
      if (item !== 'About') expect(dialog.textContent).toContain(tr('shabbat.notice'));
      // The License names the publisher the About dialog does, with nothing left to fill.
      if (item !== 'Help guide') expect(dialog.textContent).toContain('publisher.example');
      expect(dialog.textContent).not.toContain('{site}');
      await user.click(within(dialog).getAllByRole('button', { name: tr('Close') })[0]);
    }
  });
});
