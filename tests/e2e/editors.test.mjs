// Notes, meetings and reminders edited through the page against the real
// backend: the toolbar's editors, the context menu's four actions, the day
// view's timeline and reminder form, failures shown to the user, the upcoming
// panel kept in step, a due reminder's beep, and the data after a reload.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { call, countTones, openPage } from './harness.mjs';

let session;
let page;

const monthView = () => page.locator('.month-view');
const settled = () => page.locator('main[aria-busy="false"]').waitFor();
// Next month. Its load is quiet (no busy flag), so the step is over when the
// title names another month.
async function nextMonth() {
  const title = page.getByTestId('toolbar-title');
  const before = await title.textContent();
  await page.getByRole('button', { name: 'קדימה' }).click();
  await page.waitForFunction(
    (t) => document.querySelector('[data-testid="toolbar-title"]')?.textContent !== t,
    before,
  );
}
const menu = () => page.getByRole('menu');
const upcoming = () => page.getByRole('complementary', { name: 'הבא' });

// The input value of this minute on Jerusalem's clocks (the default city).
function jerusalemNow() {
  const parts = Object.fromEntries(
    new Intl.DateTimeFormat('en-CA', {
      timeZone: 'Asia/Jerusalem',
      hourCycle: 'h23',
      year: 'numeric',
      month: '2-digit',
      day: '2-digit',
      hour: '2-digit',
      minute: '2-digit',
    })
      .formatToParts(new Date())
      .map((p) => [p.type, p.value]),
  );
  return `${parts.year}-${parts.month}-${parts.day}T${parts.hour}:${parts.minute}`;
}

async function rightClick(locator) {
  await locator.click({ button: 'right' });
  await menu().waitFor();
}

async function chooseFromMenu(locator, item) {
  await rightClick(locator);
  await menu().getByRole('menuitem', { name: item }).click();
  await menu().waitFor({ state: 'detached' });
}

async function waitForCount(locator, n) {
  for (let i = 0; i < 50 && (await locator.count()) !== n; i++) await page.waitForTimeout(100);
  assert.equal(await locator.count(), n);
}

before(async () => {
  session = await openPage();
  page = session.page;
  // A tall window: the 15th of next month may be a Shabbat with its portion
  // and two holidays, and its cell must hold the meetings drawn on it rather
  // than count them in its "+N".
  await page.setViewportSize({ width: 1280, height: 1300 });
  await countTones(page);
  await page.goto(session.url);
  await monthView().waitFor();
  await settled();
});

after(async () => {
  await session?.close();
});

test('a note is added from the toolbar, edited, duplicated and deleted through its menu', async () => {
  await page.getByRole('button', { name: 'פתק', exact: true }).click();
  const add = page.getByRole('dialog', { name: 'הוספת פתק' });
  await add.waitFor();
  // The title has the focus, and Enter there saves.
  await page.keyboard.type('קניות');
  await page.keyboard.press('Enter');
  await add.waitFor({ state: 'detached' });
  const note = monthView().getByText('קניות', { exact: true });
  await note.waitFor();

  await chooseFromMenu(note, 'עריכת פתק');
  const edit = page.getByRole('dialog', { name: 'עריכת פתק' });
  assert.equal(await edit.getByRole('textbox', { name: 'כותרת' }).inputValue(), 'קניות');
  await edit.getByRole('textbox', { name: 'תוכן' }).fill('לחם וחלב');
  await edit.getByRole('textbox', { name: 'כותרת' }).fill('קניות לשבת');
  await edit.getByRole('button', { name: 'שמירה' }).click();
  await edit.waitFor({ state: 'detached' });
  const edited = monthView().getByText('קניות לשבת', { exact: true });
  await edited.waitFor();

  await chooseFromMenu(edited, 'שכפול');
  const copy = monthView().getByText('קניות לשבת (העתק)', { exact: true });
  await copy.waitFor();
  await chooseFromMenu(copy, 'מחיקה');
  await copy.waitFor({ state: 'detached' });

  const today = await call(page, 'Today');
  const stored = (await call(page, 'ListNotesForMonth', today.year, today.month)) ?? [];
  assert.deepEqual(
    stored.map((n) => [n.title, n.body]),
    [['קניות לשבת', 'לחם וחלב']],
  );
});

