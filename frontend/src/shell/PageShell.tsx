import { useEffect, useState } from 'react';
import { api, type Settings } from '../bridge';
import { Header } from './Header';
import { applyThemeClass } from './theme';

type Loaded = { kind: 'loading' } | { kind: 'ready'; settings: Settings } | { kind: 'failed'; message: string };

function settingsLine(s: Settings): string {
  return [
    `language ${s.language}`,
    `theme ${s.theme}`,
    `city ${s.cityId}`,
    `inIsrael ${s.inIsrael}`,
    `candleMin ${s.candleMin}`,
    `defaultView ${s.defaultView}`,
  ].join(' · ');
}

// The page's root until the views arrive: the header and the settings as read
// through the bridge.
export function PageShell() {
  const [state, setState] = useState<Loaded>({ kind: 'loading' });

  useEffect(() => {
    api.GetSettings().then(
      (settings) => {
        applyThemeClass(settings.theme || 'dark');
        setState({ kind: 'ready', settings });
      },
      (err: Error) => {
        console.error(err);
        setState({ kind: 'failed', message: err.message });
      },
    );
  }, []);

  return (
    <div className="flex h-full flex-col bg-bg text-text" tabIndex={-1}>
      <Header />
      <main className="flex-1 overflow-auto p-4">
        <p data-testid="settings-line" className="text-sm text-muted" dir="ltr">
          {state.kind === 'loading' && '…'}
          {state.kind === 'ready' && settingsLine(state.settings)}
          {state.kind === 'failed' && state.message}
        </p>
      </main>
    </div>
  );
}
