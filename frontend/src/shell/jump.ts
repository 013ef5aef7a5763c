import type { Api, JewishDate } from '../bridge';
import { failureText } from './failureText';
import { inItsYear } from '../calendar/jewishDates';
import type { Store } from '../state/store';

export interface JumpDeps {
  api: Api;
  store: Store;
  alert(message: string): void;
  t(key: string): string;
  // Places the cursor behind any step still asking for its month.
  placeInTurn(date: JewishDate): Promise<void>;
  load(): Promise<unknown>;
}

// The toolbar's date jump: the typed date becomes the cursor in the current
// view. The parser does not check day numbers ("31 Tishrei" passes), so the
// day is asked for before anything moves; either failure is shown in the
// user's words, with the typed text kept in the input.
export function createJump(deps: JumpDeps) {
  const { api, store } = deps;
  const state = () => store.getState();

  async function jump(): Promise<void> {
    const text = state().jumpText;
    let date: JewishDate;
    try {
      const asked = await api.JumpToDate(text);
      await api.GetDayInfo(asked.year, asked.month, asked.day);
      date = inItsYear({ year: asked.year, month: asked.month, day: asked.day });
    } catch (err) {
      deps.alert(failureText(err, deps.t));
      return;
    }
    // Behind a step still asking for its month, so the jump is where the page ends.
    await deps.placeInTurn(date);
    // What the user typed while the backend answered is theirs to keep.
    if (state().jumpText === text) store.dispatch({ type: 'jumpTextSet', text: '' });
    await deps.load();
  }

  return { jump };
}
