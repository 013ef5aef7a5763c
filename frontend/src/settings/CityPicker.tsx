import { useId, useLayoutEffect, useMemo, useRef, useState, type CSSProperties, type KeyboardEvent } from 'react';
import { Check, MapPin, Search } from 'lucide-react';
import type { City } from '../bridge';
import { filterCities } from './cityFilter';

export interface CityPickerProps {
  cities: City[];
  cityId: string;
  /** "he" shows Hebrew names; anything else English. */
  lang: string;
  onSelect(id: string): void;
  t(key: string): string;
}

const listWidthRem = 18;
const listHeightRem = 20;
const gapPx = 4;
const edgePx = 8;

// The list is fixed to the viewport next to the button, so a scrolling
// dialog around the picker neither clips it nor grows a scroll bar for it.
// It opens at the button's start edge, below (or above when there is no room),
// and is kept inside the window.
function placeList(button: HTMLElement): CSSProperties {
  const rect = button.getBoundingClientRect();
  const rem = parseFloat(getComputedStyle(document.documentElement).fontSize) || 16;
  const vw = window.innerWidth;
  const vh = window.innerHeight;
  const width = Math.min(listWidthRem * rem, vw - 2 * edgePx);
  const rtl = getComputedStyle(button).direction === 'rtl';
  const fromStart = rtl ? vw - rect.right : rect.left;
  const insetInlineStart = Math.max(edgePx, Math.min(fromStart, vw - width - edgePx));
  const below = vh - rect.bottom - gapPx - edgePx;
  const above = rect.top - gapPx - edgePx;
  const wanted = listHeightRem * rem;
  const vertical: CSSProperties =
    below >= Math.min(wanted, above) ? { top: rect.bottom + gapPx } : { bottom: vh - rect.top + gapPx };
  return {
    ...vertical,
    insetInlineStart,
    width,
    maxHeight: Math.max(0, Math.min(wanted, Math.max(below, above))),
  };
}

