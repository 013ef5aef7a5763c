// The page in Debian's Chromium against tamrivo-devserver: real backend, real
// SQLite in a fresh configuration folder.
// Usage: node --test page.test.mjs  (TAMRIVO_BUILD_DIR and TAMRIVO_FRONTEND set by CTest)

import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';

const require = createRequire(join(process.env.TAMRIVO_FRONTEND, 'package.json'));
const { chromium } = require('playwright-core');

let server;
let baseURL;
let context;
let page;
const work = mkdtempSync(join(tmpdir(), 'tamrivo-e2e-'));

function startDevserver() {
  const proc = spawn(
    join(process.env.TAMRIVO_BUILD_DIR, 'tamrivo-devserver'),
    ['--port', '0', '--config-dir', join(work, 'config'), '--test-events', '--reminder-period-ms', '300'],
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

before(async () => {
  ({ proc: server, url: baseURL } = await startDevserver());
  // A fresh profile folder for every run.
  context = await chromium.launchPersistentContext(join(work, 'chromium'), {
    executablePath: '/usr/bin/chromium',
    headless: true,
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
  page = context.pages()[0] ?? (await context.newPage());
  page.on('pageerror', (err) => console.error('page error:', err));
  await page.goto(baseURL);
});

after(async () => {
  await context?.close();
  server?.kill('SIGTERM');
  rmSync(work, { recursive: true, force: true });
});

test('the page starts Hebrew, right to left, and shows the settings read from the backend', async () => {
  assert.equal(await page.getAttribute('html', 'lang'), 'he');
  assert.equal(await page.getAttribute('html', 'dir'), 'rtl');
  const line = page.getByTestId('settings-line');
  await line.getByText('city jerusalem').waitFor();
  assert.match(await line.innerText(), /language he · theme dark/);
  assert.equal(await page.locator('header h1').innerText(), 'Tamrivo');
  const icon = await page.evaluate(async () => (await fetch('/appicon.png')).headers.get('content-type'));
  assert.equal(icon, 'image/png');
});

test('a bound call resolves with the stored result', async () => {
  const saved = await page.evaluate(async () => {
    const s = await window.tamrivo.call('GetSettings');
    await window.tamrivo.call('SaveSettings', { ...s, cityId: 'haifa' });
    return (await window.tamrivo.call('GetSettings')).cityId;
  });
  assert.equal(saved, 'haifa');
});

test("a rejected call's Error.message is the backend's text", async () => {
  const rejected = await page.evaluate(async () => {
    try {
      await window.tamrivo.call('NoSuchMethod');
      return null;
    } catch (err) {
      return { isError: err instanceof Error, message: err.message };
    }
  });
  assert.deepEqual(rejected, { isError: true, message: 'unknown method: NoSuchMethod' });
});

test('a "reminder" event reaches the page\'s subscribers', async () => {
  await page.evaluate(() => {
    window.__seen = [];
    window.tamrivo.onEvent('reminder', (d) => window.__seen.push(d));
  });
  // The stream opens with the first subscription; emit until it has connected.
  const data = { id: 42, title: 'תזכורת', sound: true };
  for (let i = 0; i < 60; i++) {
    const emitted = await page.evaluate(async (d) => {
      const res = await fetch('/api/test/emit', {
        method: 'POST',
        headers: { 'Content-Type': 'application/json' },
        body: JSON.stringify({ name: 'reminder', data: d }),
      });
      return res.ok;
    }, data);
    assert.ok(emitted);
    if (await page.evaluate(() => new Promise((r) => setTimeout(() => r(window.__seen.length > 0), 250)))) break;
  }
  const seen = await page.evaluate(() => window.__seen[0]);
  assert.deepEqual(seen, data);
});

test('a reminder already due fires once and reaches the page', async () => {
  await page.evaluate(() => {
    window.__fired = [];
    window.tamrivo.onEvent('reminder', (d) => window.__fired.push(d));
  });
  const created = await page.evaluate(() =>
    window.tamrivo.call('CreateReminder', {
      title: 'הדלקת נרות',
      fireAt: '2025-03-09T14:05:00.000Z',
      sound: true,
    }),
  );
  assert.equal(created.enabled, true);
  for (let i = 0; i < 40; i++) {
    if (await page.evaluate(() => window.__fired.some((d) => d.title === 'הדלקת נרות'))) break;
    await new Promise((r) => setTimeout(r, 250));
  }
  await new Promise((r) => setTimeout(r, 1000)); // three more passes
  const fired = await page.evaluate(() => window.__fired.filter((d) => d.title === 'הדלקת נרות'));
  assert.deepEqual(fired, [{ id: created.id, title: 'הדלקת נרות', sound: true }]);
  const listed = await page.evaluate(() => window.tamrivo.call('ListReminders'));
  assert.equal(listed.find((r) => r.id === created.id).fired, true);
});
