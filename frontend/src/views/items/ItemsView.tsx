import type { Meeting, Note } from '../../bridge';
import { ItemList } from '../day/DayView';

export interface ItemsViewProps {
  notes: Note[];
  meetings: Meeting[];
  t: (key: string) => string;
}

// Every note and meeting, until the full item list with its filter takes this place.
export function ItemsView({ notes, meetings, t }: ItemsViewProps) {
  return (
    <div className="items-view mx-auto max-w-3xl space-y-4 p-2">
      <ItemList title={t('Notes')} empty={t('No notes')} items={notes.map((n) => n.title || t('Untitled'))} />
      <ItemList title={t('Meetings')} empty={t('No meetings')} items={meetings.map((m) => m.title)} />
    </div>
  );
}
