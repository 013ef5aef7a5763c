// The search dialog against the real backend: Ctrl+K and the toolbar's
// button, holidays found by their Hebrew and English names, a note found by
// its text and opened in the day view, and the last search kept for Ctrl+K.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { call, openMonthPage } from './harness.mjs';

let session;
let page;
let today;

const dialog = () => page.getByRole('dialog', { name: 'חיפוש' });
const field = () => dialog().getByRole('textbox', { name: 'חיפוש בפתקים, פגישות וחגים' });
const rows = () => dialog().getByRole('listitem');
const settled = () => page.locator('main[aria-busy="false"]').waitFor();

// Ctrl+K from the page itself, not from a field that keeps its own keys.
async function pressCtrlK() {
  await page.evaluate(() => document.activeElement instanceof HTMLElement && document.activeElement.blur());
  await page.keyboard.press('Control+k');
  await dialog().waitFor();
}

// The rows of the previous search stay until the answer to this one arrives,
// so the wait is for a row that only this search gives.
async function openFromToolbar() {
  await page.getByRole('button', { name: 'חיפוש', exact: true }).click();
  await dialog().waitFor();
}

async function searchFor(text, expected) {
  await field().fill(text);
  await rows().filter({ hasText: expected }).first().waitFor();
}

before(async () => {
  session = await openMonthPage();
  page = session.page;
  await settled();
  today = await call(page, 'Today');
  // The note sits on another day, so opening it has to move the view there.
  const day = today.day === 10 ? 11 : 10;
  await call(page, 'UpsertNote', { hy: today.year, hm: today.month, hd: day, title: '', body: 'לקנות נרות זית' });
});

after(async () => {
  assert.deepEqual(session?.errors ?? [], []);
  await session?.close();
});

test('Ctrl+K opens the dialog with the focus in its field', async () => {
  await pressCtrlK();
  assert.equal(await field().evaluate((el) => el === document.activeElement), true);
  await dialog().getByText('הקלידו לחיפוש').waitFor();
  await page.keyboard.press('Escape');
  await dialog().waitFor({ state: 'detached' });
});

test('holidays are found by their Hebrew names typed without vowel points, and by their English names', async () => {
  // What the backend answers is the measure: every hit becomes one row.
  for (const query of ['חנוכה', 'Chanukah', 'פסח', 'PESACH']) {
    const hits = await call(page, 'SearchAll', query, today.year);
    assert.ok(hits?.length > 0, `the backend finds ${query}`);
    // The toolbar's button starts empty, so every row shown answers this query.
    await openFromToolbar();
    await searchFor(query, hits.at(-1).subtitle);
    assert.equal(await rows().count(), hits.length, query);
    const first = rows().first();
    assert.match(await first.textContent(), /^חג/);
    assert.ok((await first.textContent()).includes(hits[0].title), query);
    await page.keyboard.press('Escape');
  }
  await pressCtrlK();
  await field().fill('zzzz-nothing');
  await dialog().getByText('אין תוצאות').waitFor();
  await page.keyboard.press('Escape');
});

test('a note is found by its text and opens in the day view with its editor', async () => {
  await pressCtrlK();
  await searchFor('נרות זית', 'לקנות נרות זית');
  const row = rows().filter({ hasText: 'לקנות נרות זית' });
  assert.equal(await row.count(), 1);
  assert.match(await row.textContent(), /^פתק/);
  // Down from the field reaches the row, Enter chooses it.
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
  await dialog().waitFor({ state: 'detached' });
  const editor = page.getByRole('dialog', { name: 'עריכת פתק' });
  await editor.waitFor();
  await page.locator('main[aria-busy="false"] .day-view').waitFor();
  // A note without a title opens with an empty title, not its body in its place.
  assert.equal(await editor.getByRole('textbox', { name: 'כותרת' }).inputValue(), '');
  assert.equal(await editor.getByRole('textbox', { name: 'תוכן' }).inputValue(), 'לקנות נרות זית');
  await page.keyboard.press('Escape');
  await editor.waitFor({ state: 'detached' });
});

test('a holiday opens its day; Ctrl+K brings back the last search, the toolbar button an empty one', async () => {
  await pressCtrlK();
  await searchFor('Purim', 'פּוּרִים');
  const purim = rows().filter({ hasText: /^חגפּוּרִים\d/ });
  const subtitle = await purim.locator('[dir="ltr"]').textContent();
  await purim.click();
  await dialog().waitFor({ state: 'detached' });
  await page.locator('main[aria-busy="false"] .day-view').waitFor();
  const [hd, hm] = subtitle.split('/').map(Number);
  const shown = await page.evaluate(() => document.querySelector('.day-view')?.textContent ?? '');
  assert.ok(hd === 14 && (hm === 12 || hm === 13), subtitle);
  assert.ok(shown.includes('פּוּרִים'), 'the day view shows the holiday');

  await pressCtrlK();
  assert.equal(await field().inputValue(), 'Purim');
  assert.ok((await rows().count()) > 0);
  await dialog().getByRole('button', { name: 'סגור' }).click();
  await dialog().waitFor({ state: 'detached' });

  await openFromToolbar();
  assert.equal(await field().inputValue(), '');
  await dialog().getByText('הקלידו לחיפוש').waitFor();
  assert.equal(await rows().count(), 0);
});
