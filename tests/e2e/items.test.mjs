// The item list and the date jump in Chromium against the real backend: the
// stored notes and meetings, the filter that outlives the view, the rows'
// buttons and menu, and where typed dates land (or why they do not).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { call, openMonthPage } from './harness.mjs';

let session;
let page;

const settled = () => page.locator('main[aria-busy="false"]').waitFor();
const itemsView = () => page.locator('.items-view');
const title = () => page.getByTestId('toolbar-title');
const jumpInput = () => page.getByRole('textbox', { name: 'קפיצה לתאריך' });
const filterInput = () => itemsView().getByRole('searchbox', { name: 'חיפוש בפתקים ופגישות' });
const tab = (name) => itemsView().getByRole('button', { name, exact: true });

async function showView(label) {
  await page.getByRole('group', { name: 'תצוגה' }).getByRole('button', { name: label, exact: true }).click();
  await settled();
}

async function titleBecomes(text) {
  await page.waitForFunction(
    (want) => document.querySelector('[data-testid="toolbar-title"]')?.textContent === want,
    text,
    { timeout: 5000 },
  ).catch(() => {});
  assert.equal(await title().textContent(), text);
}

// The month view's title for a Hebrew month, from the backend's own records.
async function monthTitle(year, month) {
  const grid = await call(page, 'GetMonthGrid', year, month);
  const info = await call(page, 'GetDayInfo', year, month, 1);
  return `${grid.monthNameHe} ${grid.yearLetters} · ${info.gregorian.year}`;
}

before(async () => {
  session = await openMonthPage();
  page = session.page;
  const note = (title, body, hm, hd) => call(page, 'UpsertNote', { id: 0, hy: 5786, hm, hd, title, body });
  await note('Shopping', 'milk and bread', 5, 9);
  await note('רופא שיניים', '', 1, 15);
  await call(page, 'UpsertMeeting', {
    title: 'Standup',
    body: 'weekly',
    startAt: '2026-12-24T07:00:00.000Z',
    endAt: '2026-12-24T08:00:00.000Z',
    color: '',
  });
});

after(async () => {
  await session?.close();
});

test('the item list shows the stored notes and meetings; the go button opens the day only; a right click gives the menu', async () => {
  await showView('רשימה');
  await titleBecomes('רשימה');
  const notes = itemsView().getByRole('region', { name: /פתקים/ });
  const meetings = itemsView().getByRole('region', { name: /פגישות/ });
  assert.equal(await notes.getByRole('listitem').count(), 2);
  assert.match(await notes.innerText(), /Shopping\s+milk and bread\s+9\/5\/5786/);
  // Jerusalem's clocks (the default city), two hours ahead of UTC in December.
  assert.match(await meetings.innerText(), /Standup\s+weekly\s+24\/12\/2026 09:00 – 24\/12\/2026 10:00/);

  await notes.getByRole('button', { name: 'Shopping' }).click({ button: 'right' });
  const menu = page.getByRole('menu');
  await menu.getByRole('menuitem', { name: 'עריכת פתק' }).waitFor();
  await page.keyboard.press('Escape');
  await menu.waitFor({ state: 'detached' });

  const row = notes.getByRole('listitem').filter({ hasText: 'Shopping' });
  await row.getByRole('button', { name: 'מעבר ליום' }).click();
  await page.locator('main[aria-busy="false"] .day-view').waitFor();
  const day = await call(page, 'GetDayInfo', 5786, 5, 9);
  await titleBecomes(`${day.hebrewDateLong} · ${day.gregorian.year}`);
  assert.equal(await page.getByRole('dialog').count(), 0, 'the note editor stays closed');
});

test('a click on a row opens its editor', async () => {
  await showView('רשימה');
  await itemsView().getByRole('button', { name: 'Standup' }).click();
  const editor = page.getByRole('dialog', { name: 'עריכת פגישה' });
  await editor.waitFor();
  await page.keyboard.press('Escape');
  await editor.waitFor({ state: 'detached' });
});

test('the filter outlives a view change, while the tab returns to all', async () => {
  await showView('רשימה');
  await filterInput().fill('SHOP');
  await tab('פגישות').click();
  assert.equal(await itemsView().getByRole('region', { name: /פתקים/ }).count(), 0);

  await showView('חודש');
  await showView('רשימה');
  assert.equal(await filterInput().inputValue(), 'SHOP');
  assert.equal(await tab('הכל').getAttribute('aria-pressed'), 'true');
  const notes = itemsView().getByRole('region', { name: /פתקים/ });
  assert.equal(await notes.getByRole('listitem').count(), 1);
  await notes.getByText('Shopping', { exact: true }).waitFor();
  await itemsView().getByText('אין פגישות').waitFor();
  await filterInput().fill('');
  assert.equal(await notes.getByRole('listitem').count(), 2);
});

test('typed dates land in the month view, Adar II of a common year in Adar', async () => {
  await showView('חודש');
  for (const [text, year, month] of [
    ['23/09/2025', 5786, 7],
    ['15 שבט 5786', 5786, 11],
    ['15 Adar 5785', 5785, 12],
  ]) {
    await jumpInput().fill(text);
    await jumpInput().press('Enter');
    await titleBecomes(await monthTitle(year, month));
    assert.equal(await jumpInput().inputValue(), '', text);
  }
});

test('a text that is no date, or a day the month lacks, is shown and kept, and nothing moves', async () => {
  await showView('חודש');
  await jumpInput().fill('23/09/2025');
  await page.getByRole('button', { name: 'אישור', exact: true }).click();
  const before = await monthTitle(5786, 7);
  await titleBecomes(before);

  // The page's own alert, never the browser's box.
  const dialogs = [];
  page.on('dialog', (d) => {
    dialogs.push(d.message());
    void d.dismiss();
  });
  for (const [text, message] of [
    ['hello', 'לא ניתן לקרוא את התאריך (לדוגמה 23/09/2025 או ט״ו בשבט תשפ״ז): hello'],
    ['31 Tishrei 5786', 'אין יום כזה בחודש הזה: 31 Tishrei 5786'],
    ['', 'יש להקליד תאריך'],
  ]) {
    await jumpInput().fill(text);
    await page.getByRole('button', { name: 'אישור', exact: true }).click();
    const alert = page.getByRole('alert');
    await alert.waitFor();
    // Without a code of its own the failure reads as the general lead, with the backend's words after it.
    assert.ok((await alert.innerText()).includes(message), await alert.innerText());
    await alert.getByRole('button', { name: 'סגירה' }).click();
    await alert.waitFor({ state: 'detached' });
    await settled();
    assert.equal(await jumpInput().inputValue(), text);
    assert.equal(await title().textContent(), before, text);
  }
  assert.deepEqual(dialogs, []);
});
