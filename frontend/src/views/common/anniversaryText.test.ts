import { describe, expect, it } from 'vitest';
import { DOMAIN, loadCatalog, pageCatalogs } from '../../i18n';
import { anniversaryCountText, ordinal } from './anniversaryText';

const catalog = (lang: 'en' | 'he') => {
  const texts = loadCatalog(pageCatalogs[lang], DOMAIN);
  return (key: string) => texts.get(key) ?? key;
};

describe('anniversary counts', () => {
  it.each([
    [1, '1st'],
    [2, '2nd'],
    [3, '3rd'],
    [4, '4th'],
    [11, '11th'],
    [12, '12th'],
    [13, '13th'],
    [21, '21st'],
    [112, '112th'],
  ])('%i is %s', (n, text) => expect(ordinal(n)).toBe(text));

  it.each([
    ['en', 'yahrzeit', 'the 12th yahrzeit'],
    ['he', 'yahrzeit', 'יארצייט 12'],
    ['en', 'birthday', '12th birthday'],
    ['he', 'birthday', 'יום הולדת 12'],
    ['en', 'other', '12th anniversary'],
    ['he', 'other', 'יום שנה 12'],
  ] as const)('%s %s reads "%s"', (lang, kind, text) =>
    expect(anniversaryCountText({ kind, count: 12 }, catalog(lang))).toBe(text),
  );
});
