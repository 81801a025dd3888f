// The service worker: the page works with the network gone once it has been opened, and a new
// version of the site is offered and taken with one reload, never more.

import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { kSite, openBrowser, openPage, type, waitForLastLine, waitForScreen } from './browser.mjs';

const kBanner = 'Brindlewick Tarvex v1.0\nFor a list of commands type "help"\n';

// Opens the page and waits until its service worker has the site and controls the page.
async function openControlledPage(browser) {
  const page = await openPage(browser);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  return page;
}

test('the page works with the network gone, once it has been opened', async () => {
  const browser = await openBrowser();
  try {
    const page = await openControlledPage(browser);
    browser.server.close();
    browser.server.closeAllConnections();
    await browser.context.setOffline(true);

    await page.reload();
    await waitForLastLine(page, 'Tarvex>');
    await type(page, 'ohmslaw\n12\n20m\n');
    const shows = `${kBanner}Tarvex>ohmslaw\nLeave one answer blank\nEnter Voltage:12\n` +
      'Enter Current:20m\nResistance:600.000 \nPower:240.000m\nTarvex>';
    assert.equal(await waitForScreen(page, shows), shows);
    await page.goto(new URL('tarvex.html', browser.url).href);
    assert.match(await page.locator('body').textContent(), /ohmslaw/);
  } finally {
    await browser.close();
  }
});

test('a new version of the site is offered, and taken on request with one reload', async () => {
  const site = mkdtempSync(join(tmpdir(), 'tarvex-site-'));
  cpSync(kSite, site, { recursive: true });
  const browser = await openBrowser({ site });
  try {
    const page = await openControlledPage(browser);
    assert.equal(await page.locator('#update').isHidden(), true);

    // A new version on the host: another page and another service worker.
    const index = readFileSync(join(site, 'index.html'), 'utf8');
    writeFileSync(join(site, 'index.html'), index.replace('<body>', '<body data-version="new">'));
    const worker = readFileSync(join(site, 'sw.js'), 'utf8');
    writeFileSync(join(site, 'sw.js'), worker.replace(/^const kVersion = .*$/m, "const kVersion = 'new';"));

    // The next visit still runs the version it has, and offers the new one.
    await page.reload();
    await waitForLastLine(page, 'Tarvex>');
    await page.locator('#update').waitFor({ state: 'visible' });
    assert.equal(await page.locator('body').getAttribute('data-version'), null);

    let loads = 0;
    page.on('load', () => ++loads);
    await page.getByRole('button', { name: 'Update' }).click();
    await page.waitForFunction(() => document.body.dataset.version === 'new');
    await waitForLastLine(page, 'Tarvex>');
    await page.waitForTimeout(2000);  // a reload loop would show here
    assert.equal(loads, 1);
    assert.equal(await page.locator('#update').isHidden(), true);
  } finally {
    await browser.close();
    rmSync(site, { recursive: true, force: true });
  }
});
