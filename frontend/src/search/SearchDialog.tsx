import { useRef, type KeyboardEvent } from 'react';
import { CalendarClock, Search, Star, StickyNote } from 'lucide-react';
import type { SearchHit } from '../bridge';
import { Dialog } from '../shell/Dialog';
import { badgeOf, rowKey, subtitleOf } from './hitText';
import type { SearchDialogProps } from './types';

function KindIcon({ kind }: { kind: string }) {
  const props = { size: 16, 'aria-hidden': true, className: 'shrink-0 text-muted' } as const;
  if (kind === 'note') return <StickyNote {...props} />;
  if (kind === 'meeting') return <CalendarClock {...props} />;
  return <Star {...props} />;
}

interface RowProps {
  hit: SearchHit;
  timeZone: string;
  t: SearchDialogProps['t'];
  onSelect(hit: SearchHit): void;
}

// Texts are isolated inside lines that keep the page's direction, so a Latin
// title in the Hebrew page (or the reverse) still starts where the others do.
function HitRow({ hit, timeZone, t, onSelect }: RowProps) {
  const subtitle = subtitleOf(hit, timeZone);
  return (
    <button
      type="button"
      className="flex w-full items-center gap-3 px-4 py-2.5 text-start -outline-offset-2! hover:bg-track focus-visible:bg-track"
      onClick={() => onSelect(hit)}
    >
      <span className="min-w-[3.2rem] shrink-0 text-xs font-semibold text-accent">{badgeOf(hit.kind, t)}</span>
      <KindIcon kind={hit.kind} />
      <span className="min-w-0 flex-1">
        <span className="block truncate font-semibold">
          <bdi>{hit.title}</bdi>
        </span>
        {subtitle && (
          <span className="block truncate text-xs text-muted">
            <bdi dir="ltr">{subtitle}</bdi>
          </span>
        )}
      </span>
    </button>
  );
}

// Up and Down walk from the field through the rows and back; Enter or a
// click on a row chooses it.
function arrowTarget(e: KeyboardEvent, list: HTMLElement | null, input: HTMLElement | null): HTMLElement | null {
  if ((e.key !== 'ArrowDown' && e.key !== 'ArrowUp') || !list) return null;
  const rows = Array.from(list.querySelectorAll<HTMLElement>('button'));
  const at = rows.indexOf(document.activeElement as HTMLElement);
  const next = e.key === 'ArrowDown' ? Math.min(at + 1, rows.length - 1) : at - 1;
  return next < 0 ? input : (rows[next] ?? null);
}

export function SearchDialog(props: SearchDialogProps) {
  const { open, results, query, loading, timeZone = '', t, onClose, onSearch, onSelect } = props;
  const input = useRef<HTMLInputElement>(null);
  const list = useRef<HTMLUListElement>(null);
  if (!open) return null;

  const onKeyDown = (e: KeyboardEvent) => {
    const target = arrowTarget(e, list.current, input.current);
    if (!target) return;
    e.preventDefault();
    target.focus();
  };

  let body;
  if (loading) body = <p className="px-4 py-6 text-center text-muted">…</p>;
  else if (results.length > 0)
    body = (
      <ul ref={list} className="divide-y divide-border py-1">
        {results.map((hit, i) => (
          <li key={rowKey(hit, i)}>
            <HitRow hit={hit} timeZone={timeZone} t={t} onSelect={onSelect} />
          </li>
        ))}
      </ul>
    );
  else
    body = (
      <p className="px-4 py-6 text-center text-sm text-muted" role="status">
        {query.trim() ? t('No results') : t('Type to search')}
      </p>
    );

  return (
    <Dialog
      title={t('Search')}
      icon={<Search size={18} aria-hidden="true" className="text-muted" />}
      head={
        <input
          ref={input}
          type="text"
          dir="auto"
          className="w-full bg-transparent py-1.5 text-base text-text outline-none! placeholder:text-muted"
          placeholder={t('Search notes, meetings, holidays')}
          aria-label={t('Search notes, meetings, holidays')}
          value={query}
          onChange={(e) => onSearch(e.target.value)}
          onKeyDown={onKeyDown}
        />
      }
      headClassName="flex shrink-0 items-center gap-2 border-b border-border px-4 py-2"
      onClose={onClose}
      closeLabel={t('Close')}
      initialFocus={input}
      // Held near the top, so the field stays put while the list grows and shrinks.
      className="search-dialog mt-[10vh] flex w-[min(32rem,100%)] max-h-[min(70vh,36rem)]! flex-col self-start overflow-hidden! p-0!"
      bodyClassName="min-h-0 flex-1 overflow-y-auto"
    >
      <div onKeyDown={onKeyDown}>{body}</div>
    </Dialog>
  );
}
