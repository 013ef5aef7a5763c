import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, afterEach, describe, expect, it } from 'vitest';
import { defaultPublisherInfo, publisherInfo } from '../../vite.config';
import { publisherFrom } from './publisher';

const dir = mkdtempSync(join(tmpdir(), 'publisher-info-'));
afterAll(() => rmSync(dir, { recursive: true, force: true }));

function writeInfo(content: unknown): string {
  const file = join(dir, 'info.json');
  writeFileSync(file, typeof content === 'string' ? content : JSON.stringify(content));
  return file;
}

// As Vite runs it: the build starts, then a page module imports 'virtual:publisher-info'.
function served(plugin: ReturnType<typeof publisherInfo>): unknown {
  (plugin.buildStart as () => void)();
  const id = (plugin.resolveId as (source: string) => string | undefined)('virtual:publisher-info');
  expect(id).toBeDefined();
  const load = plugin.load as (this: { addWatchFile(file: string): void }, id: string) => string;
  const source = load.call({ addWatchFile: () => {} }, id!);
  return JSON.parse(source.replace(/^export default /, '').replace(/;$/, ''));
}

const own = {
  siteName: 'Our Site',
  siteUrl: 'https://our.example/',
  downloadsUrl: 'https://our.example/he/downloads.php',
  phone: '+972-2-555-0100',
  email: 'me@our.example',
  feedEnabled: false,
  version: '1.0.4',
};

describe('publisher info build setting', () => {
  afterEach(() => {
    delete process.env.TAMRIVO_PUBLISHER_INFO;
  });

  it('serves the neutral publisher when TAMRIVO_PUBLISHER_INFO is unset', () => {
    expect(served(publisherInfo())).toEqual({
      siteName: 'publisher.example',
      siteUrl: 'https://publisher.example/',
      downloadsUrl: 'https://publisher.example/he/downloads.php',
      phone: '',
      email: '',
      feedEnabled: true,
      version: '1.0.4',
    });
  });

  it('serves the file named by TAMRIVO_PUBLISHER_INFO', () => {
    process.env.TAMRIVO_PUBLISHER_INFO = writeInfo(own);
    expect(served(publisherInfo())).toEqual(own);
  });

  const { phone: _dropped, ...withoutPhone } = own;
  it.each([
    ['a key is missing', withoutPhone, '"phone" missing or not text'],
    ['the flag is text', { ...own, feedEnabled: 'no' }, '"feedEnabled" missing or not true or false'],
    ['an address is no web address', { ...own, siteUrl: 'javascript:alert(1)' }, '"siteUrl" is not an http(s) address'],
    ['the version is empty', { ...own, version: ' ' }, '"version" empty'],
    ['a key is unknown', { ...own, fax: '1' }, 'unexpected key "fax"'],
    ['the file is no object', [own], 'expected an object'],
    ['the file is no JSON', '{ "siteName": ', 'info.json'],
  ])('stops the build when %s', (_, content, message) => {
    expect(() => served(publisherInfo(writeInfo(content)))).toThrow(message);
  });
});

describe('the publisher as the page uses it', () => {
  it('drops empty contact values and names a site without a name by its host', () => {
    expect(
      publisherFrom({
        ...defaultPublisherInfo,
        siteName: ' ',
        siteUrl: 'https://our.example/x',
        phone: ' ',
        email: '',
      }),
    ).toMatchObject({
      site: { name: 'our.example', url: 'https://our.example/x' },
      phone: null,
      email: null,
    });
    expect(publisherFrom({ ...defaultPublisherInfo, siteUrl: '' }).site).toBeNull();
  });
});
