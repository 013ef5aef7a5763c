import { useId, type KeyboardEvent, type MouseEvent } from 'react';
import { Bell, CalendarHeart, StickyNote } from 'lucide-react';
import type { YearMonthSummary } from '../../bridge';
import { withoutNiqqud } from '../month/monthText';
import { gregorianMonthSpan } from './gregorianSpan';
import { MiniCalendar } from './MiniCalendar';

export interface MonthCardProps {
  summary: YearMonthSummary;
  isCursorMonth: boolean;
  isTodayMonth: boolean;
  pickedDay: number;
  reminderCount: number;
  noteCount: number;
  notesOpen: boolean;
  t(key: string): string;
  onActivate(month: number, event: { detail: number }): void;
  onDayClick(day: number, event: MouseEvent): void;
  onNotesBadge(month: number, badge: HTMLElement): void;
}

function cardClass({ isCursorMonth, isTodayMonth }: Pick<MonthCardProps, 'isCursorMonth' | 'isTodayMonth'>): string {
  const classes = ['year-card'];
  if (isTodayMonth) classes.push('is-today');
  if (isCursorMonth) classes.push('is-selected');
  return classes.join(' ');
}

// One month of the year. The card reacts to a click anywhere on it, while the
// month's name is the real button that takes the focus and the keys; the day
// cells are buttons of their own, so the card itself cannot be one.
export function MonthCard(props: MonthCardProps) {
  const { summary, pickedDay, reminderCount, noteCount, notesOpen, t, onActivate, onDayClick, onNotesBadge } = props;
  const nameId = useId();
  const month = summary.month;
  const span = gregorianMonthSpan(summary.gregorianFrom, summary.gregorianTo);

  const onNameKey = (e: KeyboardEvent) => {
    if (e.key !== 'Enter' && e.key !== ' ') return;
    // Without this the button would click as well, a second activation.
    e.preventDefault();
    e.stopPropagation();
    if (!e.repeat) onActivate(month, { detail: 1 });
  };

  return (
    <div
      className={cardClass(props)}
      role="group"
      aria-labelledby={nameId}
      data-month={month}
      data-testid="year-card"
      onClick={(e) => onActivate(month, e)}
    >
      <div className="year-card__head">
        <button
          type="button"
          id={nameId}
          className="year-card__name"
          dir="rtl"
          aria-current={props.isCursorMonth ? 'date' : undefined}
          onKeyDown={onNameKey}
          onKeyUp={(e) => e.key === ' ' && e.preventDefault()}
        >
          {summary.monthNameHe}
        </button>
        {reminderCount > 0 && (
          <span className="year-badge year-badge--reminders" title={t('Reminders')}>
            <Bell size={12} aria-hidden="true" />
            {reminderCount}
          </span>
        )}
        {summary.anniversaryCount > 0 && (
          <span
            className="year-badge year-badge--anniversaries"
            title={t('Anniversaries')}
            aria-label={`${t('Anniversaries')}: ${summary.anniversaryCount}`}
          >
            <CalendarHeart size={12} aria-hidden="true" />
            {summary.anniversaryCount}
          </span>
        )}
        {noteCount > 0 && (
          <button
            type="button"
            className="year-badge year-badge--notes"
            data-notes-badge=""
            title={t('Notes')}
            aria-label={`${t('Notes')}: ${noteCount}`}
            aria-haspopup="dialog"
            aria-expanded={notesOpen}
            onClick={(e) => {
              e.stopPropagation();
              onNotesBadge(month, e.currentTarget);
            }}
          >
            <StickyNote size={12} aria-hidden="true" />
            {noteCount}
          </button>
        )}
        {span && (
          <span className="year-card__span" dir="ltr">
            {span}
          </span>
        )}
      </div>
      <MiniCalendar
        weeks={summary.weeks}
        monthName={withoutNiqqud(summary.monthNameHe)}
        pickedDay={pickedDay}
        onDayClick={onDayClick}
      />
    </div>
  );
}
