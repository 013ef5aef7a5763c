import type { DayViewProps } from './types';

// The day's date, holidays and items, until the full day view with its
// timeline takes this place.
export function DayView({ dayInfo, notes, reminders, meetings, t }: DayViewProps) {
  const z = dayInfo.zmanim;
  return (
    <div className="day-view mx-auto max-w-3xl space-y-4 p-2">
      <section className="rounded-2xl border border-border bg-panel p-5">
        <h2 className="text-2xl font-bold">{dayInfo.hebrewDateLong}</h2>
        <p className="mt-1 text-sm text-muted" dir="ltr">
          {dayInfo.gregorianIso}
        </p>
        {dayInfo.holidays.length > 0 && (
          <p className="mt-3 flex flex-wrap gap-2">
            {dayInfo.holidays.map((h) => (
              <span key={h.id} className="rounded-full bg-track px-2.5 py-0.5 text-sm">
                {h.name}
              </span>
            ))}
          </p>
        )}
        {z && (
          <p className="mt-3 text-sm text-muted">
            {z.cityName} · זריחה {z.sunrise} · שקיעה {z.sunset}
          </p>
        )}
      </section>
      <ItemList title={t('Notes')} empty={t('No notes')} items={notes.map((n) => n.title || t('Untitled'))} />
      <ItemList title={t('Reminders')} empty={t('No upcoming reminders')} items={reminders.map((r) => r.title || t('Reminder'))} />
      <ItemList title={t('Meetings')} empty={t('No meetings')} items={meetings.map((m) => m.title)} />
    </div>
  );
}

export function ItemList({ title, empty, items }: { title: string; empty: string; items: string[] }) {
  return (
    <section className="rounded-2xl border border-border bg-panel p-4">
      <h3 className="mb-2 text-sm font-semibold text-muted">{title}</h3>
      {items.length === 0 ? (
        <p className="text-sm text-muted">{empty}</p>
      ) : (
        <ul className="space-y-1">
          {items.map((text, i) => (
            <li key={i} className="truncate">
              {text}
            </li>
          ))}
        </ul>
      )}
    </section>
  );
}
