import { describe, expect, it } from 'vitest';
import { filterItems } from './filter';
import { meetingSpanText, meetingTimeText } from './meetingTime';

const items = [
  { id: 1, title: 'Shopping', body: 'milk, eggs' },
  { id: 2, title: 'Dentist', body: 'Bring the X-ray' },
  { id: 3, title: 'פגישת צוות', body: null },
  { id: 4, title: 'Call', body: 'shop opens at nine' },
];

describe('the item filter', () => {
  it.each([
    ['SHOP', [1, 4]], // title, any case; and the body of another item
    ['  x-RAY ', [2]], // trimmed, lower-cased, found in the body
    ['צוות', [3]],
    ['shopping milk', [1]], // title and body read as one text
    ['', [1, 2, 3, 4]],
    ['   ', [1, 2, 3, 4]],
    ['nothing like it', []],
  ])('%j keeps %j', (query, ids) => {
    expect(filterItems(items, query).map((x) => x.id)).toEqual(ids);
  });
});

describe("a meeting's time", () => {
  it.each([
    ['2026-12-24T07:05:00.000Z', 'Asia/Jerusalem', '24/12/2026 09:05'],
    ['2026-12-31T23:30:00.000Z', 'Asia/Jerusalem', '01/01/2027 01:30'], // the city's day, not UTC's
    ['2026-07-01T12:00:00Z', 'America/New_York', '01/07/2026 08:00'],
    ['tomorrow at nine', 'Asia/Jerusalem', 'tomorrow at nine'],
    ['', 'Asia/Jerusalem', ''],
  ])('%s in %s reads %j', (stamp, zone, text) => {
    expect(meetingTimeText(stamp, zone)).toBe(text);
  });

  it('joins start and end, and leaves no dash when one is missing', () => {
    const zone = 'Asia/Jerusalem';
    expect(meetingSpanText('2026-12-24T07:00:00.000Z', '2026-12-24T08:30:00.000Z', zone)).toBe(
      '24/12/2026 09:00 – 24/12/2026 10:30',
    );
    expect(meetingSpanText('2026-12-24T07:00:00.000Z', '', zone)).toBe('24/12/2026 09:00');
  });
});
