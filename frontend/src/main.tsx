import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import './index.css';
import { exposeForConsole } from './bridge';
import { PageShell } from './shell/PageShell';

exposeForConsole();

createRoot(document.getElementById('root')!).render(
  <StrictMode>
    <PageShell />
  </StrictMode>,
);
