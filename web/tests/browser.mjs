// What the browser tests share: the site served on a loopback port, Debian's Chromium driven
// headless, and the terminal's text read back from the page.

import { mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serve } from '../tools/serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const kCheckout = resolve(here, '../..');
// The built site, the native program and the folder for screenshots; the environment may name others.
export const kSite = resolve(process.env.TARVEX_SITE ?? join(kCheckout, 'build-web/site'));
export const kNativeProgram = resolve(process.env.TARVEX_NATIVE ?? join(kCheckout, 'build/tarvex'));
export const kScreenshots = resolve(process.env.TARVEX_SCREENSHOTS ?? join(kCheckout, 'build-web/browser-tests'));

const kChromium = process.env.CHROMIUM ?? '/usr/bin/chromium';
const kFlags = [
  '--headless',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

// Serves `site` and starts Chromium with a profile of its own; close() ends both. The browser
// keeps its storage (the page's files, its service worker) until then.
export async function openBrowser({ site = kSite, viewport = { width: 1100, height: 720 } } = {}) {
  const { server, url } = await serve(site);
  const profile = mkdtempSync(join(tmpdir(), 'tarvex-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: kChromium,
    headless: true,
    chromiumSandbox: process.getuid?.() !== 0,  // root may not use the sandbox
    args: kFlags,
    viewport,
    acceptDownloads: true,
  });
  return {
    url,
    context,
    server,
    async close() {
      await context.close();
      await new Promise((done) => server.close(done));
      server.closeAllConnections?.();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Opens the page and waits for the program's first prompt.
export async function openPage(browser) {
  const page = browser.context.pages()[0] ?? (await browser.context.newPage());
  await page.goto(browser.url);
  await waitForLastLine(page, 'Tarvex>');
  return page;
}

// The terminal's text in the page: each line as the program wrote it (rows that the terminal
// wrapped are joined), without the empty rows below the last one.
const kScreen = `(() => {
  if (!globalThis.tarvex) return '';  // the page is still loading
  const buffer = globalThis.tarvex.terminal.buffer.active;
  const lines = [];
  for (let i = 0; i < buffer.length; ++i) {
    const line = buffer.getLine(i);
    const text = line.translateToString(true);
    if (line.isWrapped) lines[lines.length - 1] += text;
    else lines.push(text);
  }
  return lines.join('\\n').replace(/\\n+$/, '');
})()`;

export function screen(page) {
  return page.evaluate(kScreen);
}

// Waits until the terminal shows `expected` (the whole text), or up to 20 seconds; then returns
// what it shows, for the test to compare.
export async function waitForScreen(page, expected) {
  await page
    .waitForFunction(`${kScreen} === ${JSON.stringify(expected)}`, null, { timeout: 20000, polling: 50 })
    .catch(() => {});
  return screen(page);
}

// Waits until the terminal's last line is `line`.
export async function waitForLastLine(page, line, timeout = 20000) {
  await page.waitForFunction(`${kScreen}.split('\\n').at(-1) === ${JSON.stringify(line)}`, null, {
    timeout,
    polling: 50,
  });
}

// Types text with real key events; each line end is the Enter key.
export async function type(page, text) {
  const lines = text.split('\n');
  for (let i = 0; i < lines.length; ++i) {
    if (lines[i] !== '') await page.keyboard.type(lines[i]);
    if (i < lines.length - 1) await page.keyboard.press('Enter');
  }
}

// Saves a picture of the page for people to look at; returns its path.
export async function saveScreenshot(page, name) {
  mkdirSync(kScreenshots, { recursive: true });
  const path = join(kScreenshots, `${name}.png`);
  await page.screenshot({ path });
  return path;
}
