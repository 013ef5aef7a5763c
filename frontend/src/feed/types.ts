// The feed as FetchAds returns it: the banner's pictures, how often they
// change, and what the publisher says about newer versions.
export interface FeedItem {
  image: string;
  link: string;
  title: string;
}

export interface FeedUpdate {
  hasUpdate: boolean;
  clientVersion: string;
  latestVersion: string;
  message: string;
  url: string;
}

export interface FeedConfig {
  intervalMinutes: number;
  items: FeedItem[] | null;
  update: FeedUpdate | null;
}

/** A newer version, as the notice and the update check show it. */
export interface NewVersion {
  message: string;
  url: string;
  latest: string;
}

/** What the help menu's update check found. */
export type CheckResult = ({ kind: 'new' } & NewVersion) | { kind: 'ok'; latest: string } | { kind: 'error' };
