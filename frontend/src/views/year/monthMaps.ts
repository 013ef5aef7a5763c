import type { Note, Reminder } from '../../bridge';
import { monthInYear } from '../../calendar/jewishDates';

// The year's period lists by Hebrew month; entries without a month are skipped.
// An entry filed under month 13 of a year without one (Adar II of a common
// year) counts under Adar, the month it means, rather than under no card.
export function monthMaps(notes: Note[], reminders: Reminder[]) {
  const monthOf = (e: { hy: number; hm: number }) => monthInYear(e.hy, e.hm);
  const reminderCounts: Record<number, number> = {};
  const notesByMonth: Record<number, Note[]> = {};
  for (const r of reminders) if (r.hm) reminderCounts[monthOf(r)] = (reminderCounts[monthOf(r)] ?? 0) + 1;
  for (const n of notes) if (n.hm) (notesByMonth[monthOf(n)] ??= []).push(n);
  return { reminderCounts, notesByMonth };
}
