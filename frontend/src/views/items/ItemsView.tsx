import { ItemList } from '../day/DayView';
import type { ItemsViewProps } from './types';

export type { ItemsViewProps };

// Every note and meeting, until the full item list with its filter takes this place.
export function ItemsView({ notes, meetings, t }: ItemsViewProps) {
  return (
    <div className="items-view mx-auto max-w-3xl space-y-4 p-2">
      <ItemList title={t('Notes')} empty={t('No notes')} items={notes.map((n) => n.title || t('Untitled'))} />
      <ItemList title={t('Meetings')} empty={t('No meetings')} items={meetings.map((m) => m.title)} />
    </div>
  );
}