// The city dropdown: a button naming the current city; its list is grouped by
// region and filtered by typing. The list closes only by choosing, by the
// button again, or by Escape.
export function CityPicker({ cities, cityId, lang, onSelect, t }: CityPickerProps) {
  const [open, setOpen] = useState(false);
  const [filter, setFilter] = useState('');
  const [active, setActive] = useState(-1);
  const [placement, setPlacement] = useState<CSSProperties>({});
  const buttonRef = useRef<HTMLButtonElement>(null);
  const inputRef = useRef<HTMLInputElement>(null);
  const popupRef = useRef<HTMLDivElement>(null);
  const baseId = useId();
  const listId = `${baseId}-list`;
  const optionId = (id: string) => `${baseId}-city-${id}`;

  const hebrew = lang === 'he';
  const nameOf = (c: City) => (hebrew ? c.nameHe : c.nameEn);
  const current = cities.find((c) => c.id === cityId) ?? cities[0];
  const groups = useMemo(() => filterCities(cities, filter), [cities, filter]);
  const shown = useMemo(() => groups.flatMap((g) => g.cities), [groups]);
  const activeCity = active >= 0 ? shown[active] : undefined;

  useLayoutEffect(() => {
    if (!open) return;
    const place = () => buttonRef.current && setPlacement(placeList(buttonRef.current));
    // Scrolling the list itself does not move the button.
    const onScroll = (e: Event) => {
      if (!(e.target instanceof Node && popupRef.current?.contains(e.target))) place();
    };
    place();
    window.addEventListener('resize', place);
    window.addEventListener('scroll', onScroll, true);
    return () => {
      window.removeEventListener('resize', place);
      window.removeEventListener('scroll', onScroll, true);
    };
  }, [open]);

  useLayoutEffect(() => {
    if (activeCity) document.getElementById(optionId(activeCity.id))?.scrollIntoView?.({ block: 'nearest' });
  });

  const close = () => {
    setOpen(false);
    setFilter('');
    setActive(-1);
  };

  const choose = (id: string) => {
    close();
    buttonRef.current?.focus();
    onSelect(id);
  };

  const onKeyDown = (e: KeyboardEvent) => {
    if (!open) return;
    // The keys stay with the picker: a dialog around it must not close on this Escape.
    if (e.key === 'Escape') {
      e.stopPropagation();
      e.preventDefault();
      close();
      buttonRef.current?.focus();
      return;
    }
    if (e.target !== inputRef.current) return;
    switch (e.key) {
      case 'ArrowDown':
      case 'ArrowUp': {
        e.stopPropagation();
        e.preventDefault();
        if (shown.length === 0) break;
        const step = e.key === 'ArrowDown' ? 1 : -1;
        setActive((i) => (i < 0 ? (step > 0 ? 0 : shown.length - 1) : (i + step + shown.length) % shown.length));
        break;
      }
      case 'Enter': {
        e.stopPropagation();
        e.preventDefault();
        const pick = activeCity ?? shown[0];
        if (pick) choose(pick.id);
        break;
      }
    }
  };

  const placeholder = hebrew ? 'חיפוש עיר…' : 'Search city…';

  return (
    <div className="relative inline-block" onKeyDown={onKeyDown}>
      <button
        ref={buttonRef}
        type="button"
        title={t('City')}
        aria-haspopup="listbox"
        aria-expanded={open}
        aria-controls={open ? listId : undefined}
        className="inline-flex max-w-full items-center gap-1.5 rounded-lg border border-border px-3 py-1.5 text-sm text-text hover:bg-track focus-visible:outline-2 focus-visible:outline-offset-2 focus-visible:outline-accent"
        onClick={() => (open ? close() : setOpen(true))}
      >
        <MapPin size={16} className="shrink-0 text-accent" aria-hidden="true" />
        <span className="truncate">{current ? nameOf(current) : ''}</span>
      </button>
      {open && (
        <div
          ref={popupRef}
          className="fixed z-50 flex flex-col overflow-hidden rounded-xl border border-border bg-panel text-text shadow-2xl"
          style={placement}
        >
          <div className="flex shrink-0 items-center gap-2 border-b border-border px-3 py-2">
            <Search size={15} className="shrink-0 text-muted" aria-hidden="true" />
            <input
              ref={inputRef}
              autoFocus
              type="text"
              role="combobox"
              aria-label={placeholder}
              aria-autocomplete="list"
              aria-expanded="true"
              aria-controls={listId}
              aria-activedescendant={activeCity ? optionId(activeCity.id) : undefined}
              placeholder={placeholder}
              value={filter}
              onChange={(e) => {
                setFilter(e.target.value);
                setActive(-1);
              }}
              className="min-w-0 flex-1 bg-transparent text-sm text-text outline-none placeholder:text-muted"
            />
          </div>
          <div id={listId} role="listbox" aria-label={t('City')} className="min-h-0 flex-1 overflow-y-auto py-1">
            {groups.map((g) => (
              <div key={g.region} role="group" aria-labelledby={`${baseId}-region-${g.region}`}>
                <div
                  id={`${baseId}-region-${g.region}`}
                  className="px-3 pt-2 pb-1 text-[0.7rem] font-semibold uppercase tracking-wide text-muted"
                >
                  {g.label}
                </div>
                {g.cities.map((c) => {
                  const selected = c.id === cityId;
                  return (
                    <div
                      key={c.id}
                      id={optionId(c.id)}
                      role="option"
                      aria-selected={selected}
                      className={`flex cursor-pointer items-center gap-2 px-3 py-1.5 text-sm hover:bg-track ${
                        c === activeCity ? 'bg-track' : ''
                      }`}
                      onClick={() => choose(c.id)}
                    >
                      <span className="min-w-0 flex-1 truncate">{nameOf(c)}</span>
                      {selected && <Check size={15} className="shrink-0 text-accent" aria-hidden="true" />}
                    </div>
                  );
                })}
              </div>
            ))}
          </div>
        </div>
      )}
    </div>
  );
}
