// Lighthouse, the npm package that package-lock.json pins, run against Debian's Chromium on the
// served site: nothing to mend in accessibility and in best practices (a score of 100 each). On a
// lower score the test names every audit that failed.

import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { serve } from '../tools/serve.mjs';
import { forEachEngine, kCheckout, kSite } from './browser.mjs';

const kLighthouse = join(kCheckout, 'web/node_modules/lighthouse/cli/index.js');
const kChromium = process.env.CHROMIUM ?? '/usr/bin/chromium';
const kCategories = ['accessibility', 'best-practices'];

// The audits of a category that count towards its score and did not pass, as "id (score): title".
function failedAudits(report, category) {
  return report.categories[category].auditRefs
    .filter(({ weight }) => weight > 0)
    .map(({ id }) => report.audits[id])
    .filter(({ score }) => score !== null && score < 1)
    .map(({ id, score, title }) => `${id} (${score}): ${title}`);
}

forEachEngine('Lighthouse finds nothing to mend in accessibility and best practices', { skip: {
  firefox: 'Lighthouse runs only in Chromium', webkit: 'Lighthouse runs only in Chromium' } }, async () => {
  const { server, url } = await serve(kSite, 0);
  const folder = mkdtempSync(join(tmpdir(), 'tarvex-lighthouse-'));
  try {
    const chromeFlags = ['--headless=new', '--disable-gpu', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])];
    const output = join(folder, 'report.json');
    await promisify(execFile)(process.execPath, [kLighthouse, url, `--only-categories=${kCategories.join(',')}`,
      '--output=json', `--output-path=${output}`, `--chrome-flags=${chromeFlags.join(' ')}`, '--quiet'],
    { env: { ...process.env, CHROME_PATH: kChromium, TMPDIR: folder }, maxBuffer: 1 << 26 });
    const report = JSON.parse(readFileSync(output, 'utf8'));
    assert.equal(report.runtimeError, undefined, report.runtimeError?.message);
    const scores = Object.fromEntries(kCategories.map((category) => [category, Math.round(report.categories[category].score * 100)]));
    console.log(`Lighthouse ${report.lighthouseVersion}, ${report.environment.hostUserAgent}: ${JSON.stringify(scores)}`);
    const failed = Object.fromEntries(kCategories.map((category) => [category, failedAudits(report, category)]));
    assert.deepEqual(failed, Object.fromEntries(kCategories.map((category) => [category, []])));
    assert.deepEqual(scores, Object.fromEntries(kCategories.map((category) => [category, 100])));
  } finally {
    server.closeAllConnections();
    await new Promise((done) => server.close(done));
    rmSync(folder, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
  }
});
