// First contact gone wrong, in Chromium against the real backend: a date far
// beyond the years the browser's clock can hold, and a store that cannot be
// opened. The page keeps its header, toolbar and views, tells the user what
// failed in their language, and never raises the browser's own dialog box.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { jumpTo, openMonthPage } from './harness.mjs';

const settled = (page) => page.locator('main[aria-busy="false"]').waitFor();

// Every native dialog a session raises (alert, confirm, prompt), answered at once.
function watchDialogs(page) {
  const raised = [];
  page.on('dialog', (d) => {
    raised.push(d.message());
    void d.dismiss();
  });
  return raised;
}

let far;
let farDialogs;

before(async () => {
  far = await openMonthPage();
  farDialogs = watchDialogs(far.page);
});

after(async () => {
  await far?.close();
});

test('a far-future date draws its month, week and day; Today comes back', async () => {
  const { page } = far;
  await jumpTo(page, '1/1/300000');
  await page.locator('.month-view').waitFor();
  for (const [button, view] of [
    ['שבוע', '.week-view'],
    ['יום', '.day-view'],
  ]) {
    await page.getByRole('button', { name: button, exact: true }).click();
    await settled(page);
    await page.locator(view).waitFor();
  }
  assert.match(await page.getByTestId('toolbar-title').innerText(), /300000/);
  await page.getByRole('button', { name: 'היום', exact: true }).click();
  await page.waitForFunction(() => !document.querySelector('[data-testid="toolbar-title"]')?.textContent?.includes('300000'));
  await page.locator('.day-view').waitFor();
  assert.deepEqual(far.errors.map(String), []);
});

test('a date the jump cannot read is told in an in-page alert that gives the focus back', async () => {
  const { page } = far;
  const box = page.getByPlaceholder('קפיצה לתאריך');
  await box.fill('hello');
  await page.getByRole('button', { name: 'אישור' }).click();
  const alert = page.getByRole('alert');
  await alert.waitFor();
  assert.match(await alert.innerText(), /לא ניתן לקרוא את התאריך.*: hello/);
  await page.getByRole('button', { name: 'סגירה' }).click();
  await alert.waitFor({ state: 'detached' });
  assert.equal(await page.evaluate(() => document.activeElement?.textContent), 'אישור');
  assert.deepEqual(farDialogs, []);
});

test('without a store the month still draws; a banner says why, and failed saves say so in Hebrew', async () => {
  // A configuration folder that cannot exist: the store never opens.
  const session = await openMonthPage(['--config-dir', '/dev/null/tamrivo']);
  const { page } = session;
  const dialogs = watchDialogs(page);
  try {
    assert.equal(await page.locator('.month-cell:not(.is-out)').count() >= 29, true);
    assert.match(await page.locator('.lists-failure').innerText(), /לא ניתן לקרוא את ההערות.*מסד הנתונים/);
    assert.equal(await page.getByRole('button', { name: 'חודש', exact: true }).getAttribute('aria-pressed'), 'true');

    // A note: the editor keeps its draft and shows the reason.
    await page.getByRole('button', { name: 'פתק', exact: true }).click();
    const editor = page.getByRole('dialog', { name: 'הוספת פתק' });
    await page.keyboard.type('קניות');
    await page.keyboard.press('Enter');
    await editor.getByRole('alert').waitFor();
    assert.match(await editor.getByRole('alert').innerText(), /מסד הנתונים/);
    await page.keyboard.press('Escape');

    // A reminder in the day view: the page's own alert.
    await page.getByRole('button', { name: 'יום', exact: true }).click();
    await settled(page);
    await page.getByPlaceholder('כותרת').fill('לקנות חלות');
    await page.getByLabel('מועד התזכורת').fill('2030-01-01T10:00');
    await page.getByRole('button', { name: 'הוספת תזכורת' }).click();
    const alert = page.getByRole('alert').filter({ hasText: 'מסד הנתונים' });
    await alert.waitFor();
    await page.keyboard.press('Escape');
    await alert.waitFor({ state: 'detached' });
    assert.deepEqual(dialogs, []);
    assert.deepEqual(session.errors.map(String), []);
  } finally {
    await session.close();
  }
});
