import { CalendarClock } from 'lucide-react';
import { shabbatCards } from './dayContent';
import { DayHero } from './DayHero';
import { DayItemsPanel } from './DayItemsPanel';
import { DayTimeline } from './DayTimeline';
import { ShabbatStrip, ZmanimColumns } from './DayTimes';
import type { DayViewProps } from './types';
import './day.css';

// Everything about one day: its dates and marks, Shabbat times, zmanim, notes
// and reminders, and the timeline of its meetings.
export function DayView(props: DayViewProps) {
  const { dayInfo, meetings, cityLabel, timeZone, t, onRemoveMeeting, onEditMeeting, onCreateMeeting } = props;
  const hasZmanim = !!dayInfo.zmanim;
  return (
    <div className="day-view">
      <div className="day-view__grid">
        <div className="day-view__wide">
          <DayHero dayInfo={dayInfo} cityLabel={cityLabel} t={t} />
        </div>
        {shabbatCards(dayInfo).length > 0 && (
          <div className="day-view__wide">
            <ShabbatStrip dayInfo={dayInfo} />
          </div>
        )}
        {hasZmanim && <ZmanimColumns dayInfo={dayInfo} />}
        {/* Without zmanim the notes take the whole row rather than half of it. */}
        <div className={hasZmanim ? 'day-view__items' : 'day-view__items day-view__wide'}>
          <DayItemsPanel {...props} />
        </div>
        <section className="day-view__wide day-panel" aria-labelledby="day-meetings-heading">
          <h3 id="day-meetings-heading" className="day-heading">
            <CalendarClock size={16} aria-hidden="true" className="day-icon--meeting" />
            {t('Meetings')}
          </h3>
          <DayTimeline
            meetings={meetings}
            gregorian={dayInfo.gregorian}
            timeZone={timeZone}
            t={t}
            onRemove={onRemoveMeeting}
            onEdit={onEditMeeting}
            onCreateRange={onCreateMeeting}
          />
        </section>
      </div>
    </div>
  );
}
