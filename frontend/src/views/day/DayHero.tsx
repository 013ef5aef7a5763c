import { Flame, Hourglass, MapPin, Star, Sun } from 'lucide-react';
import type { DayInfo } from '../../bridge';
import { dayChips, fastBadge, heroBadge, type HeroBadge } from './dayContent';

export interface DayHeroProps {
  dayInfo: DayInfo;
  cityLabel: string;
  t: (key: string) => string;
}

const BADGE_ICONS = { candle: Flame, havdalah: Star, sunrise: Sun, fast: Hourglass } as const;

function Badge({ badge }: { badge: HeroBadge }) {
  const Icon = BADGE_ICONS[badge.kind];
  return (
    <div className={`day-badge day-badge--${badge.kind}`}>
      <span className="day-badge__label">
        <Icon size={15} aria-hidden="true" />
        {badge.label}
      </span>
      <span className="day-badge__time" dir="ltr">
        {badge.time}
      </span>
    </div>
  );
}

// The day's date in both calendars, its city, its main time and its marks.
export function DayHero({ dayInfo, cityLabel, t }: DayHeroProps) {
  const g = dayInfo.gregorian;
  const hasGregorian = g.year !== 0;
  // Without zmanim the day has no city to name.
  const zmanimCity = dayInfo.zmanim?.cityName;
  const city = zmanimCity ? cityLabel || zmanimCity : '';
  const badge = heroBadge(dayInfo);
  const fast = fastBadge(dayInfo);
  const chips = dayChips(dayInfo, t);
  const classes = ['day-hero'];
  if (dayInfo.isShabbat) classes.push('is-shabbat');
  else if (dayInfo.isErevShabbat) classes.push('is-erev');
  if (dayInfo.isToday) classes.push('is-today');

  return (
    <header className={classes.join(' ')} aria-current={dayInfo.isToday ? 'date' : undefined}>
      <div className="flex flex-wrap items-start justify-between gap-4">
        <div className="min-w-0">
          <p className="m-0 text-sm text-muted">יום {dayInfo.weekdayNameHe}</p>
          <h2 className="day-hero__title">
            {dayInfo.dayLetters} {dayInfo.monthNameHe} <span className="text-accent">{dayInfo.yearLetters}</span>
            {hasGregorian && <span className="day-hero__greg-year"> · {g.year}</span>}
          </h2>
          <p className="m-0 flex flex-wrap items-center gap-x-3 gap-y-1 text-sm text-muted">
            {hasGregorian && (
              <span dir="ltr" className="tabular-nums">
                {g.day}/{g.month}/{g.year}
              </span>
            )}
            {city && (
              <span className="inline-flex items-center gap-1" data-testid="day-city">
                <MapPin size={14} aria-hidden="true" />
                {city}
              </span>
            )}
          </p>
        </div>
        {(badge || fast) && (
          <div className="flex flex-wrap gap-2">
            {fast && <Badge badge={fast} />}
            {badge && <Badge badge={badge} />}
          </div>
        )}
      </div>
      {chips.length > 0 && (
        <ul className="m-0 mt-3 flex list-none flex-wrap gap-1.5 p-0">
          {chips.map((c) => (
            <li key={c.key} className={`day-chip ${c.className}`}>
              {c.className === 'day-chip--yahrzeit' && <Flame size={13} aria-hidden="true" />}
              {c.text}
            </li>
          ))}
        </ul>
      )}
    </header>
  );
}
