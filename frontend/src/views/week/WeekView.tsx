import { sameDate } from '../../state/types';
import type { WeekViewProps } from './types';

export type { WeekViewProps };

// Seven days side by side, until the full week view takes this place.
export function WeekView({ weekDays: days, selected, onDayClick }: WeekViewProps) {
  return (
    <div className="week-view grid h-full grid-cols-7 gap-2">
      {days.map((d) => (
        <button
          key={d.gregorianIso}
          type="button"
          aria-label={d.hebrewDateLong}
          className={`flex flex-col items-start gap-1 rounded-xl border bg-panel p-2 text-start ${
            sameDate(d.jewish, selected) ? 'border-accent' : 'border-border'
          }`}
          onClick={(e) => onDayClick(d, e)}
        >
          <span className="text-xs text-muted">{d.weekdayNameHe}</span>
          <span className="text-xl font-bold">{d.dayLetters}</span>
          {d.holidays.map((h) => (
            <span key={h.id} className="truncate text-xs text-[var(--chag)]">
              {h.name}
            </span>
          ))}
        </button>
      ))}
    </div>
  );
}
