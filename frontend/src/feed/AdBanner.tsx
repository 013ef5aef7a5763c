import { useEffect, useRef, useState } from 'react';
import { initialBannerState, shownItem, startBannerTicker, type BannerState, type BannerTicker } from './bannerTicks';
import { publisher } from './publisher';
import type { FeedConfig, FeedItem } from './types';
import { UpdateNotice } from './UpdateNotice';
import { newVersionOf } from './updates';

export interface AdBannerProps {
  fetchAds?: () => Promise<FeedConfig>;
  openURL(url: string): Promise<unknown>;
  t: (key: string) => string;
  /** Where a newer version is found when the feed names no link. */
  downloadsUrl?: string;
}

// Failures of the shell's open call are not the user's business (it logs refused URLs).
const open = (openURL: AdBannerProps['openURL'], url: string) => {
  if (url) void openURL(url).catch(() => {});
};

// The strip at the bottom of the window: the update notice over the
// publisher's rotating picture.
export function AdBanner({ fetchAds, openURL, t, downloadsUrl = publisher.downloadsUrl }: AdBannerProps) {
  const [state, setState] = useState<BannerState>(initialBannerState);
  const ticker = useRef<BannerTicker | null>(null);

  useEffect(() => {
    const running = startBannerTicker({
      fetchAds,
      noticeOf: (update) => newVersionOf(update, downloadsUrl),
      onChange: setState,
      setTimeout: (run, ms) => window.setTimeout(run, ms),
      clearTimeout: (handle) => window.clearTimeout(handle as number),
    });
    ticker.current = running;
    return () => running.stop();
  }, [fetchAds, downloadsUrl]);

  const item = shownItem(state);
  return (
    <div className="ad-banner shrink-0">
      {state.notice && (
        <UpdateNotice
          notice={state.notice}
          t={t}
          onDownload={() => open(openURL, state.notice?.url ?? '')}
          onClose={() => ticker.current?.dismissNotice()}
        />
      )}
      {item && (
        <div className="flex max-h-24 justify-center overflow-hidden border-t border-border bg-panel">
          <BannerPicture
            key={`${state.index}:${item.image}`}
            item={item}
            t={t}
            onOpen={(link) => open(openURL, link)}
            onError={() => ticker.current?.imageFailed()}
          />
        </div>
      )}
    </div>
  );
}

interface BannerPictureProps {
  item: FeedItem;
  t: (key: string) => string;
  onOpen(link: string): void;
  onError(): void;
}

function BannerPicture({ item, t, onOpen, onError }: BannerPictureProps) {
  const title = item.title?.trim() ?? '';
  const link = item.link?.trim() ?? '';
  const picture = (
    <img
      src={item.image}
      alt={title}
      title={link ? undefined : title || undefined}
      draggable={false}
      onDragStart={(e) => e.preventDefault()}
      onError={onError}
      className="block max-h-24 w-full select-none object-contain"
    />
  );
  if (!link) return picture;
  // A real button: Enter and Space click it, and the window's keys leave it alone.
  return (
    <button
      type="button"
      className="block w-full cursor-pointer focus-visible:-outline-offset-2!"
      title={title || undefined}
      aria-label={title || t('Advertisement')}
      onClick={() => onOpen(link)}
    >
      {picture}
    </button>
  );
}
