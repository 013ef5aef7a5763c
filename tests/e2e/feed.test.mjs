// The ad banner, the update notice and the help menu in Chromium against
// tamrivo-devserver, whose feed client reads a real HTTP server on loopback.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { join } from 'node:path';
import { call, openPage } from './harness.mjs';

// Markup in a title or message must reach the user as the characters typed.
const adTitle = '<b>Sale</b><img src=x onerror="window.__injected=1">';
const updateMessage = '<i>Faster</i> printing';
const picture = readFileSync(join(process.env.TAMRIVO_BUILD_DIR, 'appicon.png'));

// What the feed answers: a newer version, no newer version, or a server error.
let feedAnswer = 'new';
const feedRequests = [];
const feedDocument = () => ({
  מרווח_דקות: 5,
  פרסומות: [{ תמונה: 'banner.png', קישור: 'https://shop.example/offer', כותרת: adTitle }],
  עדכון: {
    יש_חדש: feedAnswer === 'new',
    גרסה_נוכחית: '1.0.4',
    גרסה_אחרונה: feedAnswer === 'new' ? '1.0.5' : '1.0.4',
    הודעה: feedAnswer === 'new' ? updateMessage : '',
    קישור: feedAnswer === 'new' ? 'https://publisher.example/he/downloads.php?v=1.0.5' : '',
  },
});

const server = createServer((req, res) => {
  const url = new URL(req.url, 'http://127.0.0.1');
  if (url.pathname === '/ads/feed.php') {
    feedRequests.push(url);
    if (feedAnswer === 'error') {
      res.writeHead(500).end('down for maintenance');
      return;
    }
    res.writeHead(200, { 'Content-Type': 'application/json; charset=utf-8' }).end(JSON.stringify(feedDocument()));
  } else if (url.pathname === '/ads/banner.png') {
    res.writeHead(200, { 'Content-Type': 'image/png' }).end(picture);
  } else {
    res.writeHead(404).end();
  }
});

let session;
let page;

async function until(check, what) {
  for (let i = 0; i < 100; i++) {
    if (await check()) return;
    await new Promise((r) => setTimeout(r, 100));
  }
  assert.fail(`timed out waiting for ${what}`);
}

async function showPage(language) {
  const settings = await call(page, 'GetSettings');
  await call(page, 'SaveSettings', { ...settings, language });
  await page.reload();
  await page.locator('.month-view').waitFor();
}

const helpButton = (name) => page.getByRole('button', { name, exact: true });

async function openFromHelp(help, item) {
  await helpButton(help).click();
  await page.getByRole('menuitem', { name: item }).click();
}

before(async () => {
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const feedUrl = `http://127.0.0.1:${server.address().port}/ads/feed.php`;
  session = await openPage(['--feed-url', feedUrl]);
  page = session.page;
  // The banner's timer runs on this clock, so a test can skip its minutes.
  await page.clock.install();
  await page.goto(session.url);
  await page.locator('.month-view').waitFor();
});

after(async () => {
  await session?.close();
  server.close();
});

test("the banner shows the feed's picture from the publisher's server, with its title as plain text", async () => {
  const shown = page.locator('.ad-banner img');
  await until(() => shown.evaluate((img) => img.complete && img.naturalWidth > 0).catch(() => false), 'the banner picture');
  const { port } = server.address();
  assert.equal(await shown.getAttribute('src'), `http://127.0.0.1:${port}/ads/banner.png`);
  assert.equal(await shown.getAttribute('alt'), adTitle);
  assert.equal(await page.getByRole('button', { name: adTitle, exact: true }).getAttribute('title'), adTitle);
  assert.equal(await page.locator('.ad-banner b, .ad-banner img[src="x"]').count(), 0);
  assert.equal(await page.evaluate(() => window.__injected), undefined);
  const query = feedRequests[0].searchParams;
  assert.deepEqual([query.get('app'), query.get('ver')], ['calendar', '1.0.4']);
});

test('a click on the banner hands its link to the shell', async () => {
  await page.getByRole('button', { name: adTitle, exact: true }).click();
  const opened = () =>
    session.devserverLog.some((line) => {
      try {
        const entry = JSON.parse(line);
        return entry.shell === 'open-url' && entry.url === 'https://shop.example/offer';
      } catch {
        return false;
      }
    });
  await until(opened, 'the open-url line of the headless shell');
});

