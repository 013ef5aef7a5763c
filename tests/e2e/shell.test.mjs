// The page shell in Chromium against the real backend: start-up on today's
// month, navigation, keys, settings, items in the grid, the export trigger
// and the reminder beep, a notification opening its day and the desktop's
// colour preference.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { call, countTones, emit, jumpTo, openPage } from './harness.mjs';

let session;
let page;

const title = () => page.getByTestId('toolbar-title').innerText();
const selected = () => page.locator('.month-view [aria-pressed="true"]').getAttribute('aria-label');
const settled = () => page.locator('main[aria-busy="false"]').waitFor();

const jump = (text) => jumpTo(page, text);

async function waitForTitle(pattern) {
  for (let i = 0; i < 50; i++) {
    if (pattern.test(await title())) return;
    await page.waitForTimeout(100);
  }
  assert.match(await title(), pattern);
}

before(async () => {
  session = await openPage();
  page = session.page;
  await countTones(page);
  await page.goto(session.url);
  await page.locator('.month-view').waitFor();
});

after(async () => {
  await session?.close();
});

test("starts in Hebrew, right to left, dark, on today's month with its marks", async () => {
  assert.equal(await page.getAttribute('html', 'dir'), 'rtl');
  assert.equal(await page.getAttribute('html', 'lang'), 'he');
  assert.equal(await page.evaluate(() => document.documentElement.classList.contains('light')), false);
  const today = await call(page, 'Today');
  const grid = await call(page, 'GetMonthGrid', today.year, today.month);
  assert.match(await title(), new RegExp(`^${grid.monthNameHe} ${grid.yearLetters} · \\d{4}$`));
  assert.equal(await page.locator('.month-view [aria-current="date"]').count(), 1);
  // Every Friday of the month shows candle lighting, every Saturday its portion or havdalah.
  const fridays = grid.weeks.flat().filter((c) => c.inMonth && c.isErevShabbat && c.candleLighting);
  assert.ok(fridays.length >= 4);
  for (const c of fridays) await page.getByText(c.candleLighting, { exact: true }).first().waitFor();
  assert.ok(await page.getByRole('button', { name: 'היום' }).isDisabled());
  await page.getByRole('complementary', { name: 'הבא' }).waitFor();
});

test('steps from the 30th into a 29-day month, then back to today', async () => {
  await jump('30 שבט 5786');
  await waitForTitle(/^שְׁבָט תשפ״ו/);
  assert.match(await selected(), /^ל׳ שבט/);
  await page.getByRole('button', { name: 'קדימה' }).click();
  await waitForTitle(/^אַדָר תשפ״ו/);
  await page.waitForFunction(() => document.querySelector('.month-view [aria-pressed="true"]')?.getAttribute('aria-label')?.startsWith('כ״ט'));
  assert.equal(await page.getByRole('button', { name: 'היום' }).isDisabled(), false);
  await page.getByRole('button', { name: 'היום' }).click();
  // The button asks for today before the load starts, so idle is not yet back.
  await page.locator('.toolbar button:disabled', { hasText: 'היום' }).waitFor();
  assert.ok(await page.getByRole('button', { name: 'היום' }).isDisabled());
});

test('arrow keys move the day the same way in Hebrew and English; Enter on a button is the button\'s', async () => {
  await jump('10 שבט 5786');
  await page.locator('.page-shell').focus();
  await page.keyboard.press('ArrowLeft');
  await page.waitForFunction(() => document.querySelector('.month-view [aria-pressed="true"]')?.getAttribute('aria-label')?.startsWith('י״א'));
  await page.keyboard.press('ArrowDown');
  await page.waitForFunction(() => document.querySelector('.month-view [aria-pressed="true"]')?.getAttribute('aria-label')?.startsWith('י״ח'));
  await page.keyboard.press('ArrowRight');
  await page.waitForFunction(() => document.querySelector('.month-view [aria-pressed="true"]')?.getAttribute('aria-label')?.startsWith('י״ז'));

  // Enter on the focused Year button switches to the year view, not to the day.
  await page.getByRole('button', { name: 'שנה', exact: true }).focus();
  await page.keyboard.press('Enter');
  await settled();
  await waitForTitle(/^תשפ״ו · 2026$/);

  // Enter elsewhere opens the cursor's month from the year view, then its day.
  await page.locator('.page-shell').focus();
  await page.keyboard.press('Enter');
  await waitForTitle(/^שְׁבָט תשפ״ו/);
  await page.keyboard.press('Enter');
  await waitForTitle(/^יום .* י״ז שְׁבָט תשפ״ו · 2026$/);
  await page.getByRole('button', { name: 'חודש', exact: true }).click();
  await settled();
});

test('the focus follows the selection when the keys move it from a clicked day', async () => {
  await jump('10 שבט 5786');
  await page.locator('.month-view button[aria-label^="י׳ שבט"]').click();
  await page.keyboard.press('ArrowLeft');
  await page.waitForFunction(() => document.activeElement?.getAttribute('aria-label')?.startsWith('י״א'));
  assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-pressed')), 'true');
});

