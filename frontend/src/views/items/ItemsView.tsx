import { useState } from 'react';
import { filterItems } from './filter';
import { type ItemsTab, ItemsToolbar } from './ItemsToolbar';
import { MeetingsBlock } from './MeetingsBlock';
import { NotesBlock } from './NotesBlock';
import type { ItemsViewProps } from './types';
import './items.css';

export type { ItemsViewProps };

// Every note and meeting, filtered by the shell's item filter. The tab is the
// view's own and starts at "all" whenever the view is shown again.
export function ItemsView(p: ItemsViewProps) {
  const [tab, setTab] = useState<ItemsTab>('all');
  const notes = filterItems(p.notes, p.query);
  const meetings = filterItems(p.meetings, p.query);
  return (
    <div className="items-view">
      <ItemsToolbar query={p.query} tab={tab} t={p.t} onQuery={p.onQuery} onTab={setTab} />
      <div className="items-body">
        {tab !== 'meetings' && (
          <NotesBlock notes={notes} t={p.t} onOpenNote={p.onOpenNote} onGoDay={p.onGoDay} onNoteMenu={p.onNoteMenu} />
        )}
        {tab !== 'notes' && (
          <MeetingsBlock
            meetings={meetings}
            timeZone={p.timeZone}
            t={p.t}
            onOpenMeeting={p.onOpenMeeting}
            onMeetingMenu={p.onMeetingMenu}
          />
        )}
      </div>
    </div>
  );
}
