// The page in Debian's Chromium against tamrivo-devserver: real backend, real
// SQLite in a fresh configuration folder.
// Usage: node --test page.test.mjs  (TAMRIVO_BUILD_DIR and TAMRIVO_FRONTEND set by CTest)

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { emit, openPage } from './harness.mjs';

let session;
let page;

before(async () => {
  session = await openPage();
  page = session.page;
  await page.goto(session.url);
});

after(async () => {
  await session?.close();
});

test('the page files are served with their types', async () => {
  const types = await page.evaluate(async () =>
    Promise.all(['/appicon.png', '/'].map(async (u) => (await fetch(u)).headers.get('content-type'))),
  );
  assert.equal(types[0], 'image/png');
  assert.match(types[1], /^text\/html/);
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
    assert.ok(await emit(page, 'reminder', data));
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
