// Prints the page's Lighthouse figures beside their targets: the performance score, total blocking
// time, first and largest contentful paint, time to interactive, and the other three categories.
//   usage: node bench/lighthouse.mjs [--runs N]      (after scripts/web --build; N defaults to 5)
//
// The built site is served as a host serves it, compressed with gzip (web/tools/serve.mjs), and
// Lighthouse (the package that web/package-lock.json pins) runs against Debian's Chromium with its
// default settings: a phone, on a slow 4G network and a processor four times slower, both
// simulated. Each run is a first visit, in a new profile; the figures are the medians of N runs,
// and the long tasks of the run with the median blocking time say what held the main thread.

import { serve } from '../web/tools/serve.mjs';
import { kSite } from '../web/tests/browser.mjs';
import { runLighthouse } from '../web/tests/lighthouse_run.mjs';

const runs = Number(process.argv[process.argv.indexOf('--runs') + 1] || 0) || 5;
const kCategories = ['performance', 'accessibility', 'best-practices', 'seo'];
const kMetrics = [
  ['total-blocking-time', 'total blocking time', 'at most 150 ms'],
  ['first-contentful-paint', 'first contentful paint', ''],
  ['largest-contentful-paint', 'largest contentful paint', ''],
  ['interactive', 'time to interactive', ''],
  ['speed-index', 'speed index', ''],
];

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const { server, url } = await serve(kSite, 0);
const reports = [];
try {
  for (let run = 0; run < runs; ++run) {
    const report = await runLighthouse(url, kCategories);
    reports.push(report);
    const score = Math.round(report.categories.performance.score * 100);
    const [tbt, fcp] = ['total-blocking-time', 'first-contentful-paint'].map((id) => Math.round(report.audits[id].numericValue));
    console.log(`run ${run + 1}: performance ${score}, total blocking time ${tbt} ms, first contentful paint ${fcp} ms`);
  }
} finally {
  server.closeAllConnections();
  await new Promise((done) => server.close(done));
}

const { lighthouseVersion, environment } = reports[0];
console.log(`\nLighthouse ${lighthouseVersion}, ${environment.hostUserAgent}, mobile; medians of ${runs} runs:`);
const scores = (category) => reports.map((report) => Math.round(report.categories[category].score * 100));
const row = (name, value, target) => console.log(`  ${name.padEnd(26)}${value.padStart(10)}   ${target}`);
row('performance', String(median(scores('performance'))), 'at least 95');
for (const [id, name, target] of kMetrics) {
  const values = reports.map((report) => report.audits[id].numericValue);
  row(name, `${Math.round(median(values))} ms`, target);
}
for (const category of kCategories.slice(1)) {
  row(category, String(median(scores(category))), category === 'seo' ? '' : '100');
}

// What held the main thread in the run whose blocking time is the median.
const tbts = reports.map((report) => report.audits['total-blocking-time'].numericValue);
const middle = reports[tbts.indexOf(median(tbts))];
const element = middle.audits['largest-contentful-paint-element']?.details?.items?.[0]?.items?.[0]?.node;
console.log(`\nlargest contentful paint of that run: ${element ? `${element.selector} (${element.nodeLabel?.slice(0, 60)}…)` : 'not known'}`);
const tasks = middle.audits['long-tasks']?.details?.items ?? [];
console.log(`long tasks of that run (simulated): ${tasks.length ? '' : 'none'}`);
for (const { url: source, duration, startTime } of tasks) {
  console.log(`  ${Math.round(duration).toString().padStart(5)} ms at ${Math.round(startTime).toString().padStart(5)} ms  ${source}`);
}
