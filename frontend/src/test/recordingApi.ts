import type { Api } from '../bridge';
import { createStore } from '../state/store';
import { createController, type ControllerDeps } from '../shell/controller';

export type RecordedCall = [method: string, args: unknown[]];

// A backend for the page's unit tests: every bound call is recorded in
// `calls` and answered by the function given for its method, or with null.
export function recordingApi(methods: Record<string, unknown>, calls: RecordedCall[] = []): Api {
  return new Proxy({} as Api, {
    get:
      (_t, name: string) =>
      async (...args: unknown[]) => {
        calls.push([name, args]);
        const fn = methods[name] as ((...a: unknown[]) => unknown) | undefined;
        return fn ? fn(...args) : null;
      },
  });
}

// The page's controller on a fresh store over that backend, quiet and dark
// unless the test says otherwise.
export function controllerOn(api: Api, deps: Partial<Omit<ControllerDeps, 'api' | 'store'>> = {}) {
  const store = createStore();
  const c = createController({
    api,
    store,
    applyLanguage: (code) => code,
    t: (k) => k,
    alert: () => {},
    log: () => {},
    prefersDark: () => true,
    root: document.createElement('html'),
    ...deps,
  });
  return { c, store };
}
