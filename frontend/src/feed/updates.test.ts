import { describe, expect, it } from 'vitest';
import type { FeedConfig, FeedUpdate } from './types';
import { checkResultOf } from './updates';

const downloads = 'https://publisher.example/he/downloads.php';
const withUpdate = (update: Partial<FeedUpdate>): FeedConfig => ({
  intervalMinutes: 5,
  items: [],
  update: { hasUpdate: false, clientVersion: '1.0.4', latestVersion: '', message: '', url: '', ...update },
});

describe('the update check verdict', () => {
  it.each([
    [
      'a newer version with its own message and link',
      { hasUpdate: true, latestVersion: ' 1.0.5 ', message: ' Faster ', url: ' https://x.example/get ' },
      { kind: 'new', message: 'Faster', url: 'https://x.example/get', latest: '1.0.5' },
    ],
    [
      'a newer version without message or link',
      { hasUpdate: true, message: '  ' },
      { kind: 'new', message: '', url: downloads, latest: '' },
    ],
    ['no newer version, the latest named', { latestVersion: ' 1.0.4 ' }, { kind: 'ok', latest: '1.0.4' }],
    ['no newer version and no latest version: nothing proves it up to date', { latestVersion: ' ' }, { kind: 'error' }],
  ])('%s', (_, update, expected) => {
    expect(checkResultOf(withUpdate(update), downloads)).toEqual(expected);
  });
});
