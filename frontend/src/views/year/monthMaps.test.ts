import { describe, expect, it } from 'vitest';
import type { Note, Reminder } from '../../bridge';
import { monthMaps } from './monthMaps';

// 5784 is a leap year, 5785 a common one.
const note = (id: number, hm: number): Note => ({
  id,
  hy: 5784,
  hm,
  hd: 15,
  gy: 0,
  gm: 0,
  gd: 0,
  title: `n${id}`,
  body: '',
  createdAt: '',
  updatedAt: '',
});
const reminder = (id: number, hm: number): Reminder => ({
  id,
  noteId: 0,
  hy: 5784,
  hm,
  hd: 15,
  title: '',
  fireAt: '',
  enabled: true,
  fired: false,
  sound: false,
  createdAt: '',
});

describe('year month maps', () => {
  const notes = [note(1, 12), note(2, 13), note(3, 0), note(4, 7)];
  const reminders = [reminder(1, 13), reminder(2, 12), reminder(3, 0)];
  const inCommonYear = <T extends { hy: number }>(list: T[]) => list.map((e) => ({ ...e, hy: 5785 }));

  it('files each entry under its month in list order and skips entries without one', () => {
    const { notesByMonth, reminderCounts } = monthMaps(notes, reminders);
    expect(Object.fromEntries(Object.entries(notesByMonth).map(([m, list]) => [m, list.map((n) => n.id)]))).toEqual({
      7: [4],
      12: [1],
      13: [2],
    });
    expect(reminderCounts).toEqual({ 12: 1, 13: 1 });
  });

  it('files month 13 of a common year under Adar, where a card shows it', () => {
    const { notesByMonth, reminderCounts } = monthMaps(inCommonYear(notes), inCommonYear(reminders));
    expect(notesByMonth[12].map((n) => n.id)).toEqual([1, 2]);
    expect(notesByMonth[13]).toBeUndefined();
    expect(reminderCounts).toEqual({ 12: 2 });
  });
});
