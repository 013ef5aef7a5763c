import type { CSSProperties, MouseEvent } from 'react';
import type { Meeting } from '../../bridge';
import type { Bar } from '../common/barLayout';
import type { ColumnPlace } from '../common/barColumns';
import { DeleteButton } from './DeleteButton';
import { onRightClick, openMenuOnKey } from './itemMenu';

type Translate = (key: string) => string;
type Edit = (meeting: Bar | Meeting, event: MouseEvent) => void;

// Below this height a bar has room for one line: title and times side by side.
const TWO_LINE_MIN_PX = 38;
// Space on each side of a bar, so bars side by side stay apart.
const BAR_GAP_PX = 3;

export const barTooltip = (bar: Bar) => `${bar.title} · ${bar.labelStart}–${bar.labelEnd}`;

function TimeRange({ bar }: { bar: Bar }) {
  return (
    <span className="day-bar__time" dir="ltr">
      {bar.continuesBefore && '← '}
      {bar.labelStart}–{bar.labelEnd}
      {bar.continuesAfter && ' →'}
    </span>
  );
}

export interface TimelineBarProps {
  bar: Bar;
  place: ColumnPlace;
  heightPx: number;
  t: Translate;
  onRemove(id: number): void;
  onEdit: Edit;
}

// One meeting on the track. The bar itself only carries the position and the
// right click; its focusable body and its delete button sit side by side, so
// neither control is nested in the other.
export function TimelineBar({ bar, place, heightPx, t, onRemove, onEdit }: TimelineBarProps) {
  const classes = ['day-bar'];
  if (bar.continuesBefore) classes.push('is-continued-before');
  if (bar.continuesAfter) classes.push('is-continued-after');
  if (heightPx < TWO_LINE_MIN_PX) classes.push('is-compact');
  const style = {
    '--bar-color': bar.color,
    top: `${bar.top}%`,
    height: `${bar.height}%`,
    insetInlineStart: `calc(${(place.column / place.columns) * 100}% + ${BAR_GAP_PX}px)`,
    width: `calc(${(place.span / place.columns) * 100}% - ${2 * BAR_GAP_PX}px)`,
  } as CSSProperties;

  return (
    <div
      className={classes.join(' ')}
      style={style}
      data-bar=""
      title={barTooltip(bar)}
      onContextMenu={onRightClick(bar, onEdit)}
    >
      <div
        className="day-bar__body"
        role="button"
        tabIndex={0}
        aria-haspopup="menu"
        aria-label={barTooltip(bar)}
        onKeyDown={openMenuOnKey}
      >
        <span className="day-bar__title" dir="auto">
          {bar.title}
        </span>
        <TimeRange bar={bar} />
      </div>
      <DeleteButton t={t} className="day-delete--on-bar" onClick={() => onRemove(bar.id)} />
    </div>
  );
}

export interface OutsideListProps {
  kind: 'earlier' | 'later';
  bars: Bar[];
  t: Translate;
  onRemove(id: number): void;
  onEdit: Edit;
}

// The day's meetings that fall wholly before or after the track's hours.
export function OutsideList({ kind, bars, t, onRemove, onEdit }: OutsideListProps) {
  if (bars.length === 0) return null;
  const heading = kind === 'earlier' ? t('Earlier') : t('Later');
  return (
    <section className={`day-outside day-outside--${kind}`} aria-label={heading}>
      <h4 className="day-outside__heading">{heading}</h4>
      <ul className="day-outside__list">
        {bars.map((bar, i) => (
          <li
            key={`${bar.id}-${i}`}
            className="day-outside__row"
            style={{ '--bar-color': bar.color } as CSSProperties}
            data-bar=""
            title={barTooltip(bar)}
            onContextMenu={onRightClick(bar, onEdit)}
          >
            <div
              className="day-outside__body"
              role="button"
              tabIndex={0}
              aria-haspopup="menu"
              aria-label={barTooltip(bar)}
              onKeyDown={openMenuOnKey}
            >
              <span className="day-outside__dot" aria-hidden="true" />
              <TimeRange bar={bar} />
              <span className="day-outside__title" dir="auto">
                {bar.title}
              </span>
            </div>
            <DeleteButton t={t} onClick={() => onRemove(bar.id)} />
          </li>
        ))}
      </ul>
    </section>
  );
}
