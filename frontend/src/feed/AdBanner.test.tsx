// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { AdBanner } from './AdBanner';
import type { FeedConfig, FeedItem } from './types';

const t = (key: string) => `t:${key}`;
const feed = (items: FeedItem[], hasUpdate = false): FeedConfig => ({
  intervalMinutes: 5,
  items,
  update: {
    hasUpdate,
    clientVersion: '1.0.4',
    latestVersion: '1.0.5',
    message: 'Faster <b>now</b>',
    url: 'https://x.example/get',
  },
});

async function mount(config: FeedConfig) {
  const openURL = vi.fn(async () => null);
  const fetchAds = vi.fn(async () => config);
  render(<AdBanner fetchAds={fetchAds} openURL={openURL} t={t} />);
  await act(() => vi.advanceTimersByTimeAsync(0));
  return { openURL, fetchAds };
}

beforeEach(() => vi.useFakeTimers());
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

describe('AdBanner', () => {
  it('opens the trimmed link of a picture from a click, Enter or Space', async () => {
    const { openURL } = await mount(
      feed([{ image: 'https://ads.example/a.png', link: ' https://shop.example/ ', title: 'Shop' }]),
    );
    const button = screen.getByRole('button', { name: 'Shop' });
    expect(button.title).toBe('Shop');
    expect(screen.getByRole('img', { name: 'Shop' }).getAttribute('draggable')).toBe('false');
    vi.useRealTimers(); // user-event waits on real timers
    const user = userEvent.setup();
    await user.click(button);
    button.focus();
    await user.keyboard('{Enter}');
    await user.keyboard(' ');
    expect(openURL.mock.calls).toEqual([
      ['https://shop.example/'],
      ['https://shop.example/'],
      ['https://shop.example/'],
    ]);
  });

  it('names an untitled linked picture "Advertisement"', async () => {
    await mount(feed([{ image: 'https://ads.example/a.png', link: 'https://shop.example/', title: ' ' }]));
    expect(screen.getByRole('button', { name: 't:Advertisement' })).toBeTruthy();
  });

  it('shows a picture without a link as a plain image that reacts to nothing', async () => {
    const { openURL } = await mount(feed([{ image: 'https://ads.example/a.png', link: '  ', title: 'Just looking' }]));
    expect(screen.queryByRole('button')).toBeNull();
    const img = screen.getByRole('img', { name: 'Just looking' });
    expect(img.title).toBe('Just looking');
    vi.useRealTimers(); // user-event waits on real timers
    const user = userEvent.setup();
    await user.click(img);
    await user.tab();
    expect(document.activeElement).toBe(document.body);
    await user.keyboard('{Enter} ');
    expect(openURL).not.toHaveBeenCalled();
  });

  it('hides the banner when its picture fails to load', async () => {
    await mount(feed([{ image: 'https://ads.example/missing.png', link: '', title: 'Gone' }]));
    fireEvent.error(screen.getByRole('img', { name: 'Gone' }));
    expect(screen.queryByRole('img')).toBeNull();
    await act(() => vi.advanceTimersByTimeAsync(5 * 60_000));
    expect(screen.getByRole('img', { name: 'Gone' })).toBeTruthy();
  });

  it('shows titles and update messages as text, never as markup', async () => {
    await mount(feed([{ image: 'https://ads.example/a.png', link: '', title: '<img src=x onerror=alert(1)>' }], true));
    expect(document.querySelectorAll('img')).toHaveLength(1);
    expect(screen.getByRole('status').textContent).toContain('Faster <b>now</b>');
    expect(document.querySelector('b')).toBeNull();
  });

  it('announces a newer version; Download opens its link and Close keeps it away for the run', async () => {
    const { openURL, fetchAds } = await mount(feed([], true));
    const notice = screen.getByRole('status');
    expect(notice.textContent).toContain('t:update.available');
    expect(notice.textContent).toContain('(1.0.5)');
    fireEvent.click(screen.getByRole('button', { name: 't:update.download' }));
    expect(openURL).toHaveBeenCalledWith('https://x.example/get');
    const close = screen.getByRole('button', { name: 't:Close' });
    expect(close.title).toBe('t:Close');
    fireEvent.click(close);
    await act(() => vi.advanceTimersByTimeAsync(15 * 60_000));
    expect(fetchAds.mock.calls.length).toBeGreaterThan(1);
    expect(screen.queryByRole('status')).toBeNull();
  });

  it('ignores a failing open call', async () => {
    const openURL = vi.fn(async () => {
      throw new Error('refused');
    });
    render(
      <AdBanner
        fetchAds={async () => feed([{ image: 'a.png', link: 'javascript:x', title: 'X' }])}
        openURL={openURL}
        t={t}
      />,
    );
    await act(() => vi.advanceTimersByTimeAsync(0));
    fireEvent.click(screen.getByRole('button', { name: 'X' }));
    await act(() => vi.advanceTimersByTimeAsync(0));
    expect(openURL).toHaveBeenCalledOnce();
  });
});
