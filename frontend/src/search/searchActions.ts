import type { Api, JewishDate, Meeting, Note, SearchHit } from '../bridge';
import { latest, type Ticket } from '../bridge/latest';
import type { Store } from '../state/store';
import type { SearchState } from '../state/types';

export interface SearchDeps {
  api: Api;
  store: Store;
  log(...args: unknown[]): void;
  openDate(date: JewishDate): Promise<void>;
  openNoteEditor(note: Note): Promise<void>;
  openMeetingEditor(meeting: Meeting): Promise<void>;
  // The pause's clock; the window's when absent.
  setTimeout?(fn: () => void, ms: number): unknown;
  clearTimeout?(handle: unknown): void;
}

// How long typing must pause before the backend is asked.
export const SEARCH_PAUSE_MS = 220;

const dateOf = (hit: SearchHit): JewishDate | null => (hit.hy ? { year: hit.hy, month: hit.hm, day: hit.hd } : null);

// What a hit says of its note when no list holds it. The store shows the
// body in place of an empty title, so a title equal to the body was empty.
function noteOf(hit: SearchHit): Note {
  const body = hit.body ?? '';
  const title = body !== '' && hit.title === body ? '' : hit.title;
  return {
    id: hit.id,
    title,
    body,
    hy: hit.hy,
    hm: hit.hm,
    hd: hit.hd,
    gy: 0,
    gm: 0,
    gd: 0,
    createdAt: '',
    updatedAt: '',
  };
}

function meetingOf(hit: SearchHit): Meeting {
  return {
    id: hit.id,
    title: hit.title,
    body: hit.body ?? '',
    startAt: hit.startAt ?? '',
    endAt: hit.endAt ?? '',
    color: hit.color ?? '',
    createdAt: '',
    updatedAt: '',
  };
}

const byId = <T extends { id: number }>(id: number, ...lists: T[][]) => lists.flat().find((x) => x.id === id);

// The search dialog's actions. Each keystroke restarts the pause and takes a
// new ticket; an answer is applied only while its ticket is still the
// latest, so a slow answer to an older query never replaces newer results.
export function createSearch(deps: SearchDeps) {
  const { api, store } = deps;
  const state = () => store.getState();
  const startTimer = deps.setTimeout ?? ((fn: () => void, ms: number) => globalThis.setTimeout(fn, ms));
  const stopTimer = deps.clearTimeout ?? ((h: unknown) => globalThis.clearTimeout(h as number));
  let timer: unknown = null;
  const requests = latest();

  const update = (patch: Partial<Omit<SearchState, 'open'>>) => store.dispatch({ type: 'searchUpdated', patch });

  function cancelPending(): Ticket {
    if (timer !== null) stopTimer(timer);
    timer = null;
    return requests.take();
  }

  // The toolbar's button opens an empty dialog; Ctrl+K the last one.
  function openSearch(keep: boolean): void {
    if (!keep) {
      cancelPending();
      update({ query: '', results: [], loading: false });
    }
    store.dispatch({ type: 'searchSet', open: true });
  }

  function closeSearch(): void {
    store.dispatch({ type: 'searchSet', open: false });
  }

  async function run(query: string, mine: Ticket): Promise<void> {
    const text = query.trim();
    if (text === '') {
      update({ results: [], loading: false });
      return;
    }
    update({ loading: true });
    const { cursor, today } = state();
    let results: SearchHit[] = [];
    try {
      results = (await api.SearchAll(text, cursor.year || today.year)) ?? [];
    } catch (err) {
      deps.log('search failed:', err);
    }
    if (mine.isLatest()) update({ results, loading: false });
  }

  function search(query: string): void {
    const mine = cancelPending();
    update({ query });
    timer = startTimer(() => {
      timer = null;
      void run(query, mine);
    }, SEARCH_PAUSE_MS);
  }

  async function chooseNote(hit: SearchHit): Promise<void> {
    const { allNotes, notes } = state();
    let note = byId(hit.id, allNotes, notes);
    const date = dateOf(hit);
    if (date) {
      await deps.openDate(date);
      // The day just loaded holds the note as stored.
      note ??= byId(hit.id, state().notes);
    }
    await deps.openNoteEditor(note ?? noteOf(hit));
  }

  async function chooseHit(hit: SearchHit): Promise<void> {
    closeSearch();
    switch (hit.kind) {
      case 'note':
        return chooseNote(hit);
      case 'meeting': {
        const { allMeetings, upcomingMeetings, meetings } = state();
        return deps.openMeetingEditor(byId(hit.id, allMeetings, upcomingMeetings, meetings) ?? meetingOf(hit));
      }
      case 'holiday':
      case 'anniversary': {
        const date = dateOf(hit);
        if (date) await deps.openDate(date);
        return;
      }
    }
  }

  return { openSearch, closeSearch, search, chooseHit };
}
