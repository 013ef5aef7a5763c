import { CalendarClock } from 'lucide-react';
import type { MouseEvent } from 'react';
import type { Meeting } from '../../bridge';
import { meetingColor } from '../common/palette';
import { ItemRow } from './ItemRow';
import { meetingSpanText } from './meetingTime';

export interface MeetingsBlockProps {
  meetings: Meeting[];
  timeZone: string;
  t(key: string): string;
  onOpenMeeting(meeting: Meeting): void;
  onMeetingMenu?(meeting: Meeting, event: MouseEvent): void;
}

// The matching meetings with their times on the city's clocks.
export function MeetingsBlock({ meetings, timeZone, t, onOpenMeeting, onMeetingMenu }: MeetingsBlockProps) {
  return (
    <section className="items-block" aria-labelledby="items-meetings-heading">
      <h3 id="items-meetings-heading" className="items-heading">
        <CalendarClock size={16} aria-hidden="true" />
        {t('Meetings')}
        <span className="items-count">{meetings.length}</span>
      </h3>
      {meetings.length === 0 ? (
        <p className="items-empty">{t('No meetings')}</p>
      ) : (
        <ul className="items-rows">
          {meetings.map((m) => (
            <ItemRow
              key={m.id}
              kind="meeting"
              label={m.title || t('Meeting')}
              color={meetingColor(m)}
              onOpen={() => onOpenMeeting(m)}
              onMenu={onMeetingMenu && ((e) => onMeetingMenu(m, e))}
            >
              <p className="items-row__title page-start">
                <span className="items-dot" style={{ background: meetingColor(m) }} aria-hidden="true" />
                <span dir="auto">{m.title}</span>
              </p>
              {m.body && (
                <p className="items-row__body page-start" dir="auto">
                  {m.body}
                </p>
              )}
              <p className="items-row__meta">
                <span dir="ltr">{meetingSpanText(m.startAt, m.endAt, timeZone)}</span>
              </p>
            </ItemRow>
          ))}
        </ul>
      )}
    </section>
  );
}
