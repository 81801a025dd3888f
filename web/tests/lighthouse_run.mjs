// One run of Lighthouse, the npm package that package-lock.json pins, against Debian's Chromium
// (or $CHROMIUM) with its default settings, in a new profile: the browser test of the page's
// scores and bench/lighthouse.mjs both run it so.

import { execFile } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { kCheckout } from './browser.mjs';

const kLighthouse = join(kCheckout, 'web/node_modules/lighthouse/cli/index.js');
const kChromium = process.env.CHROMIUM ?? '/usr/bin/chromium';

// The report of the categories named for the page at `url`; a run that Lighthouse could not
// finish throws with its reason.
export async function runLighthouse(url, categories) {
  const folder = mkdtempSync(join(tmpdir(), 'tarvex-lighthouse-'));
  try {
    const chromeFlags = ['--headless=new', '--disable-gpu', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])];
    const output = join(folder, 'report.json');
    await promisify(execFile)(process.execPath, [kLighthouse, url, `--only-categories=${categories.join(',')}`,
      '--output=json', `--output-path=${output}`, `--chrome-flags=${chromeFlags.join(' ')}`, '--quiet'],
    { env: { ...process.env, CHROME_PATH: kChromium, TMPDIR: folder }, maxBuffer: 1 << 26 });
    const report = JSON.parse(readFileSync(output, 'utf8'));
    if (report.runtimeError) throw new Error(`Lighthouse: ${report.runtimeError.message}`);
    return report;
  } finally {
    rmSync(folder, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
  }
}
