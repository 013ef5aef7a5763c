import { Sun, Sunrise, Sunset } from 'lucide-react';
import type { DayInfo } from '../../bridge';
import { shabbatCards, zmanimSections, type SectionIcon, type TimeRow } from './dayContent';

// The labels are the calendar's own Hebrew in both languages, so they keep
// their direction inside an English page ("(גר״א)" stays at their end).

// The Shabbat times as cards, shown only on the days that have them.
export function ShabbatStrip({ dayInfo }: { dayInfo: DayInfo }) {
  const cards = shabbatCards(dayInfo);
  if (cards.length === 0) return null;
  return (
    <section className="day-panel day-shabbat" aria-labelledby="day-shabbat-heading">
      <h3 id="day-shabbat-heading" className="day-heading">
        זמני שבת
      </h3>
      <ul className="day-shabbat__cards">
        {cards.map((card) => (
          <li key={card.label} className={card.emphasize ? 'day-card is-emphasized' : 'day-card'}>
            <span className="day-card__label" dir="rtl">
              {card.label}
            </span>
            <span className="day-card__time">{card.value}</span>
          </li>
        ))}
      </ul>
    </section>
  );
}

const SECTION_ICONS: Record<SectionIcon, typeof Sun> = { sunrise: Sunrise, sun: Sun, sunset: Sunset };

function ZmanRow({ row }: { row: TimeRow }) {
  return (
    <li className={row.emphasize ? 'day-zman is-emphasized' : 'day-zman'}>
      <span className="day-zman__label" dir="rtl">
        {row.label}
      </span>
      <span className="day-zman__time">{row.value}</span>
    </li>
  );
}

// Every zman of the day in three parts: morning, noon and evening.
export function ZmanimColumns({ dayInfo }: { dayInfo: DayInfo }) {
  const sections = zmanimSections(dayInfo.zmanim);
  if (sections.length === 0) return null;
  return (
    <div className="day-zmanim">
      <div className="day-zmanim__parts">
        {sections.map((s) => {
          const Icon = SECTION_ICONS[s.icon];
          return (
            <section
              key={s.key}
              className={`day-panel day-zmanim__part--${s.key}`}
              aria-labelledby={`day-zmanim-${s.key}`}
            >
              <h3 id={`day-zmanim-${s.key}`} className="day-heading">
                <Icon size={16} aria-hidden="true" />
                <span dir="rtl">{s.heading}</span>
              </h3>
              <ul className="day-zman-list">
                {s.rows.map((row) => (
                  <ZmanRow key={row.label} row={row} />
                ))}
              </ul>
            </section>
          );
        })}
      </div>
    </div>
  );
}
