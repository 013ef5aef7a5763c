import { readdirSync, readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import en from './catalog/en.json';
import he from './catalog/he.json';
import { DOMAIN, loadCatalog, pageCatalogs } from '.';

const heTexts = loadCatalog(pageCatalogs.he, DOMAIN);
const enTexts = loadCatalog(pageCatalogs.en, DOMAIN);

// Literal keys passed to t, tx and tn (both forms of tn), also through a
// property such as props.t.
function keysUsedIn(source: string): string[] {
  const literal = String.raw`(['"])((?:\\.|(?!\1)[^\\\n])*)\1`;
  const unescape = (text: string) => text.replace(/\\(.)/g, '$1');
  const keys: string[] = [];
  for (const m of source.matchAll(new RegExp(String.raw`(?<![\w$])tx?\(\s*${literal}`, 'g'))) keys.push(unescape(m[2]));
  const plural = new RegExp(String.raw`(?<![\w$])tn\(\s*${literal}\s*,\s*${literal.replaceAll('\\1', '\\3')}`, 'g');
  for (const m of source.matchAll(plural)) keys.push(unescape(m[2]), unescape(m[4]));
  return keys;
}

describe('the catalogues', () => {
  it('are gettext-style files of the tamrivo domain with a header per language', () => {
    expect(he.domain).toBe('tamrivo');
    expect(en.domain).toBe('tamrivo');
    expect(he.locale_data.tamrivo['']).toEqual({
      domain: 'tamrivo',
      lang: 'he',
      'plural-forms': 'nplurals=2; plural=(n != 1);',
    });
    expect(en.locale_data.tamrivo['']).toMatchObject({ domain: 'tamrivo', lang: 'en' });
  });

  it('hold the same keys in both languages', () => {
    const missingInEn = [...heTexts.keys()].filter((key) => !enTexts.has(key));
    const missingInHe = [...enTexts.keys()].filter((key) => !heTexts.has(key));
    expect({ missingInEn, missingInHe }).toEqual({ missingInEn: [], missingInHe: [] });
  });

  it('have a text for every key in both languages', () => {
    const empty = [...heTexts, ...enTexts].filter(([, text]) => text.trim() === '').map(([key]) => key);
    expect(empty).toEqual([]);
  });

  it("take the publisher's texts from the build, not from the catalogue files", () => {
    const publisherKeys = [...heTexts.keys()].filter((key) => /^(about|license)\./.test(key));
    expect(publisherKeys).toHaveLength(12);
    const inFiles = publisherKeys.filter((key) => key in he.locale_data.tamrivo || key in en.locale_data.tamrivo);
    expect(inFiles).toEqual([]);
  });
});

describe('keys used by components', () => {
  it('are found in t, tx and tn calls with either quote', () => {
    const source = [
      `<b title={t('Previous')}>{t("Say \\"hi\\"")}</b>`,
      `props.t( "Next" ); format('x'); at('no'); t(key); t(\`tpl\`)`,
      `tx("Title", "context"); tn('Note', "Notes", count)`,
    ].join('\n');
    expect(keysUsedIn(source)).toEqual(['Previous', 'Say "hi"', 'Next', 'Title', 'Note', 'Notes']);
  });

  it('are all in both catalogues', () => {
    const src = fileURLToPath(new URL('..', import.meta.url));
    const files = readdirSync(src, { recursive: true, encoding: 'utf8' }).filter(
      (file) => file.endsWith('.tsx') && !file.endsWith('.test.tsx'),
    );
    const missing = files.flatMap((file) =>
      keysUsedIn(readFileSync(join(src, file), 'utf8'))
        .filter((key) => !heTexts.has(key) || !enTexts.has(key))
        .map((key) => `${file}: ${key}`),
    );
    expect(missing).toEqual([]);
  });
});
