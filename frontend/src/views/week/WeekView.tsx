import { useEffect, useRef } from 'react';
import { sameDate } from '../../calendar/jewishDates';
import { WeekBanner } from './WeekBanner';
import { WeekColumn } from './WeekColumn';
import { columnItems } from './weekContent';
import type { WeekViewProps } from './types';
import './week.css';

export type { WeekViewProps };

// The seven days of the cursor's week side by side, each with its marks, the
// user's items of that day and a few of its times.
export function WeekView({
  weekDays,
  selected,
  reminders,
  notes,
  meetings,
  timeZone,
  cityLabel,
  t,
  onDayClick,
  onEditNote,
  onEditMeeting,
}: WeekViewProps) {
  const days = weekDays ?? [];
  const lists = { notes, reminders, meetings };

  // When the keys move the selection while a day has the focus, the focus
  // follows, so the ring and the selection never point at two days.
  const gridRef = useRef<HTMLDivElement>(null);
  useEffect(() => {
    const grid = gridRef.current;
    const active = document.activeElement;
    if (!grid || !active || !grid.contains(active)) return;
    const chosen = grid.querySelector<HTMLElement>('[aria-pressed="true"]');
    if (chosen && chosen !== active && active.matches('.week-col__head')) chosen.focus();
  }, [selected.year, selected.month, selected.day]);

  return (
    <section className="week-view">
      <WeekBanner weekDays={days} cityLabel={cityLabel} t={t} />
      <div className="week-grid" ref={gridRef}>
        {days.map((day) => (
          <WeekColumn
            key={day.gregorianIso}
            day={day}
            selected={sameDate(day.jewish, selected)}
            items={columnItems(day, lists, timeZone)}
            t={t}
            onDayClick={onDayClick}
            onEditNote={onEditNote}
            onEditMeeting={onEditMeeting}
          />
        ))}
      </div>
    </section>
  );
}
