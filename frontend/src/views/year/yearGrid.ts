// The year grid's shape. The columns follow the width of the view itself, not
// the window: the upcoming panel (15.5 rem) and the main area's padding take
// about 273 px, so with the panel open these widths fall where the window is
// 1100 px and 780 px wide; a collapsed panel leaves room for more columns.
const FOUR_COLUMNS_FROM = 827;
const THREE_COLUMNS_FROM = 507;

// A year whose months have not arrived yet keeps the shape of a common year.
const DEFAULT_MONTHS = 12;

export function columnsForWidth(width: number): number {
  if (width >= FOUR_COLUMNS_FROM) return 4;
  if (width >= THREE_COLUMNS_FROM) return 3;
  return 2;
}

// Every card gets a row: the rows come from the columns actually shown, so a
// leap year in three columns takes five rows rather than spilling out of four.
export function gridRows(monthCount: number, columns: number): number {
  return Math.ceil((monthCount || DEFAULT_MONTHS) / Math.max(1, columns));
}
