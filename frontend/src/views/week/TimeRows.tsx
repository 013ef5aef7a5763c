import { Flame, Star, Sunrise, Sunset } from 'lucide-react';
import type { ColumnFoot as Foot, TimeRow } from './weekContent';

type Translate = (key: string) => string;

export function TimeRows({ rows, t }: { rows: TimeRow[]; t: Translate }) {
  if (rows.length === 0) return null;
  return (
    <ul className="week-times">
      {rows.map((row) => (
        <li key={row.label} className={`week-time week-time--${row.look}`}>
          <span className="week-time__label">{t(row.label)}</span>
          <span className="week-time__value">{row.time}</span>
        </li>
      ))}
    </ul>
  );
}

export function ColumnFoot({ foot, t }: { foot: Foot; t: Translate }) {
  switch (foot.kind) {
    case 'erev':
      return (
        <div className="week-col__foot week-col__foot--erev">
          <Flame size={12} aria-hidden="true" />
          <span>{t('Erev Shabbat')}</span>
        </div>
      );
    case 'shabbat':
      return (
        <div className="week-col__foot week-col__foot--shabbat">
          <Star size={12} aria-hidden="true" />
          <span>{t('Shabbat')}</span>
        </div>
      );
    case 'sun':
      return (
        <div className="week-col__foot">
          <Sunrise size={12} aria-hidden="true" />
          <span title={t('zman.sunrise')}>{foot.sunrise}</span>
          <span aria-hidden="true">·</span>
          <Sunset size={12} aria-hidden="true" />
          <span title={t('zman.sunset')}>{foot.sunset}</span>
        </div>
      );
  }
}
