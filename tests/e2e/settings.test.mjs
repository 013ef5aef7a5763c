// The settings dialog and the city pickers against the real backend: a saved
// change applies at once and survives a reload, a cancelled one leaves no
// trace, and the header's picker filters by either name and by region.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { call, openMonthPage } from './harness.mjs';

let session;
let page;
let cities;

const settled = () => page.locator('main[aria-busy="false"]').waitFor();
const header = () => page.locator('header');
const dialog = () => page.getByRole('dialog');
const look = () =>
  page.evaluate(() => ({
    dir: document.documentElement.dir,
    lang: document.documentElement.lang,
    light: document.documentElement.classList.contains('light'),
  }));

async function openSettings(name) {
  await header().getByRole('button', { name }).click();
  await dialog().waitFor();
}

async function pickCity(scope, from, to) {
  await scope.getByRole('button', { name: from, exact: true }).click();
  await page.getByRole('option', { name: to, exact: true }).click();
}

before(async () => {
  session = await openMonthPage();
  page = session.page;
  await settled();
  cities = await call(page, 'ListCities');
});

after(async () => {
  assert.deepEqual(session.errors, []);
  await session.close();
});

test('Save applies the edited copy at once, and it survives a reload', async () => {
  const before = await call(page, 'GetSettings');
  await openSettings('הגדרות');
  await page.getByLabel('שפה').selectOption('en');
  await page.getByLabel('ערכת נושא').selectOption('light');
  await page.getByLabel('לוח ישראל').uncheck();
  await page.getByLabel('תצוגת ברירת מחדל').selectOption('week');
  await pickCity(dialog(), 'ירושלים', 'פריז');

  // Until Save nothing leaves the dialog.
  assert.deepEqual(await look(), { dir: 'rtl', lang: 'he', light: false });
  await header().getByRole('button', { name: 'ירושלים', exact: true }).waitFor();

  await dialog().getByRole('button', { name: 'שמירה' }).click();
  await dialog().waitFor({ state: 'detached' });
  assert.deepEqual(await look(), { dir: 'ltr', lang: 'en', light: true });
  await header().getByRole('button', { name: 'Paris', exact: true }).waitFor();
  await header().getByRole('button', { name: 'Settings' }).waitFor();
  assert.deepEqual(await call(page, 'GetSettings'), {
    ...before,
    language: 'en',
    theme: 'light',
    inIsrael: false,
    defaultView: 'week',
    cityId: cities.find((c) => c.nameEn === 'Paris').id,
  });

  await page.reload();
  await page.locator('main[aria-busy="false"] .week-view').waitFor();
  assert.deepEqual(await look(), { dir: 'ltr', lang: 'en', light: true });
  await header().getByRole('button', { name: 'Paris', exact: true }).waitFor();
});

test('Cancel drops the edits: the header, the store and the reopened dialog keep the saved settings', async () => {
  const saved = await call(page, 'GetSettings');
  await openSettings('Settings');
  await page.getByLabel('Theme').selectOption('dark');
  await page.getByLabel('Sound alerts').click();
  await pickCity(dialog(), 'Paris', 'Tel Aviv');
  await dialog().getByRole('button', { name: 'Cancel' }).click();
  await dialog().waitFor({ state: 'detached' });

  await header().getByRole('button', { name: 'Paris', exact: true }).waitFor();
  assert.equal((await look()).light, true);
  assert.deepEqual(await call(page, 'GetSettings'), saved);

  await openSettings('Settings');
  assert.equal(await page.getByLabel('Theme').inputValue(), 'light');
  assert.equal(await page.getByLabel('Sound alerts').isChecked(), saved.soundOn);
  await dialog().getByRole('button', { name: 'Paris', exact: true }).waitFor();
  await page.keyboard.press('Escape');
  await dialog().waitFor({ state: 'detached' });
  assert.deepEqual(await call(page, 'GetSettings'), saved);
});

test("the header's picker filters by English name, Hebrew name, region and country, and a choice is stored", async () => {
  const names = (pick) => cities.filter(pick).map((c) => c.nameEn);
  const cases = [
    ['tel', names((c) => c.nameEn.toLowerCase().includes('tel'))],
    ['תל', names((c) => c.nameHe.includes('תל'))],
    ['asia', names((c) => c.region === 'asia')],
    ['ישראל', names((c) => c.country === 'IL')],
    ['ארה״ב', names((c) => c.country === 'US')],
    ['Canada', names((c) => c.country === 'CA')],
  ];
  assert.ok(cases.every(([, expected]) => expected.length > 0));
  await header().getByRole('button', { name: 'Paris', exact: true }).click();
  const filter = page.getByRole('combobox', { name: 'Search city…' });
  for (const [text, expected] of cases) {
    await filter.fill(text);
    assert.deepEqual(await page.getByRole('option').allTextContents(), expected, text);
  }

  await filter.fill('tel');
  await page.getByRole('option', { name: 'Tel Aviv' }).click();
  await header().getByRole('button', { name: 'Tel Aviv', exact: true }).waitFor();
  await settled();
  assert.equal((await call(page, 'GetSettings')).cityId, cities.find((c) => c.nameEn === 'Tel Aviv').id);
});

test('while the dialog or a dropdown list is open the page behind has no scroll bars, and keeps its place', async () => {
  // WebKitGTK draws overlay scroll bars across a modal; the areas behind stop scrolling instead.
  await page.setViewportSize({ width: 900, height: 500 });
  const main = page.locator('main');
  const scroll = () => main.evaluate((el) => ({ overflow: getComputedStyle(el).overflowY, top: el.scrollTop }));
  await main.evaluate((el) => (el.scrollTop = el.scrollHeight));
  const { top } = await scroll();
  assert.ok(top > 0, 'the narrow page scrolls');
  await openSettings('Settings');
  assert.deepEqual(await scroll(), { overflow: 'hidden', top });
  await page.keyboard.press('Escape');
  await dialog().waitFor({ state: 'detached' });
  assert.deepEqual(await scroll(), { overflow: 'auto', top });

  // So does the header's city list, which itself still scrolls.
  await header().getByRole('button', { name: 'Tel Aviv', exact: true }).click();
  const list = page.getByRole('listbox');
  assert.equal(await list.evaluate((el) => getComputedStyle(el).overflowY), 'auto');
  assert.deepEqual(await scroll(), { overflow: 'hidden', top });
  await header().getByRole('button', { name: 'Tel Aviv', exact: true }).click();
  await list.waitFor({ state: 'detached' });
  assert.deepEqual(await scroll(), { overflow: 'auto', top });
  await page.setViewportSize({ width: 1280, height: 860 });
});