test('keys stay with an open dialog, and Enter on its button is the button\'s', async () => {
  const before = await title();
  await page.getByRole('button', { name: 'הגדרות' }).click();
  const dialog = page.getByRole('dialog', { name: 'הגדרות' });
  await dialog.waitFor();
  await dialog.getByRole('button', { name: 'ביטול' }).focus();
  await page.keyboard.press('ArrowLeft');
  await page.keyboard.press('Enter');
  await dialog.waitFor({ state: 'detached' });
  await page.waitForTimeout(300);
  assert.equal(await title(), before);
});

test('the settings switch the page to English, left to right, and light', async () => {
  await page.getByRole('button', { name: 'הגדרות' }).click();
  const dialog = page.getByRole('dialog', { name: 'הגדרות' });
  await dialog.getByLabel('שפה').selectOption('en');
  await dialog.getByLabel('ערכת נושא').selectOption('light');
  await dialog.getByRole('button', { name: 'שמירה' }).click();
  await dialog.waitFor({ state: 'detached' });
  assert.equal(await page.getAttribute('html', 'dir'), 'ltr');
  assert.equal(await page.getAttribute('body', 'dir'), 'ltr');
  assert.equal(await page.evaluate(() => document.documentElement.classList.contains('light')), true);
  await page.getByRole('button', { name: 'Today' }).waitFor();
  await page.getByRole('button', { name: 'Export PDF' }).waitFor();
  const stored = await call(page, 'GetSettings');
  assert.equal(stored.language, 'en');
  assert.equal(stored.theme, 'light');

  // ArrowRight still goes back a day in English.
  const before = await selected();
  await page.locator('.page-shell').focus();
  await page.keyboard.press('ArrowRight');
  await page.waitForFunction((b) => document.querySelector('.month-view [aria-pressed="true"]')?.getAttribute('aria-label') !== b, before);

  await call(page, 'SaveSettings', { ...stored, language: 'he', theme: 'dark' });
  await page.reload();
  await page.locator('.month-view').waitFor();
  assert.equal(await page.getAttribute('html', 'dir'), 'rtl');
});

test('a crowded day shows whole lines and counts the rest in a "+N" that opens the whole day', async () => {
  const today = await call(page, 'Today');
  const info = await call(page, 'GetDayInfo', today.year, today.month, today.day);
  const day = today.day < info.daysInMonth ? today.day : today.day - 1; // the next day is in this month too
  const g = await call(page, 'JewishToGregorian', today.year, today.month, day);
  const iso = (d, h, m) => new Date(Date.UTC(g.year, g.month - 1, g.day + d, h - 2, m)).toISOString(); // winter or summer, within the day
  const notes = ['ראשון', 'שני', 'שלישי'];
  for (const title of notes) await call(page, 'UpsertNote', { hy: today.year, hm: today.month, hd: day, title });
  await call(page, 'CreateReminder', { title: 'לקנות חלות', fireAt: iso(0, 12, 0), hy: today.year, hm: today.month, hd: day });
  await call(page, 'UpsertMeeting', { title: 'פגישת לילה', startAt: iso(0, 21, 0), endAt: iso(1, 2, 0), color: '#f43f5e' });
  await call(page, 'UpsertMeeting', { title: 'בוקר', startAt: iso(0, 9, 0), endAt: iso(0, 10, 0), color: '' });
  await page.reload();
  await page.locator('.month-view').waitFor();

  const cell = page.locator('.month-cell', { has: page.getByText('פגישת לילה').first() }).first();
  const more = cell.locator('.month-more');
  await more.waitFor();
  // Every line is whole, inside the cell's body; what is left out is counted.
  const lines = await cell.locator('.month-cell__body > *').evaluateAll((els) => {
    const body = els[0].parentElement.getBoundingClientRect();
    return els.map((el) => {
      const r = el.getBoundingClientRect();
      return { inside: r.top >= body.top - 0.5 && r.bottom <= body.bottom + 0.5, more: el.classList.contains('month-more') };
    });
  });
  assert.ok(lines.every((l) => l.inside), JSON.stringify(lines));
  const hidden = Number((await more.innerText()).match(/\d+/)[0]);
  // Two meetings, three notes and a reminder, beside the day's own marks.
  assert.ok(lines.length - 1 + hidden >= 6, `${lines.length} lines, ${hidden} more`);
  // The banner counts all three notes.
  assert.match(await page.locator('.month-banner').innerText(), /3/);

  await more.click();
  const popover = page.getByRole('dialog');
  for (const text of [...notes, 'לקנות חלות', 'פגישת לילה', 'בוקר']) await popover.getByText(text).waitFor();
  await popover.getByRole('button', { name: 'שני' }).click({ button: 'right' });
  await page.getByRole('menu').waitFor();
  await page.keyboard.press('Escape');
  await page.keyboard.press('Escape');
  // The meeting runs past midnight: on the next day it continues.
  assert.equal(await page.locator('.month-view').getByText('פגישת לילה').count() >= 1, true);
  assert.equal(await page.locator('.month-view').getByText('←').count() >= 1, true);
});

