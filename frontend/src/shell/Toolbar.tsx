import { CalendarClock, ChevronLeft, ChevronRight, Printer, Search, StickyNote } from 'lucide-react';
import type { FormEvent } from 'react';
import type { ViewName } from '../bridge';
import { buttonVariants as button } from './buttons';

type T = (key: string) => string;

export interface ToolbarProps {
  view: ViewName;
  title: string;
  atToday: boolean;
  jumpText: string;
  t: T;
  onView(view: ViewName): void;
  onPrevious(): void;
  onToday(): void;
  onNext(): void;
  onAddNote(): void;
  onAddMeeting(): void;
  onJumpText(text: string): void;
  onJump(): void;
  onSearch(): void;
  onExport(): void;
  onNotes(): void;
}

const views: { id: ViewName; label: string }[] = [
  { id: 'day', label: 'Day' },
  { id: 'week', label: 'Week' },
  { id: 'month', label: 'Month' },
  { id: 'year', label: 'Year' },
  { id: 'items', label: 'All items' },
];

function IconButton(props: { label: string; onClick(): void; disabled?: boolean; children: React.ReactNode }) {
  return (
    <button
      type="button"
      className={button.icon}
      title={props.label}
      aria-label={props.label}
      disabled={props.disabled}
      onClick={props.onClick}
    >
      {props.children}
    </button>
  );
}

export function Toolbar(p: ToolbarProps) {
  const { t } = p;
  const submitJump = (e: FormEvent) => {
    e.preventDefault();
    p.onJump();
  };
  return (
    <div className="toolbar flex shrink-0 flex-wrap items-center gap-2 border-b border-border bg-panel px-4 py-2">
      <div
        role="group"
        aria-label={t('View')}
        className="view-switch flex overflow-hidden rounded-lg border border-border"
      >
        {views.map((v) => (
          <button
            key={v.id}
            type="button"
            aria-pressed={p.view === v.id}
            className={`px-3 py-1.5 text-sm ${p.view === v.id ? 'bg-accent font-semibold text-white' : 'text-text hover:bg-track'}`}
            onClick={() => p.onView(v.id)}
          >
            {t(v.label)}
          </button>
        ))}
      </div>

      <div className="flex items-center gap-1">
        <IconButton label={t('Previous')} onClick={p.onPrevious}>
          <ChevronRight size={18} />
        </IconButton>
        <button type="button" className={button.ghost} disabled={p.atToday} onClick={p.onToday}>
          {t('Today')}
        </button>
        <IconButton label={t('Next')} onClick={p.onNext}>
          <ChevronLeft size={18} />
        </IconButton>
      </div>

      {/* The title gives way (to an ellipsis, its whole text in the tooltip)
          before the toolbar takes a second row. */}
      <h2
        className="toolbar-title min-w-32 flex-[1_1_8rem] truncate px-1 text-base font-semibold"
        data-testid="toolbar-title"
        title={p.title}
        dir="auto"
      >
        {p.title}
      </h2>

      <div className="flex items-center gap-1.5">
        <button type="button" className={`${button.ghost} quick-note`} title={t('Add note')} onClick={p.onAddNote}>
          <StickyNote size={16} aria-hidden />
          {t('Note')}
        </button>
        <button
          type="button"
          className={`${button.ghost} quick-meeting`}
          title={t('Add meeting')}
          onClick={p.onAddMeeting}
        >
          <CalendarClock size={16} aria-hidden />
          {t('Meeting')}
        </button>
      </div>

      <div className="ms-auto flex items-center gap-1.5">
        <form className="flex items-center gap-1.5" onSubmit={submitJump}>
          <input
            type="text"
            className="field w-44"
            placeholder={t('Jump to date')}
            aria-label={t('Jump to date')}
            value={p.jumpText}
            onChange={(e) => p.onJumpText(e.target.value)}
          />
          <button type="submit" className={button.primary}>
            {t('OK')}
          </button>
        </form>
        <IconButton label={t('Search')} onClick={p.onSearch}>
          <Search size={18} />
        </IconButton>
        <IconButton label={t('Export PDF')} onClick={p.onExport} disabled={p.view === 'items'}>
          <Printer size={18} />
        </IconButton>
        <IconButton label={t('Notes')} onClick={p.onNotes}>
          <StickyNote size={18} />
        </IconButton>
      </div>
    </div>
  );
}
