import type { CheckResult, FeedConfig, FeedUpdate, NewVersion } from './types';

/**
 * The newer version the feed reports, null when there is none. Without a link
 * of its own it is found on the publisher's downloads page; an empty message
 * is left for the view, which shows t("update.available") in the language of
 * the moment.
 */
export function newVersionOf(update: FeedUpdate | null | undefined, downloadsUrl: string): NewVersion | null {
  if (!update?.hasUpdate) return null;
  return {
    message: update.message?.trim() ?? '',
    url: update.url?.trim() || downloadsUrl,
    latest: update.latestVersion?.trim() ?? '',
  };
}

/**
 * The update check's verdict. "Up to date" needs the feed to name the latest
 * version: a feed that says nothing about versions proves nothing.
 */
export function checkResultOf(config: FeedConfig, downloadsUrl: string): CheckResult {
  const found = newVersionOf(config.update, downloadsUrl);
  if (found) return { kind: 'new', ...found };
  const latest = config.update?.latestVersion?.trim() ?? '';
  return latest ? { kind: 'ok', latest } : { kind: 'error' };
}
