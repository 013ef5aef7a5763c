import type { Note, Reminder } from '../../bridge';

// The year's period lists by Hebrew month; entries without a month are skipped.
export function monthMaps(notes: Note[], reminders: Reminder[]) {
  const reminderCounts: Record<number, number> = {};
  const notesByMonth: Record<number, Note[]> = {};
  for (const r of reminders) if (r.hm) reminderCounts[r.hm] = (reminderCounts[r.hm] ?? 0) + 1;
  for (const n of notes) if (n.hm) (notesByMonth[n.hm] ??= []).push(n);
  return { reminderCounts, notesByMonth };
}
