import { vi } from 'vitest';
import type { Api, DayInfo, JewishDate, MonthGrid } from '../bridge';
import { controllerOn, recordingApi } from './recordingApi';

// A small backend: months of 29 or 30 days by parity, a year of 12 months
// counted from Tishrei (7), enough to see what the page asks and in which order.
const monthLength = (m: number) => (m % 2 === 0 ? 30 : 29);
const order = [7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6];

function stepMonth(year: number, month: number, n: number) {
  let i = order.indexOf(month) + n;
  let y = year;
  while (i < 0) {
    i += 12;
    y--;
  }
  while (i >= 12) {
    i -= 12;
    y++;
  }
  return { year: y, month: order[i] };
}

export const day = (d: JewishDate): DayInfo =>
  ({
    jewish: d,
    daysInMonth: monthLength(d.month),
    gregorian: { year: 2026, month: 1, day: 1 },
    isLeapYear: false,
    zmanim: {},
  }) as unknown as DayInfo;

type Calls = [string, unknown[]][];

function backend(overrides: Partial<Record<keyof Api, (...a: never[]) => unknown>> = {}) {
  const calls: Calls = [];
  const base: Record<string, (...a: never[]) => unknown> = {
    GetSettings: () => ({ language: '', theme: '', defaultView: '', cityId: 'jerusalem' }),
    ListCities: () => null,
    Today: () => ({ year: 5787, month: 4, day: 30 }),
    GetDayInfo: (y: number, m: number, d: number) => {
      if (d > monthLength(m)) throw new Error('invalid day');
      return day({ year: y, month: m, day: d });
    },
    // As the backend's: one month, whatever the size of the step.
    StepMonth: (y: number, m: number, n: number) => stepMonth(y, m, Math.sign(n)),
    GetMonthGrid: (y: number, m: number) => ({ year: y, month: m, weeks: [] }) as unknown as MonthGrid,
    GetWeekDays: (y: number, m: number, d: number) => [day({ year: y, month: m, day: d })],
    GetYearSummary: () => null,
    ...overrides,
  };
  const api = recordingApi(base, calls);
  return { api, calls };
}

// The page's controller over that backend, started by the test.
export function setup(overrides: Parameters<typeof backend>[0] = {}) {
  const { api, calls } = backend(overrides);
  const alert = vi.fn();
  const root = document.createElement('html');
  const { c, store } = controllerOn(api, { alert, root });
  return { c, store, calls, alert, root, names: () => calls.map(([n]) => n) };
}
