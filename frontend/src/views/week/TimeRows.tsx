import { Flame, Star, Sunrise, Sunset } from 'lucide-react';
import type { ColumnFoot as Foot, TimeRow } from './weekContent';

// The labels are the calendar's own Hebrew in both languages, so they keep
// their direction inside an English page.
export function TimeRows({ rows }: { rows: TimeRow[] }) {
  if (rows.length === 0) return null;
  return (
    <ul className="week-times">
      {rows.map((row) => (
        <li key={row.label} className={`week-time week-time--${row.look}`}>
          <span className="week-time__label" dir="rtl">
            {row.label}
          </span>
          <span className="week-time__value">{row.time}</span>
        </li>
      ))}
    </ul>
  );
}

export function ColumnFoot({ foot }: { foot: Foot }) {
  switch (foot.kind) {
    case 'erev':
      return (
        <div className="week-col__foot week-col__foot--erev">
          <Flame size={12} aria-hidden="true" />
          <span dir="rtl">ערב שבת</span>
        </div>
      );
    case 'shabbat':
      return (
        <div className="week-col__foot week-col__foot--shabbat">
          <Star size={12} aria-hidden="true" />
          <span dir="rtl">שבת</span>
        </div>
      );
    case 'sun':
      return (
        <div className="week-col__foot">
          <Sunrise size={12} aria-hidden="true" />
          <span title="הנץ החמה">{foot.sunrise}</span>
          <span aria-hidden="true">·</span>
          <Sunset size={12} aria-hidden="true" />
          <span title="שקיעת החמה">{foot.sunset}</span>
        </div>
      );
  }
}
