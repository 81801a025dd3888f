// The page around the terminal, in Chromium: every control can be reached in a short window,
// the dimmed note can be read, and the page installs as an app with its own icons.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { openBrowser, openPage, saveScreenshot, type, waitForLastLine } from './browser.mjs';

const kEnded = 'The session ended. Press Enter to start a new one.';

let browser;
let page;
before(async () => {
  browser = await openBrowser();
  page = await openPage(browser);
});
after(() => browser?.close());

// Each control of the page that is shown, scrolled into view: what the browser finds at its
// middle, when that is not the control itself.
const kCovered = () => {
  const controls = [...document.querySelectorAll('a, button, .button, .xterm-screen')].filter(
    (element) => element.closest('[hidden]') === null);
  const covered = [];
  for (const control of controls) {
    (control.querySelector('input') ?? control).focus();
    control.scrollIntoView({ block: 'center', inline: 'center' });
    const box = control.getBoundingClientRect();
    const hit = document.elementFromPoint(box.x + box.width / 2, box.y + box.height / 2);
    if (!control.contains(hit)) covered.push(`${control.outerHTML.slice(0, 60)} by ${hit?.outerHTML.slice(0, 60)}`);
  }
  document.activeElement.blur();
  return covered;
};

for (const [width, height] of [[390, 508], [667, 375], [740, 360], [1100, 720]]) {
  test(`at ${width}×${height} nothing covers a control, and the terminal has 12 rows`, async () => {
    await page.setViewportSize({ width, height });
    await page.reload();
    await waitForLastLine(page, 'Tarvex>');
    // A settings file, for its buttons, and the offer of a new version.
    await page.setInputFiles('#files input[type=file]',
      { name: 'lm317.vrg', mimeType: 'text/plain', buffer: Buffer.from('Vref=1.25\n') });
    await page.getByRole('button', { name: /Delete/ }).first().waitFor();
    await page.evaluate(() => (document.getElementById('update').hidden = false));
    await page.waitForFunction(() => globalThis.tarvex.terminal.rows >= 12, null, { timeout: 5000 }).catch(() => {});

    assert.deepEqual(await page.evaluate(kCovered), []);
    assert.ok(await page.evaluate(() => globalThis.tarvex.terminal.rows) >= 12);
    assert.equal(await page.evaluate(() => document.documentElement.scrollWidth - innerWidth), 0);
    await page.evaluate(() => scrollTo(0, 0));
    console.log(`screenshot: ${await saveScreenshot(page, `window-${width}x${height}`)}`);
    for (const button of await page.getByRole('button', { name: /Delete/ }).all()) await button.click();
  });
}

// The contrast of two colours given as 0xRRGGBB, as the web's accessibility guidelines measure it.
function contrast(first, second) {
  const luminance = (rgb) => {
    const [r, g, b] = [16, 8, 0].map((shift) => {
      const value = ((rgb >> shift) & 0xff) / 255;
      return value <= 0.03928 ? value / 12.92 : ((value + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const [light, dark] = [luminance(first), luminance(second)].sort((a, b) => b - a);
  return (light + 0.05) / (dark + 0.05);
}

test('the note that the session ended has a contrast of at least 4.5:1', async () => {
  await page.reload();
  await waitForLastLine(page, 'Tarvex>');
  await type(page, 'exit\n');
  await waitForLastLine(page, kEnded);
  const cell = await page.evaluate((note) => {
    const buffer = globalThis.tarvex.terminal.buffer.active;
    for (let i = buffer.length - 1; i >= 0; --i) {
      const line = buffer.getLine(i);
      if (line.translateToString(true) !== note) continue;
      const cell = line.getCell(0);
      return { rgb: cell.isFgRGB() ? cell.getFgColor() : null, dim: cell.isDim() !== 0 };
    }
    return null;
  }, kEnded);
  assert.deepEqual({ ...cell, rgb: cell.rgb !== null }, { rgb: true, dim: false });
  const background = 0x1b1d1e;  // the terminal's
  assert.ok(contrast(cell.rgb, background) >= 4.5, `contrast ${contrast(cell.rgb, background)}`);
});

test('the page can be installed, with its own icons', async () => {
  await page.reload();
  await waitForLastLine(page, 'Tarvex>');
  const cdp = await page.context().newCDPSession(page);
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  const { errors, data } = await cdp.send('Page.getAppManifest');
  assert.deepEqual(errors, []);
  const manifest = JSON.parse(data);
  assert.equal(manifest.display, 'standalone');
  for (const { src, type } of manifest.icons) {
    const response = await page.request.get(new URL(src, browser.url).href);
    assert.equal(response.status(), 200, src);
    assert.equal(response.headers()['content-type'], type, src);
  }
  const touchIcon = await page.evaluate(() => document.querySelector('link[rel=apple-touch-icon]').href);
  assert.equal((await page.request.get(touchIcon)).status(), 200);
});