test('the export button, Ctrl+P and the print function run the PDF export; a cancelled save shows nothing', async () => {
  const alerts = [];
  const onDialog = async (d) => {
    alerts.push(d.message());
    await d.dismiss();
  };
  // The devserver runs without --save-dir, so every save dialog is cancelled.
  const answers = [];
  const onResponse = async (res) => {
    const body = res.request().postData() ?? '';
    if (res.url().endsWith('/api/call') && body.includes('"ExportCalendarPDF"'))
      answers.push({ request: JSON.parse(body), reply: await res.json() });
  };
  page.on('dialog', onDialog);
  page.on('response', onResponse);
  try {
    await page.getByRole('button', { name: 'ייצוא PDF' }).click();
    await page.locator('.page-shell').focus();
    await page.keyboard.press('Control+p');
    await page.evaluate(() => window.print());
    for (let i = 0; i < 50 && answers.length < 3; i++) await page.waitForTimeout(100);
    await page.waitForTimeout(200);
  } finally {
    page.off('dialog', onDialog);
    page.off('response', onResponse);
  }
  assert.equal(answers.length, 3);
  for (const { request, reply } of answers) {
    assert.equal(request.args[0], 'month');
    assert.deepEqual(reply, { result: '' });
  }
  assert.deepEqual(alerts, []);
  await page.getByRole('button', { name: 'רשימה' }).click();
  await settled();
  assert.ok(await page.getByRole('button', { name: 'ייצוא PDF' }).isDisabled());
  await page.getByRole('button', { name: 'חודש', exact: true }).click();
  await settled();
});

test('a reminder event beeps once when it asks for sound, and not otherwise', async () => {
  const before = await page.evaluate(() => window.__tones);
  assert.ok(await emit(page, 'reminder', { id: 1, title: 'שקט', sound: false }));
  assert.ok(await emit(page, 'reminder', { id: 2, title: 'צלצול', sound: true }));
  for (let i = 0; i < 30; i++) {
    if ((await page.evaluate(() => window.__tones)) > before) break;
    await page.waitForTimeout(100);
  }
  await page.waitForTimeout(300);
  assert.equal((await page.evaluate(() => window.__tones)) - before, 1);
});

test("a reminder notification's click opens its day", async () => {
  assert.ok(await emit(page, 'openDay', { year: 5786, month: 1, day: 15 }));
  await page.locator('.day-view').waitFor();
  await waitForTitle(/ט״ו נִיסָן תשפ״ו/);
  await page.getByRole('button', { name: 'חודש', exact: true }).click();
  await settled();
});

test('the desktop\'s colour preference is followed while the theme is "system", and only then', async () => {
  const light = () => page.evaluate(() => document.documentElement.classList.contains('light'));
  const stored = await call(page, 'GetSettings');
  for (const [theme, followed] of [
    ['system', true],
    ['dark', false],
  ]) {
    await call(page, 'SaveSettings', { ...stored, theme });
    await page.reload();
    await page.locator('.month-view').waitFor();
    const start = await light();
    for (const dark of [!start, start]) {
      assert.ok(await emit(page, 'colorScheme', { dark }));
      await page.waitForTimeout(200);
      assert.equal(await light(), followed ? !dark : start, `${theme}, desktop dark ${dark}`);
    }
  }
  await call(page, 'SaveSettings', stored);
  await page.reload();
  await page.locator('.month-view').waitFor();
});

test('icon buttons are named by their tooltips', async () => {
  const unnamed = await page.evaluate(() =>
    [...document.querySelectorAll('button')]
      .filter((b) => !b.textContent.trim() && !b.closest('.month-view'))
      .filter((b) => !b.getAttribute('aria-label') || b.getAttribute('aria-label') !== b.getAttribute('title'))
      .map((b) => b.outerHTML.slice(0, 80)),
  );
  assert.deepEqual(unnamed, []);
  assert.deepEqual(session.errors, []);
});

test('the upcoming panel collapses to a strip that holds its toggle, with no sideways scroll', async () => {
  const hide = page.getByRole('button', { name: 'הסתר פאנל' });
  await hide.click();
  const toggle = page.getByRole('button', { name: 'הבא', exact: true });
  const box = await toggle.boundingBox();
  const strip = await page.locator('.upcoming-panel').boundingBox();
  assert.ok(box.x >= strip.x && box.x + box.width <= strip.x + strip.width, `toggle ${box.x}+${box.width} in ${strip.x}+${strip.width}`);
  const overflow = await page.evaluate(() =>
    [document.documentElement, document.querySelector('.page-shell'), document.querySelector('.workspace')].map(
      (el) => el.scrollWidth - el.clientWidth,
    ),
  );
  assert.deepEqual(overflow, [0, 0, 0]);
  await toggle.click();
  await hide.waitFor();
});
