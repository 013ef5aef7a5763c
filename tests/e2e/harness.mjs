// Shared by the browser tests: a devserver on a fresh configuration folder and
// Debian's Chromium with a fresh profile.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const require = createRequire(join(process.env.TAMRIVO_FRONTEND, 'package.json'));
const { chromium } = require('playwright-core');

export async function startDevserver(configDir) {
  const proc = spawn(
    join(process.env.TAMRIVO_BUILD_DIR, 'tamrivo-devserver'),
    ['--port', '0', '--config-dir', configDir, '--test-events', '--reminder-period-ms', '300'],
    { stdio: ['ignore', 'pipe', 'inherit'] },
  );
  return new Promise((resolve, reject) => {
    let out = '';
    proc.stdout.on('data', (chunk) => {
      out += chunk;
      const m = out.match(/http:\/\/127\.0\.0\.1:\d+\//);
      if (m) resolve({ proc, url: m[0] });
    });
    proc.on('exit', (code) => reject(new Error(`devserver exited with ${code}`)));
  });
}

// A devserver and a browser page on it, each test file its own.
export async function openPage() {
  const work = mkdtempSync(join(tmpdir(), 'tamrivo-e2e-'));
  const { proc, url } = await startDevserver(join(work, 'config'));
  const context = await chromium.launchPersistentContext(join(work, 'chromium'), {
    executablePath: '/usr/bin/chromium',
    headless: true,
    viewport: { width: 1280, height: 860 },
    args: [
      '--headless',
      '--no-sandbox',
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
  });
  const page = context.pages()[0] ?? (await context.newPage());
  const errors = [];
  page.on('pageerror', (err) => {
    errors.push(err);
    console.error('page error:', err);
  });
  return {
    page,
    url,
    errors,
    async close() {
      await context.close();
      proc.kill('SIGTERM');
      rmSync(work, { recursive: true, force: true });
    },
  };
}

// One bound call from the page's own bridge.
export const call = (page, method, ...args) =>
  page.evaluate(([m, a]) => window.tamrivo.call(m, ...a), [method, args]);

// Sends a backend event to every open page (the devserver's --test-events).
export const emit = (page, name, data) =>
  page.evaluate(
    async ([n, d]) => {
      const res = await fetch('/api/test/emit', {
        method: 'POST',
        headers: { 'Content-Type': 'application/json' },
        body: JSON.stringify({ name: n, data: d }),
      });
      return res.ok;
    },
    [name, data],
  );
