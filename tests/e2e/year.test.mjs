// The year view in Chromium against the real backend: every month card fits
// the window at the sizes the program runs at, and the notes badge, the day
// cells and the cards answer the pointer.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { call, jumpTo, openMonthPage } from './harness.mjs';

let session;
let page;

const card = (month) => page.locator(`.year-card[data-month="${month}"]`);

const jump = (text) => jumpTo(page, text);

before(async () => {
  session = await openMonthPage();
  page = session.page;
  // 5784 is a leap year: thirteen cards. The note sits in Adar II.
  await call(page, 'UpsertNote', { hy: 5784, hm: 13, hd: 14, title: 'Megillah at seven', body: 'Bring the children' });
  await jump('1 תשרי 5784');
  await page.getByRole('button', { name: 'שנה', exact: true }).click();
  await page.locator('main[aria-busy="false"] .year-view').waitFor();
});

after(async () => {
  await session?.close();
});

// Window sizes: wide, the smallest width at the default height, and the
// program's smallest window, where a leap year's five rows of three would be
// too short to read: there the rows keep their least height and the main area
// scrolls, and no card leaves it sideways.
for (const [width, height, columns, fits] of [
  [1400, 900, 4, true],
  [900, 860, 3, true],
  [900, 640, 3, false],
]) {
  test(`at ${width}×${height} the thirteen cards stand in ${columns} columns, ${fits ? 'all inside' : 'scrolling inside'} the main area`, async () => {
    await page.setViewportSize({ width, height });
    await page.waitForFunction((n) => document.querySelector('.year-view')?.dataset.columns === String(n), columns);
    const main = await page.locator('main').evaluate((el) => {
      el.scrollTop = 0;
      const r = el.getBoundingClientRect();
      return { left: r.left, right: r.right, top: r.top, bottom: r.top + el.scrollHeight, scrolls: el.scrollHeight > el.clientHeight + 1 };
    });
    assert.equal(main.scrolls, !fits);
    const cards = await page.locator('.year-card').evaluateAll((els) =>
      els.map((el) => {
        const r = el.getBoundingClientRect();
        return { month: el.dataset.month, left: r.left, right: r.right, top: r.top, bottom: r.bottom, height: r.height };
      }),
    );
    assert.equal(cards.length, 13);
    for (const c of cards) {
      const inside = c.left >= main.left && c.right <= main.right && c.top >= main.top && c.bottom <= main.bottom + 0.5;
      assert.ok(inside, `month ${c.month} at ${JSON.stringify(c)} outside ${JSON.stringify(main)}`);
      assert.ok(c.height >= 119, `month ${c.month} squashed to ${c.height}px`);
    }
  });
}

test('the notes badge of a month with a note opens its list; Escape closes it', async () => {
  await page.setViewportSize({ width: 1400, height: 900 });
  assert.equal(await card(12).locator('[data-notes-badge]').count(), 0);
  const badge = card(13).getByRole('button', { name: 'פתקים: 1' });
  await badge.click();
  const popover = page.getByRole('dialog', { name: /^פתקים · / });
  await popover.getByText('Megillah at seven').waitFor();
  assert.match(await popover.innerText(), /14\/13/);
  // The popover stays inside the window.
  const box = await popover.boundingBox();
  assert.ok(box.x >= 0 && box.x + box.width <= 1400 && box.y + box.height <= 900);
  await page.keyboard.press('Escape');
  await popover.waitFor({ state: 'detached' });

  // An item opens its day.
  await badge.click();
  await popover.getByText('Megillah at seven').click();
  await page.locator('main[aria-busy="false"] .day-view').waitFor();
  await page.getByRole('button', { name: 'שנה', exact: true }).click();
  await page.locator('main[aria-busy="false"] .year-view').waitFor();
});

test('a click on a day selects it without activating the card; a double click on a card opens its month', async () => {
  const day = card(8).locator('button[aria-label^="י׳ "]');
  await day.click();
  await page.waitForFunction(() => document.querySelector('.year-card[data-month="8"] [aria-pressed="true"]')?.getAttribute('aria-label')?.startsWith('י׳ '));
  assert.equal(await card(8).getAttribute('class'), 'year-card is-selected');

  await card(10).locator('.year-card__span').dblclick();
  await page.locator('main[aria-busy="false"] .month-view').waitFor();
  assert.match(await page.getByTestId('toolbar-title').innerText(), /^טֵבֵת תשפ״ד/);
});

test('Space on a focused card selects its month', async () => {
  await page.getByRole('button', { name: 'שנה', exact: true }).click();
  await page.locator('main[aria-busy="false"] .year-view').waitFor();
  await card(5).getByRole('button').first().focus();
  await page.keyboard.press(' ');
  await page.waitForFunction(() => document.querySelector('.year-card[data-month="5"]')?.classList.contains('is-selected'));
  assert.equal(await page.locator('.year-view').count(), 1, 'still the year view');
});

test('ArrowDown and ArrowUp move a row of the grid: four months, across the year end', async () => {
  const selected = () => page.locator('.year-card.is-selected').getAttribute('data-month');
  // 5784 is leap: four months on from Shvat (11) are Adar I, Adar II, Nisan and Iyar (2).
  await card(11).getByRole('button').first().focus();
  await page.keyboard.press(' ');
  await page.waitForFunction(() => document.querySelector('.year-card.is-selected')?.dataset.month === '11');
  await page.locator('.year-view').click({ position: { x: 2, y: 2 } });
  await page.keyboard.press('ArrowDown');
  await page.waitForFunction(() => document.querySelector('.year-card.is-selected')?.dataset.month === '2');
  assert.equal(await selected(), '2');
  await page.keyboard.press('ArrowUp');
  await page.waitForFunction(() => document.querySelector('.year-card.is-selected')?.dataset.month === '11');
  assert.equal(await selected(), '11');
});
