// Shared by the browser tests: a devserver on a fresh configuration folder and
// Debian's Chromium with a fresh profile.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const require = createRequire(join(process.env.TAMRIVO_FRONTEND, 'package.json'));
const { chromium } = require('playwright-core');

// `extraArgs` go after the usual ones. What the devserver writes to standard
// error (its headless shell logs opened URLs there, one JSON line each) is
// passed on and kept in `log`.
export async function startDevserver(configDir, extraArgs = []) {
  const proc = spawn(
    join(process.env.TAMRIVO_BUILD_DIR, 'tamrivo-devserver'),
    ['--port', '0', '--config-dir', configDir, '--test-events', '--reminder-period-ms', '300', ...extraArgs],
    { stdio: ['ignore', 'pipe', 'pipe'] },
  );
  const log = [];
  let partial = '';
  proc.stderr.setEncoding('utf8');
  proc.stderr.on('data', (chunk) => {
    process.stderr.write(chunk);
    const lines = (partial + chunk).split('\n');
    partial = lines.pop();
    log.push(...lines);
  });
  return new Promise((resolve, reject) => {
    let out = '';
    proc.stdout.on('data', (chunk) => {
      out += chunk;
      const m = out.match(/http:\/\/127\.0\.0\.1:\d+\//);
      if (m) resolve({ proc, url: m[0], log });
    });
    proc.on('exit', (code) => reject(new Error(`devserver exited with ${code}`)));
  });
}

// A devserver and a browser page on it, each test file its own.
export async function openPage(devserverArgs = []) {
  const work = mkdtempSync(join(tmpdir(), 'tamrivo-e2e-'));
  const { proc, url, log } = await startDevserver(join(work, 'config'), devserverArgs);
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
    devserverLog: log,
    async close() {
      await context.close();
      proc.kill('SIGTERM');
      rmSync(work, { recursive: true, force: true });
    },
  };
}

// openPage, with the page loaded and its first month drawn.
export async function openMonthPage(devserverArgs = []) {
  const session = await openPage(devserverArgs);
  await session.page.goto(session.url);
  await session.page.locator('main[aria-busy="false"] .month-view').waitFor();
  return session;
}

// Moves the page to a date through the jump box and waits for that date's
// load. The box empties once the date is taken, as the load starts; the page
// is idle again when it ends.
export async function jumpTo(page, text) {
  const box = page.getByPlaceholder('קפיצה לתאריך');
  await box.fill(text);
  await page.getByRole('button', { name: 'אישור' }).click();
  await page.waitForFunction(() => document.querySelector('.toolbar input[type="text"]')?.value === '');
  await page.locator('main[aria-busy="false"]').waitFor();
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

// Counts the tones the page plays in window.__tones (from the next load on).
export const countTones = (page) =>
  page.addInitScript(() => {
    window.__tones = 0;
    const Real = window.AudioContext;
    window.AudioContext = class extends Real {
      createOscillator() {
        const osc = super.createOscillator();
        const start = osc.start.bind(osc);
        osc.start = (...a) => {
          window.__tones++;
          return start(...a);
        };
        return osc;
      }
    };
  });

// The instant, as the page sends it, at which Jerusalem's clocks (the default
// city) show a wall time on a Gregorian date.
export function jerusalem(g, hh, mm) {
  const guess = new Date(Date.UTC(g.year, g.month - 1, g.day, hh, mm));
  const name = new Intl.DateTimeFormat('en-US', { timeZone: 'Asia/Jerusalem', timeZoneName: 'longOffset' })
    .formatToParts(guess)
    .find((p) => p.type === 'timeZoneName').value; // "GMT+02:00"
  const [h, m] = name.slice(4).split(':').map(Number);
  const sign = name[3] === '-' ? -1 : 1;
  return new Date(guess.getTime() - sign * (h * 60 + (m || 0)) * 60_000).toISOString();
}
