import { Search } from 'lucide-react';

export type ItemsTab = 'all' | 'notes' | 'meetings';

const tabs: { id: ItemsTab; label: string }[] = [
  { id: 'all', label: 'All' },
  { id: 'notes', label: 'Notes' },
  { id: 'meetings', label: 'Meetings' },
];

export interface ItemsToolbarProps {
  query: string;
  tab: ItemsTab;
  t(key: string): string;
  onQuery(text: string): void;
  onTab(tab: ItemsTab): void;
}

// The filter input and the three joined tabs.
export function ItemsToolbar({ query, tab, t, onQuery, onTab }: ItemsToolbarProps) {
  const placeholder = t('Search notes and meetings');
  return (
    <div className="items-toolbar">
      <label className="items-filter">
        <Search size={16} className="items-filter__icon" aria-hidden="true" />
        <input
          type="search"
          className="items-filter__input"
          placeholder={placeholder}
          aria-label={placeholder}
          dir="auto"
          value={query}
          onChange={(e) => onQuery(e.target.value)}
        />
      </label>
      <div role="group" aria-label={t('All items')} className="items-tabs">
        {tabs.map((x) => (
          <button
            key={x.id}
            type="button"
            aria-pressed={tab === x.id}
            className={`items-tab${tab === x.id ? ' is-active' : ''}`}
            onClick={() => onTab(x.id)}
          >
            {t(x.label)}
          </button>
        ))}
      </div>
    </div>
  );
}