test('the menu works from the keyboard and Escape closes it', async () => {
  await rightClick(monthView().getByText('קניות לשבת', { exact: true }));
  const items = menu().getByRole('menuitem');
  assert.equal(await items.count(), 4);
  assert.equal(await page.evaluate(() => document.activeElement?.textContent), 'עריכת פתק');
  await page.keyboard.press('ArrowDown');
  assert.equal(await page.evaluate(() => document.activeElement?.textContent), 'מעבר ליום');
  const title = await page.getByTestId('toolbar-title').innerText();
  await page.keyboard.press('Escape');
  await menu().waitFor({ state: 'detached' });
  // The arrow moved within the menu, not the calendar's cursor.
  assert.equal(await page.getByTestId('toolbar-title').innerText(), title);

  // Opened at the window's bottom right corner, all of it stays inside with 8 px.
  const { width, height } = page.viewportSize();
  await monthView()
    .getByText('קניות לשבת', { exact: true })
    .evaluate((el, [x, y]) => el.dispatchEvent(new MouseEvent('contextmenu', { bubbles: true, cancelable: true, button: 2, clientX: x, clientY: y })), [width - 2, height - 2]);
  await page.waitForTimeout(250); // the fade-in scales it
  const box = await menu().boundingBox();
  assert.ok(box.x >= 8 && box.x + box.width <= width - 8, `menu from ${box.x} to ${box.x + box.width}`);
  assert.ok(box.y >= 8 && box.y + box.height <= height - 8, `menu from ${box.y} to ${box.y + box.height}`);
  await page.keyboard.press('Escape');
  await menu().waitFor({ state: 'detached' });
});

test('saving a note deleted behind the page shows why, and the editor keeps the draft', async () => {
  await chooseFromMenu(monthView().getByText('קניות לשבת', { exact: true }), 'עריכת פתק');
  const edit = page.getByRole('dialog', { name: 'עריכת פתק' });
  const today = await call(page, 'Today');
  const [note] = await call(page, 'ListNotesForMonth', today.year, today.month);
  await call(page, 'DeleteNote', note.id);
  await edit.getByRole('textbox', { name: 'כותרת' }).fill('עדיין כאן');
  await edit.getByRole('button', { name: 'שמירה' }).click();
  // In the page's language, by the failure's code: not the backend's English.
  await edit.getByRole('alert').getByText('הפריט כבר אינו קיים; ייתכן שנמחק.').waitFor();
  assert.equal(await edit.getByRole('textbox', { name: 'כותרת' }).inputValue(), 'עדיין כאן');
  await edit.getByRole('button', { name: 'ביטול' }).click();
  await edit.waitFor({ state: 'detached' });
});

test('a meeting is added, edited from the upcoming panel, duplicated and deleted', async () => {
  // The 15th of next month: in the future whatever the hour.
  await nextMonth();
  await monthView().locator('button[aria-label^="ט״ו"]').click();
  await page.getByRole('button', { name: 'פגישה', exact: true }).click();
  const add = page.getByRole('dialog', { name: 'הוספת פגישה' });
  await add.waitFor();
  const from = await add.getByLabel('מ־').inputValue();
  assert.match(from, /^\d{4}-\d{2}-\d{2}T\d{2}:00$/);
  await add.getByRole('textbox', { name: 'כותרת' }).fill('ועד בית');
  await add.getByRole('button', { name: '#14b8a6' }).click();
  await add.getByRole('button', { name: 'שמירה' }).click();
  await add.waitFor({ state: 'detached' });
  await monthView().getByText('ועד בית', { exact: true }).first().waitFor();
  const [stored] = await call(page, 'ListAllMeetings');
  assert.equal(stored.color, '#14b8a6');

  // A new meeting joins the upcoming panel on the next load.
  await page.getByRole('button', { name: 'חודש', exact: true }).click();
  await settled();
  await upcoming().getByRole('button', { name: /ועד בית/ }).click();
  const edit = page.getByRole('dialog', { name: 'עריכת פגישה' });
  assert.equal(await edit.getByLabel('מ־').inputValue(), from);
  assert.equal(await edit.getByRole('button', { name: '#14b8a6' }).getAttribute('aria-pressed'), 'true');
  await edit.getByRole('textbox', { name: 'כותרת' }).fill('ועד בית מורחב');
  await edit.getByRole('button', { name: 'שמירה' }).click();
  await edit.waitFor({ state: 'detached' });
  // An edit shows at once everywhere, the upcoming panel too.
  await upcoming().getByText('ועד בית מורחב').waitFor();
  await monthView().getByText('ועד בית מורחב', { exact: true }).first().waitFor();

  await chooseFromMenu(monthView().getByText('ועד בית מורחב', { exact: true }).first(), 'שכפול');
  const copies = monthView().getByText('ועד בית מורחב (העתק)', { exact: true });
  await copies.first().waitFor();
  const all = await call(page, 'ListAllMeetings');
  const copy = all.find((m) => m.title.endsWith('(העתק)'));
  assert.equal(Date.parse(copy.startAt) - Date.parse(stored.startAt) >= 23 * 3600e3, true);
  assert.equal(copy.color, '#14b8a6');
  await chooseFromMenu(copies.first(), 'מחיקה');
  await waitForCount(copies, 0);

  // Deleted, it leaves the upcoming panel as well.
  await chooseFromMenu(monthView().getByText('ועד בית מורחב', { exact: true }).first(), 'מחיקה');
  await waitForCount(upcoming().getByText('ועד בית מורחב'), 0);
  assert.equal((await call(page, 'ListAllMeetings')) ?? null, null);
});

