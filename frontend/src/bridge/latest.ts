// "The latest answer wins": each request takes a ticket, and handing out a
// new one makes every earlier ticket stale. An answer is applied only while
// its ticket is still the latest, so a slow answer to an older request never
// replaces a newer one however the answers interleave.
export interface Ticket {
  isLatest(): boolean;
}

export interface Latest {
  // A new request: every ticket handed out before is stale from now on.
  take(): Ticket;
  // The newest ticket, without a new request: for work that must not
  // supersede the request it belongs to (a save within an opened editor).
  current(): Ticket;
}

export function latest(): Latest {
  let newest = 0;
  const ticket = (mine: number): Ticket => ({ isLatest: () => mine === newest });
  return { take: () => ticket(++newest), current: () => ticket(newest) };
}
