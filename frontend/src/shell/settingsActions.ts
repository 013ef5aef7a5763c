import type { Api, Settings } from '../bridge';
import type { Store } from '../state/store';

export interface SettingsActionDeps {
  api: Api;
  store: Store;
  alert(message: string): void;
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
  async function selectCity(id: string): Promise<void> {
    await api.SetCity(id);
    store.dispatch({ type: 'settingsEdited', settings: { ...store.getState().settings, cityId: id } });
    await deps.load();
  }
  return { saveSettings, selectCity };
}
