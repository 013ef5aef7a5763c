import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, afterEach, describe, expect, it } from 'vitest';
import { publisherTexts } from '../../vite.config';

const neutral = JSON.parse(readFileSync(new URL('../../publisher/texts.json', import.meta.url), 'utf8')) as Record<
  'he' | 'en',
  Record<string, string>
>;

const dir = mkdtempSync(join(tmpdir(), 'publisher-texts-'));
afterAll(() => rmSync(dir, { recursive: true, force: true }));

function writeTexts(name: string, content: unknown): string {
  const file = join(dir, name);
  writeFileSync(file, typeof content === 'string' ? content : JSON.stringify(content));
  return file;
}

// Runs the plugin as Vite does: the build starts, then a page module imports
// 'virtual:publisher-texts'.
function moduleSource(plugin: ReturnType<typeof publisherTexts>): string {
  (plugin.buildStart as () => void)();
  const resolveId = plugin.resolveId as (source: string) => string | undefined;
  const load = plugin.load as (this: { addWatchFile(file: string): void }, id: string) => string;
  const id = resolveId('virtual:publisher-texts');
  expect(id).toBeDefined();
  return load.call({ addWatchFile: () => {} }, id!);
}

const textsOf = (source: string) => JSON.parse(source.replace(/^export default /, '').replace(/;$/, ''));

describe('publisher texts build setting', () => {
  afterEach(() => {
    delete process.env.TAMRIVO_PUBLISHER_TEXTS;
  });

  it('serves the neutral texts when nothing else is named', () => {
    expect(textsOf(moduleSource(publisherTexts()))).toEqual(neutral);
  });

  it('serves the file named by TAMRIVO_PUBLISHER_TEXTS', () => {
    const own = {
      he: { ...neutral.he, 'about.built_by': 'נבנה אצלנו' },
      en: { ...neutral.en, 'about.built_by': 'Built here' },
    };
    process.env.TAMRIVO_PUBLISHER_TEXTS = writeTexts('own.json', own);
    expect(textsOf(moduleSource(publisherTexts()))).toEqual(own);
  });

  const { 'license.p3': _dropped, ...withoutP3 } = neutral.en;
  it.each([
    ['a key is missing', { he: neutral.he, en: withoutP3 }, 'en: "license.p3" missing or empty'],
    [
      'a text is blank',
      { he: { ...neutral.he, 'about.pitch': ' ' }, en: neutral.en },
      'he: "about.pitch" missing or empty',
    ],
    [
      'a text is not text',
      { he: neutral.he, en: { ...neutral.en, 'about.bullet2': ['x'] } },
      'en: "about.bullet2" missing or empty',
    ],
    [
      'a key is unknown',
      { he: { ...neutral.he, 'about.phone': '1' }, en: neutral.en },
      'he: unexpected key "about.phone"',
    ],
    ['a language is missing', { he: neutral.he }, '"en" missing'],
    ['a language is unknown', { ...neutral, fr: neutral.en }, 'unexpected language "fr"'],
    ['the file is no object', [neutral], 'expected an object'],
    ['the file is no JSON', '{ "he": ', 'own.json'],
  ])('stops the build when %s', (_, content, message) => {
    const file = writeTexts('own.json', content);
    expect(() => moduleSource(publisherTexts(file))).toThrow(message);
  });

  it('stops the build when the named file does not exist', () => {
    expect(() => moduleSource(publisherTexts(join(dir, 'absent.json')))).toThrow('absent.json');
  });
});
