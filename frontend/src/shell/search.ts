import type { Api, JewishDate, SearchHit } from '../bridge';
import type { Store } from '../state/store';

export interface SearchDeps {
  api: Api;
  store: Store;
  log(...args: unknown[]): void;
  openDate(date: JewishDate): Promise<void>;
}

// The search dialog's actions.
export function createSearch(deps: SearchDeps) {
  const { store } = deps;
  // The toolbar's button opens an empty dialog; Ctrl+K the last one.
  function openSearch(keep: boolean): void {
    void keep;
    store.dispatch({ type: 'searchSet', open: true });
  }
  function closeSearch(): void {
    store.dispatch({ type: 'searchSet', open: false });
  }
  function search(query: string): void {
    void query;
  }
  async function chooseHit(hit: SearchHit): Promise<void> {
    void hit;
    closeSearch();
  }
  return { openSearch, closeSearch, search, chooseHit };
}
