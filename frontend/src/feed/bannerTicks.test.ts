import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { shownItem, startBannerTicker, type BannerState, type BannerTicker } from './bannerTicks';
import type { FeedConfig, FeedItem } from './types';
import { newVersionOf } from './updates';

const minute = 60_000;
const item = (name: string, link = ''): FeedItem => ({ image: `https://ads.example/${name}.png`, link, title: name });
const feed = (items: FeedItem[], intervalMinutes = 5, hasUpdate = false): FeedConfig => ({
  intervalMinutes,
  items,
  update: { hasUpdate, clientVersion: '1.0.4', latestVersion: hasUpdate ? '1.0.5' : '', message: '', url: '' },
});

let ticker: BannerTicker | null = null;

function start(fetchAds: () => Promise<FeedConfig>) {
  let state: BannerState | null = null;
  const fetches = vi.fn(fetchAds);
  ticker = startBannerTicker({
    fetchAds: fetches,
    noticeOf: (u) => newVersionOf(u, 'https://publisher.example/he/downloads.php'),
    onChange: (s) => (state = s),
    setTimeout: (run, ms) => setTimeout(run, ms),
    clearTimeout: (h) => clearTimeout(h as number),
  });
  return {
    fetches,
    shown: () => (state ? (shownItem(state)?.title ?? null) : null),
    state: () => state!,
  };
}

beforeEach(() => vi.useFakeTimers());
afterEach(() => {
  ticker?.stop();
  ticker = null;
  vi.useRealTimers();
});

describe('banner ticks', () => {
  it('keeps a single picture for good, fetching the feed again at each tick', async () => {
    const b = start(async () => feed([item('only')], 1));
    await vi.advanceTimersByTimeAsync(0);
    expect(b.shown()).toBe('only');
    await vi.advanceTimersByTimeAsync(3 * minute);
    expect(b.fetches).toHaveBeenCalledTimes(4);
    expect(b.shown()).toBe('only');
  });

  it('shows the second of three pictures after the first interval and the first again after the third', async () => {
    const b = start(async () => feed([item('a'), item('b'), item('c')], 2));
    const seen: (string | null)[] = [];
    for (let i = 0; i < 4; i++) {
      await vi.advanceTimersByTimeAsync(i === 0 ? 0 : 2 * minute);
      seen.push(b.shown());
    }
    expect(seen).toEqual(['a', 'b', 'c', 'a']);
  });

  it.each([
    ['30 minutes waits the longest allowed, 14', 30, 14],
    ['0 minutes means 5', 0, 5],
    ['a missing interval means 5', undefined, 5],
    ['3 minutes stays 3', 3, 3],
  ])('ticks at the feed interval: %s', async (_, interval, expectedMinutes) => {
    const b = start(async () => ({ ...feed([item('a')]), intervalMinutes: interval as number }));
    await vi.advanceTimersByTimeAsync(0);
    await vi.advanceTimersByTimeAsync(expectedMinutes * minute - 1);
    expect(b.fetches).toHaveBeenCalledTimes(1);
    await vi.advanceTimersByTimeAsync(1);
    expect(b.fetches).toHaveBeenCalledTimes(2);
  });

  it('stays hidden while the feed cannot be reached, and tries again after 5 minutes', async () => {
    let reachable = false;
    const b = start(async () => {
      if (!reachable) throw new Error('ads http 500');
      return feed([item('a')]);
    });
    await vi.advanceTimersByTimeAsync(0);
    expect(b.shown()).toBeNull();
    expect(b.state().visible).toBe(false);
    reachable = true;
    await vi.advanceTimersByTimeAsync(5 * minute - 1);
    expect(b.fetches).toHaveBeenCalledTimes(1);
    await vi.advanceTimersByTimeAsync(1);
    expect(b.shown()).toBe('a');
  });

  it('keeps showing what it had when a later fetch fails, and skips items without an image', async () => {
    let fail = false;
    const b = start(async () => {
      if (fail) throw new Error('offline');
      return feed([item('a'), { image: '  ', link: '', title: 'blank' }, item('b')]);
    });
    await vi.advanceTimersByTimeAsync(0);
    expect(b.state().items.map((i) => i.title)).toEqual(['a', 'b']);
    fail = true;
    await vi.advanceTimersByTimeAsync(5 * minute);
    expect(b.shown()).toBe('b');
  });

  it('hides a picture that failed to load until the next tick brings the next one', async () => {
    const b = start(async () => feed([item('a'), item('b')]));
    await vi.advanceTimersByTimeAsync(0);
    ticker!.imageFailed();
    expect(b.shown()).toBeNull();
    await vi.advanceTimersByTimeAsync(5 * minute);
    expect(b.shown()).toBe('b');
  });

  it('hides the banner when a later feed has no pictures, and shows the first when they return', async () => {
    let items = [item('a'), item('b'), item('c')];
    const b = start(async () => feed(items));
    await vi.advanceTimersByTimeAsync(5 * minute);
    expect(b.shown()).toBe('b');
    items = [];
    await vi.advanceTimersByTimeAsync(5 * minute);
    expect(b.shown()).toBeNull();
    items = [item('x')];
    await vi.advanceTimersByTimeAsync(5 * minute);
    expect(b.shown()).toBe('x');
  });

  it('keeps a closed update notice closed although every tick reports the update', async () => {
    const b = start(async () => feed([item('a')], 1, true));
    await vi.advanceTimersByTimeAsync(0);
    expect(b.state().notice).toEqual({
      message: '',
      url: 'https://publisher.example/he/downloads.php',
      latest: '1.0.5',
    });
    ticker!.dismissNotice();
    await vi.advanceTimersByTimeAsync(3 * minute);
    expect(b.fetches).toHaveBeenCalledTimes(4);
    expect(b.state().notice).toBeNull();
  });

  it('stops fetching once stopped, also when stopped during a fetch', async () => {
    let answer: (f: FeedConfig) => void = () => {};
    const b = start(() => new Promise((resolve) => (answer = resolve)));
    ticker!.stop();
    answer(feed([item('a')]));
    await vi.advanceTimersByTimeAsync(30 * minute);
    expect(b.fetches).toHaveBeenCalledTimes(1);
    expect(b.state()).toBeNull();
  });
});
