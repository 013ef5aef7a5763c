import type { Api, Settings } from '../bridge';
import { failureText } from '../shell/failureText';
import type { Store } from '../state/store';

export interface SettingsActionDeps {
  api: Api;
  store: Store;
  alert(message: string): void;
  t(key: string): string;
  applySettings(s: Settings): Promise<void>;
  load(): Promise<unknown>;
}

// Saving the Settings dialog's copy, and the header's city picker.
export function createSettingsActions(deps: SettingsActionDeps) {
  const { api, store } = deps;
  // Stores and applies the dialog's copy and closes it; rejects with the
  // backend's message, leaving the page as it was.
  async function saveSettings(draft: Settings): Promise<void> {
    await api.SaveSettings(draft);
    await deps.applySettings(draft);
    store.dispatch({ type: 'settingsDialogSet', open: false });
    await deps.load();
  }
  // The header's picker: the city is stored at once. When the backend refuses
  // it, the header keeps showing the city still in effect.
  async function selectCity(id: string): Promise<void> {
    try {
      await api.SetCity(id);
    } catch (err) {
      deps.alert(failureText(err, deps.t));
      return;
    }
    store.dispatch({ type: 'citySet', cityId: id });
    await deps.load();
  }
  return { saveSettings, selectCity };
}
