// Lighthouse, the npm package that package-lock.json pins, run against Debian's Chromium on the
// served site: nothing to mend in accessibility and in best practices (a score of 100 each). On a
// lower score the test names every audit that failed.

import assert from 'node:assert/strict';
import { serve } from '../tools/serve.mjs';
import { forEachEngine, kSite } from './browser.mjs';
import { runLighthouse } from './lighthouse_run.mjs';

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
  try {
    const report = await runLighthouse(url, kCategories);
    const scores = Object.fromEntries(kCategories.map((category) => [category, Math.round(report.categories[category].score * 100)]));
    console.log(`Lighthouse ${report.lighthouseVersion}, ${report.environment.hostUserAgent}: ${JSON.stringify(scores)}`);
    const failed = Object.fromEntries(kCategories.map((category) => [category, failedAudits(report, category)]));
    assert.deepEqual(failed, Object.fromEntries(kCategories.map((category) => [category, []])));
    assert.deepEqual(scores, Object.fromEntries(kCategories.map((category) => [category, 100])));
  } finally {
    server.closeAllConnections();
    await new Promise((done) => server.close(done));
  }
});