// The banner and the notice take some 150 px of the window: the month view
// fits what is left, with every line in a cell whole, and so does the wide
// week (the narrow one stacks two rows of full columns, and scrolls).
test('with the banner and the update notice, the month and the wide week fit the height left to them', async () => {
  await page.getByRole('status').filter({ hasText: 'גרסה חדשה זמינה' }).waitFor();
  await page.locator('.ad-banner img').waitFor();
  for (const width of [1280, 900]) {
    await page.setViewportSize({ width, height: 860 });
    for (const [button, view] of [
      ...(width > 1000 ? [['שבוע', '.week-view']] : []),
      ['חודש', '.month-view'],
    ]) {
      await page.getByRole('button', { name: button, exact: true }).click();
      await page.locator(`main[aria-busy="false"] ${view}`).waitFor();
      await page.waitForTimeout(100);
      const overflow = await page.locator('main').evaluate((m) => m.scrollHeight - m.clientHeight);
      assert.equal(overflow, 0, `${view} at ${width}: ${overflow}px below the fold`);
    }
    const cut = await page.locator('.month-cell__body').evaluateAll((bodies) =>
      bodies.flatMap((b) => {
        const box = b.getBoundingClientRect();
        return [...b.children].filter((c) => c.getBoundingClientRect().bottom > box.bottom + 0.5).map((c) => c.textContent);
      }),
    );
    assert.deepEqual(cut, [], `at ${width}`);
  }
  await page.setViewportSize({ width: 1280, height: 860 });
});

test('the update notice shows the message as text, and once closed stays closed at the next tick', async () => {
  const notice = page.getByRole('status').filter({ hasText: 'גרסה חדשה זמינה' });
  await notice.waitFor();
  assert.match(await notice.innerText(), /<i>Faster<\/i> printing/);
  assert.match(await notice.innerText(), /\(1\.0\.5\)/);
  await notice.getByRole('button', { name: 'סגור' }).click();
  assert.equal(await notice.count(), 0);
  const before = feedRequests.length;
  const answered = page.waitForResponse((r) => r.url().endsWith('/api/call') && r.request().postData().includes('FetchAds'));
  await page.clock.fastForward('05:01');
  await answered;
  assert.equal(feedRequests.length, before + 1);
  await page.waitForTimeout(200);
  assert.equal(await notice.count(), 0);
  assert.equal(await page.locator('.ad-banner img').count(), 1);
});

test('the update check tells a newer version, up to date, and a feed that fails', async () => {
  const cases = [
    ['new', [updateMessage, 'גרסה חדשה זמינה · 1.0.5']],
    ['ok', ['הגרסה שלך מעודכנת', '1.0.4']],
    ['error', ['לא ניתן לבדוק עדכונים כרגע']],
  ];
  for (const [answer, texts] of cases) {
    feedAnswer = answer;
    await openFromHelp('עזרה', 'בדיקת עדכונים');
    const dialog = page.getByRole('dialog', { name: 'בדיקת עדכונים' });
    await dialog.getByText(texts[0], { exact: true }).waitFor();
    for (const text of texts) assert.ok((await dialog.innerText()).includes(text), `${answer}: ${text}`);
    assert.equal(await dialog.getByRole('button', { name: 'להורדה' }).count(), answer === 'new' ? 1 : 0);
    await dialog.getByRole('button', { name: 'סגור' }).first().click();
    await dialog.waitFor({ state: 'detached' });
  }
  feedAnswer = 'new';
});

test('the help menu opens its four pages in Hebrew and in English', async () => {
  const languages = {
    he: { help: 'עזרה', pages: ['אודות', 'מדריך עזרה', 'רישיון', 'בדיקת עדכונים'], close: 'סגור', dir: 'rtl' },
    en: { help: 'Help', pages: ['About', 'Help guide', 'License', 'Check for updates'], close: 'Close', dir: 'ltr' },
  };
  for (const [language, l] of Object.entries(languages)) {
    await showPage(language);
    assert.equal(await page.getAttribute('html', 'dir'), l.dir);
    const button = helpButton(l.help);
    for (const name of l.pages) {
      await openFromHelp(l.help, name);
      const dialog = page.getByRole('dialog', { name });
      await dialog.waitFor();
      assert.doesNotMatch(await dialog.innerText(), /\b(help|license|about|shabbat|update)\.[a-z0-9_.]+/);
      await page.keyboard.press('Escape');
      await dialog.waitFor({ state: 'detached' });
      assert.equal(await button.evaluate((b) => b === document.activeElement), true);
    }
  }
  await showPage('he');
});

test('the help menu moves with the arrow keys and Escape gives focus back', async () => {
  const button = helpButton('עזרה');
  await button.click();
  assert.equal(await button.getAttribute('aria-expanded'), 'true');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('ArrowDown');
  assert.equal(await page.evaluate(() => document.activeElement?.textContent), 'רישיון');
  await page.keyboard.press('Escape');
  assert.equal(await page.getByRole('menu').count(), 0);
  assert.equal(await button.evaluate((b) => b === document.activeElement), true);
  assert.deepEqual(session.errors, []);
});
