import type { Note } from '../../bridge';

// A note's Hebrew date in numbers, day first: "14/13/5784", or "14/13" where
// the year is already on screen.
export function noteDateText(note: Pick<Note, 'hy' | 'hm' | 'hd'>, withYear = true): string {
  return (withYear ? [note.hd, note.hm, note.hy] : [note.hd, note.hm]).join('/');
}
