// The day view in Chromium against the real backend: where the timeline draws
// the day's meetings, and what a drag on its track proposes. jsdom has no
// layout, so the geometry is checked here.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { call, jerusalem, openMonthPage } from './harness.mjs';

let session;
let page;

before(async () => {
  session = await openMonthPage();
  page = session.page;
  const today = await call(page, 'Today');
  const g = await call(page, 'JewishToGregorian', today.year, today.month, today.day);
  const meeting = (title, from, to) =>
    call(page, 'UpsertMeeting', { title, startAt: jerusalem(g, ...from), endAt: jerusalem(g, ...to), color: '' });
  await meeting('Nine', [9, 0], [10, 0]);
  await meeting('Overlap', [9, 30], [10, 30]);
  await meeting('Night', [23, 30], [23, 50]);
  await page.locator('.page-shell').focus();
  await page.keyboard.press('Enter');
  await page.locator('main[aria-busy="false"] .day-view').waitFor();
});

after(async () => {
  await session?.close();
});

const box = async (locator) => {
  await locator.scrollIntoViewIfNeeded();
  return locator.boundingBox();
};

test('bars sit on their hours, overlapping ones side by side; a meeting after 23:00 is listed under the track', async () => {
  const track = await box(page.getByTestId('day-track'));
  const nine = await box(page.getByRole('button', { name: 'Nine · 09:00–10:00' }));
  const overlap = await box(page.getByRole('button', { name: 'Overlap · 09:30–10:30' }));
  // 48 px an hour from 06:00.
  assert.ok(Math.abs(nine.y - (track.y + 3 * 48)) <= 1, `09:00 at ${nine.y - track.y}px`);
  assert.ok(Math.abs(nine.height - 48) <= 1);
  assert.ok(Math.abs(overlap.y - (track.y + 3.5 * 48)) <= 1);
  const apart = nine.x + nine.width <= overlap.x + 1 || overlap.x + overlap.width <= nine.x + 1;
  assert.ok(apart, 'overlapping bars share the width');

  const later = page.getByRole('region', { name: 'מאוחר יותר' });
  await later.getByRole('button', { name: 'Night · 23:30–23:50' }).waitFor();
  const below = await box(later);
  const trackNow = await page.getByTestId('day-track').boundingBox();
  assert.ok(below.y >= trackNow.y + trackNow.height);
});

test('a drag on the track proposes the dragged quarter hours, whichever way it goes', async () => {
  const track = await box(page.getByTestId('day-track'));
  const yOf = (hh, mm) => track.y + ((hh - 6) * 60 + mm) / 1.25;
  const x = track.x + track.width / 2;
  await page.mouse.move(x, yOf(14, 0));
  await page.mouse.down();
  await page.mouse.move(x, yOf(13, 0), { steps: 3 });
  await page.mouse.move(x, yOf(12, 5), { steps: 3 });
  assert.equal(await page.getByTestId('day-draft').innerText(), '12:00–14:00');
  await page.mouse.up();
  assert.equal(await page.getByTestId('day-draft').count(), 0);
});

test("the hero names the city in the page's language, not in one picked in Settings and not saved", async () => {
  // The drag before left the new meeting's editor open.
  const editor = page.getByRole('dialog');
  if (await editor.count()) {
    await page.keyboard.press('Escape');
    await editor.waitFor({ state: 'detached' });
  }
  const city = page.getByTestId('day-city');
  assert.equal(await city.innerText(), 'ירושלים');
  await page.getByRole('button', { name: 'הגדרות' }).click();
  const dialog = page.getByRole('dialog', { name: 'הגדרות' });
  await dialog.getByLabel('שפה').selectOption('en');
  await page.waitForTimeout(100);
  assert.equal(await city.innerText(), 'ירושלים');
  await dialog.getByLabel('שפה').selectOption('he');
  await page.keyboard.press('Escape');
  await dialog.waitFor({ state: 'detached' });
});
