import type { MouseEvent } from 'react';
import type { YearDayCell } from '../../bridge';

const WEEKDAY_LETTERS = ['א', 'ב', 'ג', 'ד', 'ה', 'ו', 'ש'];
const SHABBAT = 6;

export interface MiniCalendarProps {
  weeks: YearDayCell[][] | null;
  monthName: string; // without vowel points, for the cells' accessible names
  pickedDay: number; // the cursor's day when this is the cursor's month, else 0
  onDayClick(day: number, event: MouseEvent): void;
}

function cellClass(cell: YearDayCell, picked: boolean): string {
  const classes = ['year-cell'];
  if (cell.isShabbat) classes.push('is-shabbat');
  if (cell.isToday) classes.push('is-today');
  if (picked) classes.push('is-picked');
  return classes.join(' ');
}

// A month's days in weekday columns; the days of the neighbouring months keep
// their places but cannot be seen or pressed.
export function MiniCalendar({ weeks, monthName, pickedDay, onDayClick }: MiniCalendarProps) {
  const rows = weeks ?? [];
  return (
    <div className="year-mini" style={{ gridTemplateRows: `auto repeat(${rows.length || 1}, minmax(0, 1fr))` }}>
      {WEEKDAY_LETTERS.map((letter, i) => (
        <span key={letter} aria-hidden="true" className={i === SHABBAT ? 'year-weekday is-shabbat' : 'year-weekday'}>
          {letter}
        </span>
      ))}
      {rows.flatMap((week, w) =>
        week.map((cell, d) =>
          cell.inMonth ? (
            <button
              key={`${w}-${d}`}
              type="button"
              className={cellClass(cell, cell.day === pickedDay)}
              aria-label={`${cell.dayLetters} ${monthName}, ${cell.gregDay}/${cell.gregMonth}`}
              aria-pressed={cell.day === pickedDay}
              // Only the cursor's day is a tab stop: a year holds some 385 days.
              tabIndex={cell.day === pickedDay ? 0 : -1}
              onClick={(e) => {
                // The day is the whole answer: the card and the page must not see it.
                e.stopPropagation();
                onDayClick(cell.day, e);
              }}
            >
              <span className="year-cell__letters" dir="rtl">
                {cell.dayLetters}
              </span>
              <span className="year-cell__greg">{cell.gregDay}</span>
            </button>
          ) : (
            <span key={`${w}-${d}`} className="year-cell is-out" aria-hidden="true" />
          ),
        ),
      )}
    </div>
  );
}