test('a range dragged on the timeline opens the meeting editor with its times', async () => {
  await page.getByRole('button', { name: 'יום', exact: true }).click();
  await page.locator('main[aria-busy="false"] .day-view').waitFor();
  const track = page.getByTestId('day-track');
  await track.scrollIntoViewIfNeeded();
  const box = await track.boundingBox();
  const yOf = (hh, mm) => box.y + ((hh - 6) * 60 + mm) / 1.25;
  const x = box.x + box.width / 2;
  await page.mouse.move(x, yOf(14, 0));
  await page.mouse.down();
  await page.mouse.move(x, yOf(12, 5), { steps: 4 });
  await page.mouse.up();
  const add = page.getByRole('dialog', { name: 'הוספת פגישה' });
  await add.waitFor();
  assert.match(await add.getByLabel('מ־').inputValue(), /T12:00$/);
  assert.match(await add.getByLabel('עד').inputValue(), /T14:00$/);
  await page.keyboard.type('סדנה');
  await page.keyboard.press('Enter');
  await add.waitFor({ state: 'detached' });
  await page.getByRole('button', { name: 'סדנה · 12:00–14:00' }).waitFor();

  // Its delete button removes it at once.
  await page.locator('.day-bar', { hasText: 'סדנה' }).getByRole('button', { name: 'מחיקה' }).click();
  await page.getByRole('button', { name: 'סדנה · 12:00–14:00' }).waitFor({ state: 'detached' });
  assert.equal((await call(page, 'ListAllMeetings')) ?? null, null);
});

test('a reminder added in the day view beeps when due and is deleted from its row', async () => {
  const tones = await page.evaluate(() => window.__tones);
  const form = page.locator('.day-reminder-form');
  await form.getByRole('textbox', { name: 'כותרת' }).fill('להתקשר');
  // This minute: due at once, and the loop runs every 300 ms here.
  await form.getByLabel('מועד התזכורת').fill(jerusalemNow());
  await form.getByRole('button', { name: 'הוספת תזכורת' }).click();
  const row = page.locator('.day-row--reminder', { hasText: 'להתקשר' });
  await row.waitFor();
  assert.equal(await form.getByRole('textbox', { name: 'כותרת' }).inputValue(), '');
  await page.waitForFunction((n) => window.__tones > n, tones, { timeout: 10_000 });

  await row.getByRole('button', { name: 'מחיקה' }).click();
  await row.waitFor({ state: 'detached' });
  const today = await call(page, 'Today');
  assert.equal(await call(page, 'ListRemindersForYear', today.year), null);
});

test("the day view's note opens its menu from the keyboard, Escape gives the focus back, and the menu deletes it", async () => {
  await page.getByRole('button', { name: 'פתק', exact: true }).click();
  await page.keyboard.type('ביום');
  await page.keyboard.press('Enter');
  const row = page.locator('.day-row--note', { hasText: 'ביום' });
  await row.waitFor();
  await row.getByRole('button', { name: 'ביום' }).focus();
  await page.keyboard.press('Enter');
  await menu().waitFor();
  await page.keyboard.press('Escape');
  await menu().waitFor({ state: 'detached' });
  assert.equal(await page.evaluate(() => document.activeElement?.getAttribute('aria-label')), 'ביום');

  await chooseFromMenu(row, 'מחיקה');
  await row.waitFor({ state: 'detached' });
});

test('a new note survives a reload of the page', async () => {
  await page.getByRole('button', { name: 'פתק', exact: true }).click();
  const add = page.getByRole('dialog', { name: 'הוספת פתק' });
  await add.getByRole('textbox', { name: 'תוכן' }).fill('רק תוכן');
  await add.getByRole('button', { name: 'שמירה' }).click();
  await add.waitFor({ state: 'detached' });
  await page.reload();
  await settled();
  // The cursor starts on today again; the note is on the 15th of next month.
  await nextMonth();
  await monthView().getByText('ללא כותרת', { exact: true }).waitFor();
  assert.deepEqual(session.errors, []);
});
