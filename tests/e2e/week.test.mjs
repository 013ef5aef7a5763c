// The week view in Chromium against the real backend: the columns at a wide
// and a narrow window, the user's items in the right column, the item menu and
// the day selection. jsdom has no layout, so the geometry is checked here.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { call, jerusalem, openMonthPage } from './harness.mjs';

let session;
let page;

const weekView = () => page.locator('main[aria-busy="false"] .week-view');
const columns = () => page.getByTestId('week-col');
const todayColumn = () => columns().filter({ has: page.locator('[aria-current="date"]') });

before(async () => {
  session = await openMonthPage();
  page = session.page;
  const today = await call(page, 'Today');
  const g = await call(page, 'JewishToGregorian', today.year, today.month, today.day);
  const date = { hy: today.year, hm: today.month, hd: today.day };
  await call(page, 'UpsertNote', { ...date, title: 'Week note', body: '' });
  await call(page, 'CreateReminder', { ...date, title: 'Week reminder', fireAt: jerusalem(g, 23, 58) });
  await call(page, 'UpsertMeeting', { title: 'Week meeting', startAt: jerusalem(g, 10, 0), endAt: jerusalem(g, 11, 0), color: '' });
  await page.getByRole('button', { name: 'שבוע', exact: true }).click();
  await weekView().waitFor();
});

after(async () => {
  await session?.close();
});

// How many columns share the first column's row.
async function columnsPerRow() {
  const tops = await columns().evaluateAll((cols) => cols.map((c) => Math.round(c.getBoundingClientRect().top)));
  return tops.filter((top) => top === tops[0]).length;
}

for (const { width, perRow } of [
  { width: 1400, perRow: 7 },
  { width: 900, perRow: 4 },
]) {
  test(`at ${width} px the week shows ${perRow} columns a row, every one reachable, nothing wider than the page`, async () => {
    await page.setViewportSize({ width, height: 860 });
    await assert.doesNotReject(weekView().waitFor());
    assert.equal(await columns().count(), 7);
    assert.equal(await columnsPerRow(), perRow);
    for (let i = 0; i < 7; i++) {
      const col = columns().nth(i);
      await col.scrollIntoViewIfNeeded();
      const box = await col.boundingBox();
      assert.ok(box.x >= 0 && box.x + box.width <= width, `column ${i} at ${box.x}–${box.x + box.width}`);
      assert.ok(box.width > 100, `column ${i} is ${box.width}px wide`);
    }
    const overflow = await page.evaluate(() =>
      [document.documentElement, document.querySelector('main')].map((el) => el.scrollWidth - el.clientWidth),
    );
    assert.deepEqual(overflow, [0, 0]);
  });
}

test("today's column shows the seeded note, reminder and meeting, and no other column does", async () => {
  const col = todayColumn();
  await col.getByRole('button', { name: 'Week note' }).waitFor();
  await col.getByText('Week reminder').waitFor();
  await col.getByRole('button', { name: 'Week meeting · 10:00–11:00' }).waitFor();
  assert.equal(await weekView().getByText(/^Week (note|reminder|meeting)$/).count(), 3);
});

test('a right click on a note opens its menu; Enter or Shift+F10 on a focused item does too', async () => {
  await todayColumn().getByRole('button', { name: 'Week note' }).click({ button: 'right' });
  await page.getByRole('menu').waitFor();
  await page.keyboard.press('Escape');
  await page.getByRole('menu').waitFor({ state: 'detached' });

  await todayColumn().getByRole('button', { name: 'Week note' }).focus();
  await page.keyboard.press('Shift+F10');
  await page.getByRole('menu').waitFor();
  await page.keyboard.press('Escape');
  await page.getByRole('menu').waitFor({ state: 'detached' });

  await todayColumn().getByRole('button', { name: /^Week meeting/ }).focus();
  await page.keyboard.press('Enter');
  await page.getByRole('menu').waitFor();
  await page.keyboard.press('Escape');
  await page.getByRole('menu').waitFor({ state: 'detached' });
  await weekView().waitFor();
});

test('a click selects a day and a double click opens it in the day view', async () => {
  const index = await columns().evaluateAll((cols) => cols.findIndex((c) => c.querySelector('[aria-current="date"]')));
  const other = columns().nth((index + 1) % 7);
  const head = other.locator('.week-col__head');
  await other.locator('.week-col__body').click({ position: { x: 20, y: 40 } });
  await page.waitForFunction((el) => el.getAttribute('aria-pressed') === 'true', await head.elementHandle());
  assert.equal(await columns().locator('[aria-pressed="true"]').count(), 1);

  const label = await head.getAttribute('aria-label');
  await other.dblclick({ position: { x: 20, y: 40 } });
  await page.locator('main[aria-busy="false"] .day-view').waitFor();
  const day = label.split(', ')[1].split(' ')[0]; // the day letters
  assert.match(await page.locator('.day-view').innerText(), new RegExp(day));
});

test("the banner, the time rows and the feet speak the page's language", async () => {
  const cityPill = () => weekView().locator('.week-pill--city');
  await page.getByRole('button', { name: 'שבוע', exact: true }).click();
  assert.equal((await cityPill().innerText()).trim(), 'ירושלים');
  const s = await call(page, 'GetSettings');
  await call(page, 'SaveSettings', { ...s, language: 'en', defaultView: 'week' });
  await page.reload();
  await weekView().waitFor();
  assert.equal((await cityPill().innerText()).trim(), 'Jerusalem');
  await page.getByRole('heading', { name: 'Week view' }).waitFor();
  const times = await weekView().locator('.week-time__label').allInnerTexts();
  assert.ok(times.includes('Sunrise') && times.includes('Sunset'), times.join(' '));
  // Hebrew letters stay in the dates and names only: no label is in Hebrew.
  const hebrew = /[\u0590-\u05FF]/;
  assert.deepEqual(times.filter((text) => hebrew.test(text)), []);
  for (const pill of await weekView().locator('.week-pill--candle, .week-pill--havdalah').allInnerTexts())
    assert.doesNotMatch(pill, hebrew);
  assert.doesNotMatch(await weekView().locator('.week-col__foot--erev').innerText(), hebrew);
});
