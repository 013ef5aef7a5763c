import { CalendarHeart, Flame } from 'lucide-react';
import type { AnniversaryMark } from '../../bridge';
import { anniversaryCountText, anniversaryLine } from './anniversaryText';

// One anniversary in a month cell or a week column (`base` is the view's line
// class): a yahrzeit with the memorial candle, any other yearly day with a
// calendar.
export function AnniversaryLine({
  mark,
  base,
  t,
}: {
  mark: AnniversaryMark;
  base: string;
  t: (key: string) => string;
}) {
  const text = anniversaryLine(mark, t);
  const Icon = mark.kind === 'yahrzeit' ? Flame : CalendarHeart;
  return (
    <span className={`${base} ${base}--anniversary is-${mark.kind}`} title={text}>
      <Icon size={11} aria-hidden="true" />
      {/* The name is the user's, in either language; the count follows the interface's direction. */}
      <span className="anniversary-line__text">
        <bdi>{mark.name}</bdi> · {anniversaryCountText(mark, t)}
      </span>
    </span>
  );
}
