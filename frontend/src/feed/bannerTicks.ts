import type { FeedConfig, FeedItem, FeedUpdate, NewVersion } from './types';

// The banner's rotation: each tick fetches the feed, then moves to the next
// picture, so the feed is read again at every change of picture and the first
// picture stays for a whole interval.

export interface BannerState {
  /** The feed's items that have an image. */
  items: FeedItem[];
  /** The shown item is items[index % items.length]. */
  index: number;
  intervalMs: number;
  visible: boolean;
  imageFailed: boolean;
  /** Whether the first tick has run. */
  started: boolean;
  notice: NewVersion | null;
  /** The user closed the notice; it stays away until the page starts again. */
  dismissed: boolean;
}

export const initialBannerState: BannerState = {
  items: [],
  index: 0,
  intervalMs: 5 * 60_000,
  visible: false,
  imageFailed: false,
  started: false,
  notice: null,
  dismissed: false,
};

const minDelayMs = 60_000;
const maxDelayMs = 14 * 60_000;

/** Reads the notice out of the feed's update record. */
export type NoticeOf = (update: FeedUpdate | null | undefined) => NewVersion | null;

export function withFeed(s: BannerState, feed: FeedConfig, noticeOf: NoticeOf): BannerState {
  const minutes = Math.max(1, feed.intervalMinutes || 5);
  const items = (feed.items ?? []).filter((item) => item.image?.trim());
  const next: BannerState =
    items.length > 0
      ? { ...s, items, index: s.index >= items.length ? 0 : s.index, visible: true, imageFailed: false }
      : { ...s, items, visible: false };
  next.intervalMs = minutes * 60_000;
  if (!s.dismissed) next.notice = noticeOf(feed.update) ?? s.notice;
  return next;
}

/** A failed fetch keeps the pictures already shown; with none, the banner stays hidden. */
export function withFetchFailed(s: BannerState): BannerState {
  return s.items.length === 0 ? { ...s, visible: false } : s;
}

/** After the fetch: every tick but the first moves to the next picture. */
export function advanced(s: BannerState): BannerState {
  if (s.started && s.items.length > 1)
    return { ...s, index: (s.index + 1) % s.items.length, imageFailed: false, started: true };
  return { ...s, started: true };
}

export function nextDelayMs(s: BannerState): number {
  return Math.min(maxDelayMs, Math.max(minDelayMs, s.intervalMs));
}

export function shownItem(s: BannerState): FeedItem | null {
  if (!s.visible || s.imageFailed || s.items.length === 0) return null;
  return s.items[s.index % s.items.length];
}

export interface TickerDeps {
  fetchAds?: () => Promise<FeedConfig>;
  noticeOf: NoticeOf;
  onChange(s: BannerState): void;
  setTimeout(run: () => void, ms: number): unknown;
  clearTimeout(handle: unknown): void;
}

export interface BannerTicker {
  stop(): void;
  dismissNotice(): void;
  imageFailed(): void;
}

/** Runs the first tick at once and each next one after the interval, until stopped. */
export function startBannerTicker(deps: TickerDeps): BannerTicker {
  let state = initialBannerState;
  let timer: unknown = null;
  let stopped = false;
  const set = (next: BannerState) => {
    state = next;
    deps.onChange(state);
  };

  const tick = async () => {
    timer = null;
    if (deps.fetchAds) {
      try {
        const feed = await deps.fetchAds();
        if (stopped) return;
        set(withFeed(state, feed, deps.noticeOf));
      } catch {
        if (stopped) return;
        set(withFetchFailed(state));
      }
    }
    set(advanced(state));
    timer = deps.setTimeout(() => void tick(), nextDelayMs(state));
  };
  void tick();

  return {
    stop() {
      stopped = true;
      if (timer !== null) deps.clearTimeout(timer);
      timer = null;
    },
    dismissNotice: () => set({ ...state, notice: null, dismissed: true }),
    imageFailed: () => set({ ...state, imageFailed: true }),
  };
}
