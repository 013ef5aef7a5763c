import { describe, expect, it } from 'vitest';
import type { City } from '../bridge';
import { filterCities } from './cityFilter';

function city(id: string, nameHe: string, nameEn: string, region: string, country = ''): City {
  // Any text, so that a region the picker does not know can be shown to be left out.
  return { id, nameHe, nameEn, region: region as City['region'], country, lat: 0, lon: 0, timezone: 'UTC' };
}

// Listed out of region order on purpose, with one city of a region the page does not know.
const cities: City[] = [
  city('tokyo', 'טוקיו', 'Tokyo', 'asia'),
  city('jerusalem', 'ירושלים', 'Jerusalem', 'israel', 'IL'),
  city('telaviv', 'תל אביב', 'Tel Aviv', 'israel', 'IL'),
  city('castel', 'קסטל', 'Castel', 'europe'),
  city('mumbai', 'מומבאי', 'Mumbai', 'asia'),
  city('station', 'תחנה', 'Station', 'antarctica'),
  city('ny', 'ניו יורק', 'New York', 'americas', 'US'),
  city('toronto', 'טורונטו', 'Toronto', 'americas', 'CA'),
];

const ids = (text: string) => filterCities(cities, text).map((g) => [g.region, g.cities.map((c) => c.id)]);

describe('filterCities', () => {
  it.each([
    [
      'empty text: every known city, regions in display order',
      '  ',
      [
        ['israel', ['jerusalem', 'telaviv']],
        ['americas', ['ny', 'toronto']],
        ['europe', ['castel']],
        ['asia', ['tokyo', 'mumbai']],
      ],
    ],
    [
      'English fragment, any case, trimmed',
      ' TEL ',
      [
        ['israel', ['telaviv']],
        ['europe', ['castel']],
      ],
    ],
    ['Hebrew fragment matches Hebrew names', 'יור', [['americas', ['ny']]]],
    ['a region id lists the whole region', 'asia', [['asia', ['tokyo', 'mumbai']]]],
    ['an unknown region is never listed, even by name', 'station', []],
    ['a country in Hebrew', 'ישראל', [['israel', ['jerusalem', 'telaviv']]]],
    ['a country in English, any case', 'CANADA', [['americas', ['toronto']]]],
    ['a Hebrew abbreviation with gershayim', 'ארה״ב', [['americas', ['ny']]]],
    ['the same typed with an ASCII quote', 'ארה"ב', [['americas', ['ny']]]],
    // Names still match inside words: "JerUSAlem".
    [
      'an English abbreviation',
      'USA',
      [
        ['israel', ['jerusalem']],
        ['americas', ['ny']],
      ],
    ],
    ['nothing matches', 'zzz', []],
  ])('%s', (_name, text, expected) => {
    expect(ids(text)).toEqual(expected);
  });

  it('labels the groups in Hebrew', () => {
    expect(filterCities(cities, 'tokyo')[0].label).toBe('אסיה');
  });
});
