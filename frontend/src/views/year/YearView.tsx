import type { YearViewProps } from './types';

export type { YearViewProps };

// The months of the year, until the full year view takes this place.
export function YearView({ yearMonths: months, selectedMonth, onMonthClick }: YearViewProps) {
  return (
    <div className="year-view grid grid-cols-4 gap-3">
      {months.map((m) => (
        <button
          key={m.month}
          type="button"
          className={`rounded-xl border bg-panel p-4 text-start text-lg font-semibold ${
            m.month === selectedMonth ? 'border-accent' : 'border-border'
          }`}
          onClick={(e) => onMonthClick(m.month, e)}
        >
          {m.monthNameHe}
        </button>
      ))}
    </div>
  );
}
