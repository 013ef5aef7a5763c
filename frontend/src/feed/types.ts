// The feed as FetchAds returns it: the banner's pictures, how often they
// change, and what the publisher says about newer versions.
export type { Config as FeedConfig, Item as FeedItem, Update as FeedUpdate } from '../bridge';

/** A newer version, as the notice and the update check show it. */
export interface NewVersion {
  message: string;
  url: string;
  latest: string;
}

/** What the help menu's update check found. */
export type CheckResult = ({ kind: 'new' } & NewVersion) | { kind: 'ok'; latest: string } | { kind: 'error' };
