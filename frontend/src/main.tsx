import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import './index.css';
import { api, exposeForConsole } from './bridge';
import { PageShell } from './shell/PageShell';

exposeForConsole();

createRoot(document.getElementById('root')!).render(
  <StrictMode>
    <PageShell />
  </StrictMode>,
);

// Start-up measurement: the backend logs the time from process start to the
// first drawn frame. For now after the shell's first frame; it belongs where
// the month view is first drawn.
requestAnimationFrame(() =>
  setTimeout(() => {
    api.ReportPageDrawn().catch((err: unknown) => console.error(err));
  }, 0),
);
