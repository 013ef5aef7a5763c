import type { ReactNode } from 'react';
import { Bell, MapPin, StickyNote } from 'lucide-react';
import type { MonthGrid } from '../../bridge';
import { gregorianSpan } from './monthText';

// How many portions and holidays the banner names before it stops.
const MAX_PILLS = 4;

export interface MonthBannerProps {
  monthGrid: MonthGrid;
  reminderCount: number;
  noteCount: number;
  t: (key: string) => string;
}

export function MonthBanner({ monthGrid, reminderCount, noteCount, t }: MonthBannerProps) {
  const span = gregorianSpan(monthGrid.gregorianFrom, monthGrid.gregorianTo);

  const meta: { key: string; node: ReactNode }[] = [{ key: 'days', node: `${monthGrid.daysInMonth} ${t('days')}` }];
  if (span) meta.push({ key: 'span', node: <span dir="ltr">{span}</span> });
  if (reminderCount > 0) {
    meta.push({
      key: 'reminders',
      node: (
        <span className="month-count--reminders inline-flex items-center gap-1" title={t('Reminders')}>
          <Bell size={13} aria-hidden="true" />
          {reminderCount}
        </span>
      ),
    });
  }
  if (noteCount > 0) {
    meta.push({
      key: 'notes',
      node: (
        <span className="month-count--notes inline-flex items-center gap-1" title={t('Notes')}>
          <StickyNote size={13} aria-hidden="true" />
          {noteCount}
        </span>
      ),
    });
  }

  const parshiot = (monthGrid.parshiot ?? []).slice(0, MAX_PILLS);
  const holidays = (monthGrid.holidayNames ?? []).slice(0, MAX_PILLS);
  const hasPills = parshiot.length > 0 || holidays.length > 0 || !!monthGrid.cityName;

  return (
    <header className="month-banner flex shrink-0 flex-col gap-1.5 px-4 py-3">
      <h2 className="m-0 text-xl font-bold leading-tight">
        {monthGrid.monthNameHe} <span className="font-semibold text-muted">{monthGrid.yearLetters}</span>
      </h2>
      <p className="m-0 flex flex-wrap items-center gap-x-2 text-sm text-muted" data-testid="month-meta">
        {meta.map((item, i) => (
          <span key={item.key} className="inline-flex items-center gap-2">
            {i > 0 && <span aria-hidden="true">·</span>}
            {item.node}
          </span>
        ))}
      </p>
      {hasPills && (
        <ul className="month-banner__pills m-0 flex list-none flex-wrap gap-1.5 p-0">
          {parshiot.map((name, i) => (
            <li key={`p-${i}`} className="month-pill month-pill--parsha">
              {t('Parasha')}: {name}
            </li>
          ))}
          {holidays.map((name, i) => (
            <li key={`h-${i}`} className="month-pill month-pill--holiday">
              {name}
            </li>
          ))}
          {monthGrid.cityName && (
            <li className="month-pill month-pill--city inline-flex items-center gap-1">
              <MapPin size={11} aria-hidden="true" />
              {monthGrid.cityName}
            </li>
          )}
        </ul>
      )}
    </header>
  );
}
