// Prints the web site's size and how soon the page is ready for keys, beside their targets.
//   usage: node bench/web_load.mjs [--runs N]      (after scripts/web --build)
//
// Size: every file of build-web/site/ compressed with gzip -9, as a host that compresses sends
// it. Time to interactive: from the start of the navigation to the program's first prompt, when
// the terminal takes keys (the page's performance mark "tarvex-interactive"), in headless
// Chromium on this machine; the median of N runs, on a first visit (a new profile) and on a
// later one (the service worker answers from its cache).

import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join, relative } from 'node:path';
import { gzipSync } from 'node:zlib';
import { kSite, openBrowser, openPage } from '../web/tests/browser.mjs';

const runs = Number(process.argv[process.argv.indexOf('--runs') + 1] || 0) || 9;

function files(folder) {
  return readdirSync(folder).flatMap((name) => {
    const path = join(folder, name);
    return statSync(path).isDirectory() ? files(path) : [path];
  });
}

const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kB = (bytes) => `${(bytes / 1000).toFixed(1)} kB`;

let raw = 0;
let packed = 0;
const rows = [];
for (const path of files(kSite)) {
  const bytes = readFileSync(path);
  const gzipped = gzipSync(bytes, { level: 9 }).length;
  raw += bytes.length;
  packed += gzipped;
  rows.push([relative(kSite, path), bytes.length, gzipped]);
}
rows.sort((a, b) => b[2] - a[2]);
console.log('file                          raw        gzipped');
for (const [name, size, gzipped] of rows) {
  console.log(`${name.padEnd(28)}${kB(size).padStart(10)}${kB(gzipped).padStart(12)}`);
}
console.log(`the whole site: ${kB(raw)}, ${kB(packed)} gzipped (target: at most 600 kB gzipped)`);

// Milliseconds from the navigation's start to the first prompt.
async function timeToInteractive(page, url) {
  await page.goto(url, { prompt: false });
  await page.waitFor(() => performance.getEntriesByName('tarvex-interactive').length > 0);
  return page.evaluate(() => performance.getEntriesByName('tarvex-interactive')[0].startTime);
}

const first = [];
const later = [];
for (let run = 0; run < runs; ++run) {
  const browser = await openBrowser();
  try {
    const page = await openPage(browser, { path: 'about:blank', prompt: false });
    first.push(await timeToInteractive(page, browser.url));
    await page.evaluate(() => navigator.serviceWorker.ready);
    later.push(await timeToInteractive(page, browser.url));
  } finally {
    await browser.close();
  }
}
console.log(`time to interactive, first visit: ${median(first).toFixed(0)} ms (median of ${runs}; target: at most 1000 ms)`);
console.log(`time to interactive, later visit: ${median(later).toFixed(0)} ms (median of ${runs}, from the service worker's cache)`);
