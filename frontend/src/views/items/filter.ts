// The item list's filter: the typed text, trimmed and lower-cased, found in
// the title and body together; an empty filter lets everything through.
export interface Filterable {
  title?: string | null;
  body?: string | null;
}

export function filterItems<T extends Filterable>(items: T[], query: string): T[] {
  const needle = query.trim().toLowerCase();
  if (!needle) return items;
  return items.filter((item) => `${item.title ?? ''} ${item.body ?? ''}`.toLowerCase().includes(needle));
}
