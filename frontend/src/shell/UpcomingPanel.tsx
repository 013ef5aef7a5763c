import { Bell, CalendarClock, PanelLeftClose, PanelLeftOpen } from 'lucide-react';
import type { JewishDate, Meeting, Reminder } from '../bridge';
import { meetingColor } from '../views/common/palette';
import { buttonVariants as button } from './buttons';
import { upcomingTimeText } from './texts';

export interface UpcomingPanelProps {
  reminders: Reminder[];
  meetings: Meeting[];
  open: boolean;
  timeZone: string;
  t: (key: string) => string;
  onToggle(): void;
  onOpenMeeting(meeting: Meeting): void;
  onGoDay(date: JewishDate): void;
}

const rowClass = 'flex w-full items-center gap-2 rounded-md px-2 py-1.5 text-start text-sm hover:bg-track';

export function UpcomingPanel(p: UpcomingPanelProps) {
  const { t } = p;
  const toggleLabel = p.open ? t('Hide panel') : t('Upcoming');
  return (
    <aside
      className={`upcoming-panel flex shrink-0 flex-col border-s border-border bg-panel ${p.open ? 'w-[15.5rem] max-[1100px]:w-[12.5rem]' : 'w-[2.75rem]'}`}
      aria-label={t('Upcoming')}
    >
      {/* Closed, the row is the toggle alone, centred: its padding must not push it out of the strip. */}
      <div className={`flex items-center gap-2 py-2 ${p.open ? 'px-1.5' : 'justify-center'}`}>
        {p.open && <h2 className="flex-1 px-1.5 text-sm font-semibold">{t('Upcoming')}</h2>}
        <button
          type="button"
          className={button.icon}
          title={toggleLabel}
          aria-label={toggleLabel}
          aria-expanded={p.open}
          onClick={p.onToggle}
        >
          {p.open ? (
            <PanelLeftClose size={16} className="rtl-flip" />
          ) : (
            <PanelLeftOpen size={16} className="rtl-flip" />
          )}
        </button>
      </div>
      {p.open && (
        <div className="min-h-0 flex-1 overflow-y-auto px-2 pb-3">
          <Section icon={<Bell size={14} className="text-[#fbbf24]" />} title={t('Reminders')}>
            {p.reminders.length === 0 ? (
              <Empty text={t('No upcoming reminders')} />
            ) : (
              p.reminders.map((r) => (
                <li key={r.id}>
                  <button
                    type="button"
                    className={rowClass}
                    onClick={() => r.hy && r.hm && r.hd && p.onGoDay({ year: r.hy, month: r.hm, day: r.hd })}
                  >
                    <span className="min-w-0 flex-1 truncate page-start" dir="auto">
                      {r.title || t('Reminder')}
                    </span>
                    <time className="shrink-0 text-xs text-muted" dir="ltr">
                      {upcomingTimeText(r.fireAt, t, p.timeZone)}
                    </time>
                  </button>
                </li>
              ))
            )}
          </Section>
          <Section icon={<CalendarClock size={14} className="text-[#93c5fd]" />} title={t('Meetings')}>
            {p.meetings.length === 0 ? (
              <Empty text={t('No upcoming meetings')} />
            ) : (
              p.meetings.map((m) => (
                <li key={m.id}>
                  <button type="button" className={rowClass} onClick={() => p.onOpenMeeting(m)}>
                    <span className="h-2.5 w-2.5 shrink-0 rounded-full" style={{ background: meetingColor(m) }} />
                    <span className="min-w-0 flex-1 truncate page-start" dir="auto">
                      {m.title}
                    </span>
                    <time className="shrink-0 text-xs text-muted" dir="ltr">
                      {upcomingTimeText(m.startAt, t, p.timeZone)}
                    </time>
                  </button>
                </li>
              ))
            )}
          </Section>
        </div>
      )}
    </aside>
  );
}

function Section(p: { icon: React.ReactNode; title: string; children: React.ReactNode }) {
  return (
    <section className="mt-2">
      <h3 className="mb-1 flex items-center gap-1.5 px-2 text-xs font-semibold text-muted">
        {p.icon}
        {p.title}
      </h3>
      <ul className="space-y-0.5">{p.children}</ul>
    </section>
  );
}

const Empty = ({ text }: { text: string }) => <li className="px-2 py-1.5 text-xs text-muted">{text}</li>;
