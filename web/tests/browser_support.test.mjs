// A browser too old for the page (Safari and iOS before 16.4 have no import maps) is told which
// versions Tarvex needs, in the terminal's place, instead of showing a blank terminal.

import assert from 'node:assert/strict';
import { forEachEngine, openBrowser, openPage } from './browser.mjs';

// What an old browser lacks, played by taking it away before the page's scripts run.
const kOldBrowsers = [
  { lacks: 'HTMLScriptElement.supports (Safari before 16)', script: 'delete HTMLScriptElement.supports;' },
  { lacks: 'import maps (Firefox 94 to 107)', script: 'HTMLScriptElement.supports = (type) => type !== "importmap";' },
  { lacks: 'Array.prototype.findLast (Chrome 96)', script: 'delete Array.prototype.findLast;' },
];

forEachEngine('a browser too old for the page is told which versions Tarvex needs', { skip: {
  webkit: 'WebKitWebDriver runs no script of the test\'s before the page\'s own' } }, async (engine) => {
  const browser = await openBrowser({ engine });
  try {
    const page = await openPage(browser);
    assert.equal(await page.evaluate(() => document.getElementById('unsupported')), null);
    assert.equal(await page.isVisible('#terminal'), true);

    for (const { lacks, script } of kOldBrowsers) {
      const { identifier } = await page.puppeteer.evaluateOnNewDocument(script);
      await page.reload({ prompt: false });
      await page.waitFor(() => document.readyState === 'complete');
      assert.equal(await page.isVisible('#unsupported'), true, lacks);
      assert.match(await page.text('#unsupported'),
        /too old for Tarvex\. It needs Safari 16\.4 or later \(on an iPhone or iPad, iOS or iPadOS 16\.4\), Chrome or Edge 97, or Firefox 108/, lacks);
      assert.equal(await page.evaluate(() => document.getElementById('unsupported').getAttribute('role')), 'alert', lacks);
      assert.equal(await page.isVisible('#terminal'), false, lacks);
      await page.puppeteer.removeScriptToEvaluateOnNewDocument(identifier);
    }
  } finally {
    await browser.close();
  }
});
