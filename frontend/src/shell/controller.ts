import type { Api, City, JewishDate, Settings } from '../bridge';
import { createEditing } from '../editors/editingActions';
import { createSearch } from '../search/searchActions';
import { createSettingsActions } from '../settings/settingsActions';
import type { Store } from '../state/store';
import { applySettingsToPage } from './applySettings';
import { failureText } from './failureText';
import { createJump } from './jump';
import { createLoading } from './loading';
import { createNavigation } from './navigation';

export interface ControllerDeps {
  api: Api;
  store: Store;
  applyLanguage(code: string): string;
  t(key: string): string;
  alert(message: string): void;
  log(...args: unknown[]): void;
  // The root of the document, for the theme class; the media query asked for "system".
  prefersDark(): boolean;
  root: HTMLElement;
  // The clock, for the hour a new meeting is proposed at.
  now?(): number;
}

export type Controller = ReturnType<typeof createController>;

// The page's actions, gathered from each feature: each turns into bound
// calls, awaited one after another, whose results reach the store.
export function createController(deps: ControllerDeps) {
  const { api, store } = deps;
  const state = () => store.getState();
  const loading = createLoading({ api, store, log: deps.log });
  const { load } = loading;
  const navigation = createNavigation({ api, store, log: deps.log, load, reloadDayInfo: loading.reloadDayInfo });

  async function exportPdf(): Promise<void> {
    const { view, cursor } = state();
    if (view === 'items') return;
    try {
      await api.ExportCalendarPDF(view, cursor.year, cursor.month, cursor.day);
    } catch (err) {
      deps.alert(failureText(err, deps.t, 'PDF export failed'));
    }
  }

  // The backend ends the program; the call may never answer.
  async function quit(): Promise<void> {
    try {
      await api.Quit();
    } catch (err) {
      deps.log('quit failed', err);
    }
  }

  async function applySettings(s: Settings): Promise<void> {
    const applied = await applySettingsToPage(s, deps);
    store.dispatch({ type: 'settingsApplied', settings: applied });
  }

  // Settings, cities, today, the first load. Answers whether it all succeeded
  // (then the caller subscribes to reminders).
  // The three are asked for at once; their answers reach the store together,
  // in this order, and the first load follows without a render in between.
  async function start(): Promise<boolean> {
    const settings = api.GetSettings();
    const cities = api.ListCities();
    const todayAsked = api.Today();
    for (const p of [settings, cities, todayAsked]) p.catch(() => {});
    let applied: Settings | undefined;
    let cityList: City[] | undefined;
    let today: JewishDate | undefined;
    let failure: { err: unknown } | undefined;
    try {
      applied = await applySettingsToPage(await settings, deps);
      cityList = (await cities) ?? [];
      today = await todayAsked;
    } catch (err) {
      failure = { err };
    }
    if (applied) {
      store.dispatch({ type: 'settingsApplied', settings: applied });
      const view = applied.defaultView;
      if (view === 'day' || view === 'week' || view === 'month' || view === 'year')
        store.dispatch({ type: 'viewSet', view });
    }
    if (cityList) store.dispatch({ type: 'citiesLoaded', cities: cityList });
    if (failure || !today) {
      deps.log('start-up failed:', failure?.err);
      store.dispatch({ type: 'loadingSet', loading: false });
      return false;
    }
    store.dispatch({ type: 'todayLoaded', today });
    store.dispatch({ type: 'cursorSet', cursor: today });
    return load(false, today);
  }

  const editing = createEditing({
    api,
    store,
    alert: deps.alert,
    log: deps.log,
    reload: () => load(true),
    refreshUpcoming: loading.refreshUpcoming,
    openDate: navigation.openDate,
    now: deps.now ?? Date.now,
    t: deps.t,
  });
  const searching = createSearch({
    api,
    store,
    log: deps.log,
    openDate: navigation.openDate,
    openNoteEditor: editing.openNoteEditor,
    openMeetingEditor: editing.openMeetingEditor,
  });
  const settingsActions = createSettingsActions({
    api,
    store,
    alert: deps.alert,
    t: deps.t,
    applySettings,
    load: () => load(),
  });
  const jumping = createJump({
    api,
    store,
    t: deps.t,
    alert: deps.alert,
    placeInTurn: navigation.placeInTurn,
    load: () => load(),
  });

  return {
    start,
    load,
    refreshUpcoming: loading.refreshUpcoming,
    applySettings,
    exportPdf,
    quit,
    ...navigation,
    ...jumping,
    ...editing,
    ...searching,
    ...settingsActions,
  };
}
