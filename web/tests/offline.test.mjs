// The service worker: the page works with the network gone once it has been opened, and a new
// version of the site is offered (also when the page comes back to the front) and taken with one
// reload, never more; a tab in the middle of a dialogue reloads only at its next prompt.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, relative } from 'node:path';
import { forEachEngine, kCheckout, kSite, openBrowser, openPage } from './browser.mjs';

const kBanner = 'Brindlewick Tarvex v1.0\nFor a list of commands type "help"\n';

// Opens the page and waits until its service worker has the site and controls the page.
async function openControlledPage(browser) {
  const page = await openPage(browser);
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  await page.waitFor(() => navigator.serviceWorker.controller !== null);
  return page;
}

// A copy of the built site, to publish a new version in.
function copyOfSite() {
  const site = mkdtempSync(join(tmpdir(), 'tarvex-site-'));
  cpSync(kSite, site, { recursive: true });
  return site;
}

// A new version on the host: another page, and the service worker that names it, as scripts/web
// makes them.
function publishNewVersion(site) {
  const index = readFileSync(join(site, 'index.html'), 'utf8');
  writeFileSync(join(site, 'index.html'), index.replace('<body>', '<body data-version="new">'));
  execFileSync(process.execPath, [join(kCheckout, 'web/tools/stamp.mjs'), site, kCheckout]);
}

function filesIn(folder) {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) =>
    entry.isDirectory() ? filesIn(join(folder, entry.name)) : [join(folder, entry.name)]);
}

// WebKitWebDriver's MiniBrowser keeps no HTTP cache (its session is ephemeral), so its worker
// cannot take from there the files that the page has just loaded.
forEachEngine('a first visit downloads each file of the site once', { skip: {
  webkit: 'MiniBrowser under WebKitWebDriver has no HTTP cache for the worker to take the page\'s files from' } }, async (engine) => {
  const browser = await openBrowser({ engine });
  try {
    await openControlledPage(browser);  // the worker has kept every file by then
    const counts = {};
    for (const path of browser.requests) counts[path] = (counts[path] ?? 0) + 1;
    const once = {};
    for (const file of filesIn(kSite)) {
      const path = relative(kSite, file);
      once[path === 'index.html' ? '/' : `/${path}`] = 1;
    }
    assert.deepEqual(counts, once);
  } finally {
    await browser.close();
  }
});

forEachEngine('the page works with the network gone, once it has been opened', async (engine) => {
  const browser = await openBrowser({ engine });
  try {
    const page = await openControlledPage(browser);
    // The first version is no update to offer.
    await new Promise((done) => setTimeout(done, 500));
    assert.equal(await page.isVisible('#update'), false);
    browser.server.closeAllConnections();
    await new Promise((done) => browser.server.close(done));

    await page.reload();
    await page.type('ohmslaw\n12\n20m\n');
    const shows = `${kBanner}Tarvex>ohmslaw\nLeave one answer blank\nEnter Voltage:12\n` +
      'Enter Current:20m\nResistance:600.000 \nPower:240.000m\nTarvex>';
    assert.equal(await page.waitForScreen(shows), shows);
    await page.goto(new URL('tarvex.html', browser.url).href, { prompt: false });
    assert.match(await page.text('body'), /ohmslaw/);
  } finally {
    await browser.close();
  }
});

forEachEngine('a new version of the site is offered, and taken on request with one reload', async (engine) => {
  const site = copyOfSite();
  const browser = await openBrowser({ engine, site });
  try {
    const page = await openControlledPage(browser);
    assert.equal(await page.isVisible('#update'), false);
    publishNewVersion(site);

    // The next visit still runs the version it has, and offers the new one.
    await page.reload();
    await page.waitFor(() => !document.querySelector('#update').hidden);
    assert.equal(await page.evaluate(() => document.body.dataset.version ?? null), null);

    await page.click('#update button');
    await page.waitFor(() => document.body?.dataset.version === 'new');
    await page.waitForLastLine('Tarvex>');
    const loaded = await page.evaluate(() => performance.timeOrigin);
    await new Promise((done) => setTimeout(done, 2000));  // a reload loop would show here
    assert.equal(await page.evaluate(() => performance.timeOrigin), loaded);
    assert.equal(await page.isVisible('#update'), false);
  } finally {
    await browser.close();
    rmSync(site, { recursive: true, force: true });
  }
});

