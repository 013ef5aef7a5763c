import type { CheckResult, FeedConfig, FeedUpdate, NewVersion } from './types';

type T = (key: string) => string;

/** The newer version the feed reports, with the page's own fallbacks; null when there is none. */
export function newVersionOf(update: FeedUpdate | null | undefined, t: T, downloadsUrl: string): NewVersion | null {
  if (!update?.hasUpdate) return null;
  return {
    message: update.message?.trim() || t('update.available'),
    url: update.url?.trim() || downloadsUrl,
    latest: update.latestVersion?.trim() ?? '',
  };
}

/**
 * The update check's verdict. "Up to date" needs the feed to name the latest
 * version: a feed that says nothing about versions proves nothing.
 */
export function checkResultOf(config: FeedConfig, t: T, downloadsUrl: string): CheckResult {
  const found = newVersionOf(config.update, t, downloadsUrl);
  if (found) return { kind: 'new', ...found };
  const latest = config.update?.latestVersion?.trim() ?? '';
  return latest ? { kind: 'ok', latest } : { kind: 'error' };
}
