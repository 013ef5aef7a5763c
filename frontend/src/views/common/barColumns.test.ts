import { describe, expect, it } from 'vitest';
import { layoutColumns } from './barColumns';

// [start, end] pairs in, "column/span/columns" texts out, in input order.
const run = (pairs: [number, number][]) =>
  layoutColumns(pairs.map(([start, end]) => ({ start, end }))).map((p) => `${p.column}/${p.span}/${p.columns}`);

describe('layoutColumns', () => {
  it.each([
    { name: 'no bars', bars: [], want: [] },
    { name: 'one bar takes the whole width', bars: [[10, 20]], want: ['0/1/1'] },
    {
      name: 'touching bars do not overlap',
      bars: [
        [0, 10],
        [10, 20],
      ],
      want: ['0/1/1', '0/1/1'],
    },
    {
      name: 'two overlapping bars share the width',
      bars: [
        [0, 30],
        [10, 20],
      ],
      want: ['0/1/2', '1/1/2'],
    },
    {
      name: 'a bar reuses the first column that has ended',
      bars: [
        [0, 30],
        [10, 20],
        [20, 40],
      ],
      want: ['0/1/2', '1/1/2', '1/1/2'],
    },
    {
      name: 'a bar spans the free columns beside it',
      bars: [
        [0, 30],
        [0, 10],
        [0, 10],
        [15, 30],
      ],
      want: ['0/1/3', '1/1/3', '2/1/3', '1/2/3'],
    },
    {
      name: 'groups are laid out apart; input order is kept',
      bars: [
        [50, 60],
        [0, 20],
        [55, 70],
        [5, 10],
        [80, 90],
      ],
      want: ['0/1/2', '0/1/2', '1/1/2', '1/1/2', '0/1/1'],
    },
    {
      name: 'a chain of overlaps is one group even where its ends do not meet',
      bars: [
        [0, 20],
        [10, 30],
        [25, 40],
      ],
      want: ['0/1/2', '1/1/2', '0/1/2'],
    },
    {
      name: 'equal starts put the longer bar first',
      bars: [
        [0, 10],
        [0, 30],
      ],
      want: ['1/1/2', '0/1/2'],
    },
  ] as { name: string; bars: [number, number][]; want: string[] }[])('$name', ({ bars, want }) => {
    expect(run(bars)).toEqual(want);
  });
});