forEachEngine('a new version taken in one tab reaches the other one too, and both work', async (engine) => {
  const site = copyOfSite();
  const browser = await openBrowser({ engine, site });
  try {
    const pages = [await openControlledPage(browser), await openControlledPage(browser)];
    publishNewVersion(site);
    await pages[0].reload();
    await pages[0].waitFor(() => !document.querySelector('#update').hidden);
    await pages[0].click('#update button');
    for (const page of pages) {
      await page.waitFor(() => document.body?.dataset.version === 'new');
      await page.waitForLastLine('Tarvex>');
      await page.type('fuse\n12\n2\n');
      const shows = `${kBanner}Tarvex>fuse\nEnter Voltage:12\nEnter Amps:2\nFuse Rating: 3.0A\nTarvex>`;
      assert.equal(await page.waitForScreen(shows), shows);
      assert.equal(await page.isVisible('#update'), false);
      assert.deepEqual(await page.errors(), []);
    }
  } finally {
    await browser.close();
    rmSync(site, { recursive: true, force: true });
  }
});

// No reload and no new visit: only the page's own look when it is shown again finds the new version.
forEachEngine('a page brought back to the front looks for a new version, and offers it', async (engine) => {
  const site = copyOfSite();
  const browser = await openBrowser({ engine, site });
  try {
    const page = await openControlledPage(browser);
    const loaded = await page.evaluate(() => performance.timeOrigin);
    publishNewVersion(site);
    await new Promise((done) => setTimeout(done, 1000));
    assert.equal(await page.isVisible('#update'), false);

    // As the browser tells a page that comes back to the front (it is shown all along here).
    assert.equal(await page.evaluate(() => document.visibilityState), 'visible');
    await page.evaluate(() => document.dispatchEvent(new Event('visibilitychange')));
    await page.waitFor(() => !document.querySelector('#update').hidden);
    assert.equal(await page.evaluate(() => performance.timeOrigin), loaded);
    assert.equal(await page.evaluate(() => document.body.dataset.version ?? null), null);
  } finally {
    await browser.close();
    rmSync(site, { recursive: true, force: true });
  }
});

forEachEngine('a tab in the middle of a dialogue when another takes a new version reloads at its next prompt', async (engine) => {
  const site = copyOfSite();
  const browser = await openBrowser({ engine, site });
  try {
    const [asking, busy] = [await openControlledPage(browser), await openControlledPage(browser)];
    await busy.type('ohmslaw\n12\n');
    const dialogue = `${kBanner}Tarvex>ohmslaw\nLeave one answer blank\nEnter Voltage:12\nEnter Current:`;
    assert.equal(await busy.waitForScreen(dialogue), dialogue);
    const busyLoaded = await busy.evaluate(() => performance.timeOrigin);

    publishNewVersion(site);
    await asking.reload();
    await asking.waitFor(() => !document.querySelector('#update').hidden);
    await asking.click('#update button');
    await asking.waitFor(() => document.body?.dataset.version === 'new');
    await asking.waitForLastLine('Tarvex>');

    // The new version has taken over; the dialogue stays, and goes on where it was.
    await new Promise((done) => setTimeout(done, 2000));
    assert.equal(await busy.evaluate(() => performance.timeOrigin), busyLoaded);
    assert.equal(await busy.screen(), dialogue);
    await busy.type('20m\n');
    await busy.waitFor(() => document.body?.dataset.version === 'new');
    await busy.waitForLastLine('Tarvex>');
    assert.equal(await busy.screen(), `${kBanner}Tarvex>`);
    assert.deepEqual(await busy.errors(), []);
  } finally {
    await browser.close();
    rmSync(site, { recursive: true, force: true });
  }
});
