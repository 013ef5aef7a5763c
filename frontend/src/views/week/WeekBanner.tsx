import { Flame, MapPin, Star } from 'lucide-react';
import type { DayInfo } from '../../bridge';
import { bannerPills, type BannerPill } from './weekContent';

type Translate = (key: string) => string;

function Pill({ pill, t }: { pill: BannerPill; t: Translate }) {
  switch (pill.kind) {
    case 'candle':
      return (
        <li className="week-pill week-pill--candle">
          <Flame size={12} aria-hidden="true" /> {t('zman.candle')} <span className="week-pill__time">{pill.time}</span>
        </li>
      );
    case 'parsha':
      return (
        <li className="week-pill week-pill--parsha">
          {t('Parasha')}: <span dir="rtl">{pill.name}</span>
        </li>
      );
    case 'havdalah':
      return (
        <li className="week-pill week-pill--havdalah">
          <Star size={12} aria-hidden="true" /> {t('zman.havdalah')}{' '}
          <span className="week-pill__time">{pill.time}</span>
        </li>
      );
    case 'city':
      return (
        <li className="week-pill week-pill--city">
          <MapPin size={12} aria-hidden="true" />
          <span dir="auto">{pill.name}</span>
        </li>
      );
  }
}

export function WeekBanner({ weekDays, cityLabel, t }: { weekDays: DayInfo[]; cityLabel?: string; t: Translate }) {
  const pills = bannerPills(weekDays, cityLabel);
  return (
    <header className="week-banner">
      <h2 className="week-banner__title">{t('Week view')}</h2>
      {pills.length > 0 && (
        <ul className="week-banner__pills" data-testid="week-pills">
          {pills.map((pill) => (
            <Pill key={pill.kind} pill={pill} t={t} />
          ))}
        </ul>
      )}
    </header>
  );
}
