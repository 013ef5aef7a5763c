import type { Api, JewishDate } from '../bridge';
import { failureText } from './failureText';
import { codeOf } from '../bridge/message';
import { inItsYear } from '../calendar/jewishDates';
import type { T } from '../i18n/translator';
import type { Store } from '../state/store';

export interface JumpDeps {
  api: Api;
  store: Store;
  t: T;
  alert(message: string): void;
  // Places the cursor behind any step still asking for its month.
  placeInTurn(date: JewishDate): Promise<void>;
  load(): Promise<unknown>;
}

// The jump's failures the catalogue words, by the backend's code.
const failureKeys: Record<string, string> = {
  'jump.empty': 'jump.error.empty',
  'jump.unrecognized': 'jump.error.unrecognized',
  'jump.noSuchMonth': 'jump.error.noSuchMonth',
  'jump.noSuchDay': 'jump.error.noSuchDay',
};

// In the user's language with what was typed; any other failure is worded as
// every other call's is.
export function jumpFailureText(err: unknown, text: string, t: T): string {
  const key = Object.hasOwn(failureKeys, codeOf(err)) ? failureKeys[codeOf(err)] : undefined;
  if (key === undefined) return failureText(err, t);
  return text.trim() === '' ? t(key) : `${t(key)}: ${text.trim()}`;
}

// The toolbar's date jump: the typed date becomes the cursor in the current
// view. The parser refuses days and months the calendar lacks; the day is
// still asked for before anything moves. Either failure is shown, with the
// typed text kept in the input.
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
      deps.alert(jumpFailureText(err, text, deps.t));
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
