import { useMemo, useRef, useState, type PointerEvent } from 'react';
import { CalendarClock } from 'lucide-react';
import { layoutColumns } from '../common/barColumns';
import { dragRange, instantOfMinute, minuteText, type TrackWindow } from './timelineTime';
import { timelineItems } from './timelineItems';
import { OutsideList, TimelineBar } from './TimelineBar';
import type { DayTimelineProps } from './types';

const ROW_PX = 48;
// A bar is drawn at least 1.15 rem tall; columns are worked out on what is drawn.
const MIN_BAR_PX = 18.4;
const MIN_DRAFT_PX = 8;

interface Drag {
  startY: number;
  curY: number;
  pointerId: number;
}

const pad2 = (n: number) => String(n).padStart(2, '0');

// The day's hours from hourStart to hourEnd with its meetings as bars; a drag
// on the empty track proposes a new meeting over the dragged time.
export function DayTimeline({
  meetings,
  gregorian,
  timeZone,
  hourStart = 6,
  hourEnd = 23,
  t,
  onRemove,
  onEdit,
  onCreateRange,
}: DayTimelineProps) {
  const trackRef = useRef<HTMLDivElement>(null);
  const [drag, setDrag] = useState<Drag | null>(null);

  const hours = Array.from({ length: Math.max(1, hourEnd - hourStart) }, (_, i) => hourStart + i);
  const trackPx = hours.length * ROW_PX;
  const items = useMemo(
    () => timelineItems(meetings, gregorian, { timeZone, hourStart, hourEnd }),
    [meetings, gregorian, timeZone, hourStart, hourEnd],
  );
  const places = useMemo(
    () =>
      layoutColumns(
        items.drawn.map((b) => {
          const start = (b.top / 100) * trackPx;
          return { start, end: start + Math.max((b.height / 100) * trackPx, MIN_BAR_PX) };
        }),
      ),
    [items.drawn, trackPx],
  );
  const dayHasMeetings = items.drawn.length + items.earlier.length + items.later.length > 0;

  // The pointer's distance from the track's top, with the track's window.
  const measure = (clientY: number): { y: number; window: TrackWindow } => {
    const box = trackRef.current!.getBoundingClientRect();
    return { y: clientY - box.top, window: { height: box.height, hourStart, hourEnd } };
  };

  const onPointerDown = (e: PointerEvent<HTMLDivElement>) => {
    if (!onCreateRange || e.button !== 0) return;
    if ((e.target as Element).closest('[data-bar]')) return;
    e.preventDefault();
    e.currentTarget.setPointerCapture(e.pointerId);
    const { y } = measure(e.clientY);
    setDrag({ startY: y, curY: y, pointerId: e.pointerId });
  };
  const onPointerMove = (e: PointerEvent<HTMLDivElement>) => {
    if (drag?.pointerId !== e.pointerId) return;
    setDrag({ ...drag, curY: measure(e.clientY).y });
  };
  const onPointerUp = (e: PointerEvent<HTMLDivElement>) => {
    if (!drag || drag.pointerId !== e.pointerId || !onCreateRange) return;
    const { y, window } = measure(e.clientY);
    setDrag(null);
    const range = dragRange(drag.startY, y, window);
    onCreateRange(instantOfMinute(gregorian, range.start, timeZone), instantOfMinute(gregorian, range.end, timeZone));
  };
  const onPointerCancel = (e: PointerEvent<HTMLDivElement>) => {
    if (drag?.pointerId === e.pointerId) setDrag(null);
  };

  const trackClasses = ['day-track'];
  if (onCreateRange) trackClasses.push('is-creating');

  return (
    <div className="day-timeline">
      <OutsideList kind="earlier" bars={items.earlier} t={t} onRemove={onRemove} onEdit={onEdit} />
      <div className="day-timeline__grid">
        <div className="day-timeline__labels" aria-hidden="true">
          {hours.map((h) => (
            <span key={h} className="day-timeline__label">
              {pad2(h)}:00
            </span>
          ))}
        </div>
        <div
          ref={trackRef}
          className={trackClasses.join(' ')}
          style={{ height: trackPx }}
          data-testid="day-track"
          onPointerDown={onPointerDown}
          onPointerMove={onPointerMove}
          onPointerUp={onPointerUp}
          onPointerCancel={onPointerCancel}
        >
          {hours.map((h) => (
            <div key={h} className="day-track__hour" aria-hidden="true" />
          ))}
          {items.drawn.map((bar, i) => (
            <TimelineBar
              key={`${bar.id}-${i}`}
              bar={bar}
              place={places[i]}
              heightPx={Math.max((bar.height / 100) * trackPx, MIN_BAR_PX)}
              t={t}
              onRemove={onRemove}
              onEdit={onEdit}
            />
          ))}
          {drag && <DragDraft drag={drag} window={{ height: trackPx, hourStart, hourEnd }} />}
          {!dayHasMeetings && !drag && (
            <p className="day-track__empty">
              <CalendarClock size={22} aria-hidden="true" />
              {onCreateRange ? t('Drag to create meeting') : t('No meetings')}
            </p>
          )}
        </div>
      </div>
      <OutsideList kind="later" bars={items.later} t={t} onRemove={onRemove} onEdit={onEdit} />
    </div>
  );
}

// The dragged span, labelled with the times the release would create.
function DragDraft({ drag, window }: { drag: Drag; window: TrackWindow }) {
  const top = Math.max(0, Math.min(drag.startY, drag.curY));
  const bottom = Math.min(window.height, Math.max(drag.startY, drag.curY));
  const range = dragRange(drag.startY, drag.curY, window);
  return (
    <div
      className="day-track__draft"
      style={{ top, height: Math.max(MIN_DRAFT_PX, bottom - top) }}
      aria-hidden="true"
      data-testid="day-draft"
    >
      <span dir="ltr">
        {minuteText(range.start)}–{minuteText(range.end)}
      </span>
    </div>
  );
}
