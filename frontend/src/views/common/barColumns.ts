// Side-by-side columns for overlapping bars, so that every bar keeps a part
// of its own to be seen, pointed at and right-clicked.

export interface Extent {
  start: number;
  end: number;
}

export interface ColumnPlace {
  column: number; // 0-based, counted from the inline start
  span: number; // columns this bar takes, from its own to the free ones beside it
  columns: number; // columns of its group of overlapping bars
}

const overlaps = (a: Extent, b: Extent) => a.start < b.end && b.start < a.end;

// Interval-graph columns: bars that overlap, directly or through others, form
// a group; each bar goes into the first column whose last bar has ended, and
// then widens over the columns to its side that nothing overlapping it uses.
// Touching bars (one ends where the next starts) do not overlap. The result is
// in input order.
export function layoutColumns(extents: readonly Extent[]): ColumnPlace[] {
  const places: ColumnPlace[] = extents.map(() => ({ column: 0, span: 1, columns: 1 }));
  const order = extents
    .map((_, i) => i)
    .sort((a, b) => extents[a].start - extents[b].start || extents[b].end - extents[a].end);

  let group: number[] = [];
  let groupEnd = -Infinity;
  for (const i of order) {
    if (group.length > 0 && extents[i].start >= groupEnd) {
      placeGroup(group, extents, places);
      group = [];
      groupEnd = -Infinity;
    }
    group.push(i);
    groupEnd = Math.max(groupEnd, extents[i].end);
  }
  if (group.length > 0) placeGroup(group, extents, places);
  return places;
}

function placeGroup(group: number[], extents: readonly Extent[], places: ColumnPlace[]) {
  const columnEnds: number[] = [];
  for (const i of group) {
    let column = columnEnds.findIndex((end) => end <= extents[i].start);
    if (column < 0) column = columnEnds.push(0) - 1;
    columnEnds[column] = extents[i].end;
    places[i].column = column;
  }
  const columns = columnEnds.length;
  for (const i of group) {
    const place = places[i];
    place.columns = columns;
    const taken = (column: number) =>
      group.some((j) => j !== i && places[j].column === column && overlaps(extents[i], extents[j]));
    while (place.column + place.span < columns && !taken(place.column + place.span)) place.span++;
  }
}
