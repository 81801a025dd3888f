// What the browser tests share: the site served on a loopback port, one of three browser engines
// driven headless, and the page's terminal read back. A test is written once against this seam and
// runs in every engine.
//
//   engines                       the engines to test: 'chromium', 'firefox', 'webkit' (all three,
//                                 or those that TARVEX_ENGINES names, comma-separated)
//   forEachEngine(name, [{ skip }], body)
//                                 one node:test test per engine, named "name [engine]", running
//                                 body(engine); skip: { engine: 'reason' } skips it there by name
//                                 (options before or after body)
//   eachEngine(body)              a describe() per engine, for tests that share one browser:
//                                 body(engine) registers them (before/after/test)
//   openBrowser({ engine, site, viewport })
//                                 serves `site` (the built site unless given) and starts the engine
//                                 with a profile of its own, which keeps the page's storage until
//                                 close(). Has: engine, url, server, requests (each request's
//                                 path, in order), close(), allowClipboard()
//   openPage(browser, { path, prompt })
//                                 the browser's first page, or a new window when that is taken
//                                 (a window, not a tab: each is shown, and none has its timers
//                                 slowed as a tab behind another does), at url + path; waits for
//                                 the first prompt unless prompt is false
//   page.screen()                 the terminal's text: each line as the program wrote it
//   page.waitForScreen(text)      waits for the terminal to show text; returns what it shows
//   page.waitForScreenEnd(text)   waits for the terminal's text to end with text, as after typing
//                                 at a prompt that is shown again at the end
//   page.waitForLastLine(line)    waits for the terminal's last line to be line
//   page.type(text)               types with real key events, each line end the Enter key
//   page.press(key)               one key: 'Enter', 'ArrowUp', 'Control+C', 'Tab', …
//   page.evaluate(fn, ...args)    runs fn (or an expression) in the page; returns its value
//   page.waitFor(fn, arg, timeout) waits until fn(arg) in the page is true
//   page.text(selector), page.texts(selector), page.isVisible(selector), page.click(selector)
//   page.setInputFiles(selector, files)
//                                 gives a file input files ({ name, content } or paths), as if
//                                 chosen in the browser's file dialog
//   page.reload({ prompt }), page.goto(url, { prompt })
//                                 load the page again (or url) and wait for the prompt unless
//                                 prompt is false
//   page.setViewport({ width, height }), page.viewport
//   page.errors()                 what the page reported as errors so far: uncaught exceptions,
//                                 unhandled rejections, console errors (in WebKit only those of
//                                 pages loaded from the network, not from the worker's cache)
//   page.saveScreenshot(name)     a picture of the page in build-web/browser-tests; returns its path
//   page.cdp()                    Chromium only: a DevTools protocol session for the page (mobile
//                                 emulation, Input.insertText, Page.getInstallabilityErrors)
//   page.close()
//
// Chromium and Firefox ESR are driven by puppeteer-core (Firefox through WebDriver BiDi), WebKitGTK
// by selenium-webdriver through WebKitWebDriver and MiniBrowser, under Xvfb (started here when
// there is no display). All three are Debian's packages.

import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';
import { Builder, Key } from 'selenium-webdriver';
import { serve } from '../tools/serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const kCheckout = resolve(here, '../..');
// The built site, the native program and the folder for screenshots; the environment may name others.
export const kSite = resolve(process.env.TARVEX_SITE ?? join(kCheckout, 'build-web/site'));
export const kNativeProgram = resolve(process.env.TARVEX_NATIVE ?? join(kCheckout, 'build/tarvex'));
export const kScreenshots = resolve(process.env.TARVEX_SCREENSHOTS ?? join(kCheckout, 'build-web/browser-tests'));

// A folder for the files that tests give the page, removed when the process ends.
let filesFolder = null;
function testFilesFolder() {
  if (!filesFolder) {
    filesFolder = mkdtempSync(join(tmpdir(), 'tarvex-files-'));
    process.on('exit', () => rmSync(filesFolder, { recursive: true, force: true }));
  }
  return filesFolder;
}

const kAllEngines = ['chromium', 'firefox', 'webkit'];
export const engines = (process.env.TARVEX_ENGINES ?? kAllEngines.join(','))
  .split(',')
  .filter((engine) => engine !== '');
for (const engine of engines) {
  if (!kAllEngines.includes(engine)) throw new Error(`TARVEX_ENGINES: no engine '${engine}' (${kAllEngines.join(', ')})`);
}

const kChromium = process.env.CHROMIUM ?? '/usr/bin/chromium';
const kFirefox = process.env.FIREFOX ?? '/usr/bin/firefox-esr';
const kMiniBrowser = process.env.MINIBROWSER ?? '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const kWebKitWebDriver = process.env.WEBKITWEBDRIVER ?? '/usr/bin/WebKitWebDriver';
const kDefaultViewport = { width: 1100, height: 720 };

export function forEachEngine(name, options, body) {
  if (typeof options === 'function') [options, body] = [body ?? {}, options];
  const { skip = {} } = options;
  for (const engine of engines) test(`${name} [${engine}]`, { skip: skip[engine] ?? false }, () => body(engine));
}

export function eachEngine(body) {
  for (const engine of engines) describe(engine, () => body(engine));
}

// `refuse(path)`: a status to answer instead of the file, as a failing host would.
export async function openBrowser({ engine = 'chromium', site = kSite, viewport = kDefaultViewport, refuse } = {}) {
  const requests = [];
  // WebKit's driver cannot listen to the page: a script in the page's head keeps its errors.
  const headScript = engine === 'webkit' ? kErrorCatcher : undefined;
  const { server, url } = await serve(site, 0, { onRequest: (path) => requests.push(path), refuse, headScript });
  const profile = mkdtempSync(join(tmpdir(), `tarvex-${engine}-`));
  const stopServer = async () => {
    server.closeAllConnections?.();
    await new Promise((done) => server.close(done));
  };
  let driver;
  try {
    driver = engine === 'webkit' ? await startWebKit(profile, viewport) : await startPuppeteer(engine, profile);
  } catch (error) {
    await stopServer();
    removeFolder(profile);
    throw error;
  }
  return {
    engine,
    url,
    server,
    requests,
    viewport,
    driver,
    pages: [],
    async allowClipboard() {
      if (engine === 'chromium') {
        await driver.browser.defaultBrowserContext().overridePermissions(url, ['clipboard-read', 'clipboard-write',
          'clipboard-sanitized-write']);
      }
    },
    async close() {
      await driver.close().catch(() => {});
      await stopServer();
      removeFolder(profile);
    },
  };
}

// A browser of `engine` with a page on the site at its prompt, for a suite's `before`; the suite's
// `after` closes the browser.
export async function openSite(engine, { clipboard = false } = {}) {
  const browser = await openBrowser({ engine });
  try {
    if (clipboard) await browser.allowClipboard();
    return { browser, page: await openPage(browser) };
  } catch (error) {
    await browser.close();
    throw error;
  }
}

export async function openPage(browser, { path = '', prompt = true } = {}) {
  const page = await browser.driver.newPage(browser.pages.length === 0, browser.viewport);
  browser.pages.push(page);
  await page.goto(new URL(path, browser.url).href, { prompt });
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

// Errors the page reports, kept where WebKit's driver can read them. An event the page itself
// handles (preventDefault) is not an error.
const kErrorCatcher = `(() => {
  const errors = (globalThis.tarvexErrors = []);
  const keep = (event, text) => setTimeout(() => event.defaultPrevented || errors.push(text()));
  addEventListener('error', (event) => keep(event, () =>
    event.error ? String(event.error) + ' ' + (event.error.stack ?? '') : event.message ?? 'failed to load ' + (event.target?.src ?? event.target?.href)), true);
  addEventListener('unhandledrejection', (event) => keep(event, () => 'unhandled rejection: ' + (event.reason?.stack ?? event.reason)));
  const consoleError = console.error;
  console.error = (...args) => { errors.push(args.join(' ')); consoleError.apply(console, args); };
})();`;

// What every engine's page has; the engines supply the primitives (#evaluate and the rest).
class Page {
  engine;
  viewport;

  constructor(engine, viewport) {
    this.engine = engine;
    this.viewport = viewport;
  }

  screen() {
    return this.evaluate(kScreen);
  }

  // Waits until the terminal shows `expected` (the whole text), or up to `timeout` ms; then
  // returns what it shows, for the test to compare.
  async waitForScreen(expected, timeout = 20000) {
    await this.waitFor(`${kScreen} === ${JSON.stringify(expected)}`, undefined, timeout).catch(() => {});
    return this.screen();
  }

  // Unlike waitForLastLine('Tarvex>'), this cannot be met by the prompt that was there before
  // the keys just typed were drawn.
  async waitForScreenEnd(text, timeout = 20000) {
    try {
      await this.waitFor(`${kScreen}.endsWith(${JSON.stringify(text)})`, undefined, timeout);
    } catch {
      const shown = await this.screen().catch((error) => `(${error.message})`);
      throw new Error(`the screen does not end with ${JSON.stringify(text)} after ${timeout} ms; the screen:\n${shown}`);
    }
  }

  async waitForLastLine(line, timeout = 20000) {
    try {
      await this.waitFor(`${kScreen}.split('\\n').at(-1) === ${JSON.stringify(line)}`, undefined, timeout);
    } catch {
      const shown = await this.screen().catch((error) => `(${error.message})`);
      throw new Error(`the last line is not ${JSON.stringify(line)} after ${timeout} ms; the screen:\n${shown}`);
    }
  }

  // Polls in the page every 50 ms.
  async waitFor(condition, arg, timeout = 20000) {
    const end = Date.now() + timeout;
    for (;;) {
      if (await this.evaluate(condition, arg).catch(() => false)) return;
      if (Date.now() > end) throw new Error(`timed out after ${timeout} ms waiting for ${String(condition).slice(0, 200)}`);
      await new Promise((done) => setTimeout(done, 50));
    }
  }

  async type(text) {
    const lines = text.split('\n');
    for (let i = 0; i < lines.length; ++i) {
      if (lines[i] !== '') await this.typeKeys(lines[i]);
      if (i < lines.length - 1) await this.press('Enter');
    }
  }

  text(selector) {
    return this.evaluate((selector) => document.querySelector(selector)?.textContent ?? null, selector);
  }

  texts(selector) {
    return this.evaluate((selector) => [...document.querySelectorAll(selector)].map((element) => element.textContent), selector);
  }

  isVisible(selector) {
    return this.evaluate((selector) => {
      const element = document.querySelector(selector);
      return element !== null && element.getClientRects().length > 0 && getComputedStyle(element).visibility !== 'hidden';
    }, selector);
  }

  // The files stay on the disk until the process ends: the page may read them later.
  async setInputFiles(selector, files) {
    const paths = files.map((file) => {
      if (typeof file === 'string') return file;
      const folder = mkdtempSync(join(testFilesFolder(), 'file-'));
      const path = join(folder, file.name);
      writeFileSync(path, file.content);
      return path;
    });
    await this.chooseFiles(selector, paths);
  }

  async reload({ prompt = true } = {}) {
    await this.reloadPage();
    if (prompt) await this.waitForLastLine('Tarvex>');
  }

  async goto(url, { prompt = true } = {}) {
    await this.gotoPage(url);
    if (prompt) await this.waitForLastLine('Tarvex>');
  }

  async saveScreenshot(name) {
    mkdirSync(kScreenshots, { recursive: true });
    const path = join(kScreenshots, `${name}.png`);
    writeFileSync(path, await this.screenshot());
    return path;
  }

  cdp() {
    throw new Error(`${this.engine} has no DevTools protocol`);
  }
}

// Chromium and Firefox through puppeteer.
async function startPuppeteer(engine, profile) {
  const browser = await puppeteer.launch(
    engine === 'chromium'
      ? {
          executablePath: kChromium,
          headless: true,
          userDataDir: profile,
          args: [
            '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
            '--disable-component-update', '--disable-sync',
            ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),  // root may not use the sandbox
          ],
          defaultViewport: null,
        }
      : {
          browser: 'firefox',
          executablePath: kFirefox,
          headless: true,
          userDataDir: profile,
          defaultViewport: null,
          extraPrefsFirefox: {
            // The page's clipboard, without a prompt; never a download dialog.
            'dom.events.testing.asyncClipboard': true,
            'browser.download.folderList': 2,
            'browser.download.dir': profile,
          },
        },
  );
  let first = true;
  return {
    browser,
    async newPage(firstPage, viewport) {
      let page = null;
      if (firstPage && first) page = (await browser.pages())[0] ?? null;
      first = false;
      page ??= await browser.newPage({ type: 'window' });
      // Every page has the focus, as the one window on a screen does (the clipboard wants it).
      if (engine === 'chromium') {
        await (await page.createCDPSession()).send('Emulation.setFocusEmulationEnabled', { enabled: true });
      }
      const wrapped = new PuppeteerPage(engine, page);
      await wrapped.setViewport(viewport);
      return wrapped;
    },
    close: () => browser.close(),
  };
}

const kPuppeteerKeys = { Control: 'Control', Shift: 'Shift', Alt: 'Alt', Meta: 'Meta' };

class PuppeteerPage extends Page {
  #page;
  #errors = [];

  constructor(engine, page) {
    super(engine, null);
    this.#page = page;
    page.on('pageerror', (error) => this.#errors.push(String(error?.stack ?? error?.message ?? error)));
    page.on('console', (message) => {
      if (message.type() === 'error') this.#errors.push(message.text());
    });
  }

  get puppeteer() {
    return this.#page;
  }

  evaluate(fn, ...args) {
    return this.#page.evaluate(fn, ...args);
  }

  async typeKeys(text) {
    await this.#page.keyboard.type(text);
  }

  async press(key) {
    const parts = key.split('+');
    let main = parts.pop();
    // Ctrl-A is the key a with Control, as a keyboard sends it (the name A would be a capital).
    if (/^[a-z]$/i.test(main) && !parts.includes('Shift')) main = `Key${main.toUpperCase()}`;
    for (const modifier of parts) await this.#page.keyboard.down(kPuppeteerKeys[modifier] ?? modifier);
    await this.#page.keyboard.press(main);
    for (const modifier of parts.reverse()) await this.#page.keyboard.up(kPuppeteerKeys[modifier] ?? modifier);
  }

  async click(selector) {
    await this.#page.click(selector);
  }

  async chooseFiles(selector, paths) {
    const input = await this.#page.$(selector);
    await input.uploadFile(...paths);
  }

  async reloadPage() {
    await this.#navigate(() => this.#page.reload({ waitUntil: 'load' }));
  }

  async gotoPage(url) {
    await this.#navigate(() => this.#page.goto(url, { waitUntil: 'load' }));
  }

  // Firefox driven under load now and then leaves a navigation unfinished for 30 s and fails the
  // next one (NS_ERROR_INTERCEPTION_FAILED), then works again: there a navigation is tried up to
  // twice more, and each retry is said in the test's log. Other engines fail at once.
  async #navigate(go) {
    for (let attempt = 1; ; ++attempt) {
      try {
        return await go();
      } catch (error) {
        if (this.engine !== 'firefox' || attempt === 3) throw error;
        console.log(`# ${this.engine}: a navigation did not finish (${String(error?.message ?? error).split('\n')[0]}); trying again`);
      }
    }
  }

  async setViewport(viewport) {
    this.viewport = viewport;
    await this.#page.setViewport(viewport);
  }

  async errors() {
    return [...this.#errors];
  }

  screenshot() {
    return this.#page.screenshot();
  }

  cdp() {
    if (this.engine !== 'chromium') return super.cdp();
    return this.#page.createCDPSession();
  }

  close() {
    return this.#page.close();
  }
}

// WebKitGTK: MiniBrowser through WebKitWebDriver, on a display of its own when there is none.
async function startWebKit(profile, viewport) {
  const stops = [];
  const stopAll = async () => {
    for (const stop of stops.reverse()) await stop();
  };
  try {
    const env = { ...process.env, XDG_CONFIG_HOME: join(profile, 'config'), XDG_DATA_HOME: join(profile, 'data'),
      XDG_CACHE_HOME: join(profile, 'cache') };
    // MiniBrowser's toolbar keeps its window at least 447 px wide: a smaller toolbar lets the
    // window take a phone's width.
    mkdirSync(join(profile, 'config/gtk-3.0'), { recursive: true });
    writeFileSync(join(profile, 'config/gtk-3.0/gtk.css'), '* { min-width: 0; min-height: 0; padding: 0; margin: 0; font-size: 1px; }\n');
    if (!env.DISPLAY) {
      const { display, stop } = await startXvfb();
      env.DISPLAY = display;
      stops.push(stop);
    }
    const port = await freePort();
    const driverProcess = spawn(kWebKitWebDriver, [`--port=${port}`, '--host=127.0.0.1'], { env, stdio: 'ignore' });
    stops.push(() => stopProcess(driverProcess));
    await waitForPort(port, driverProcess);
    const driver = await new Builder()
      .usingServer(`http://127.0.0.1:${port}`)
      .withCapabilities({
        browserName: 'MiniBrowser',
        'webkitgtk:browserOptions': { binary: kMiniBrowser, args: ['--automation'] },
      })
      .build();
    stops.push(() => driver.quit().catch(() => {}));
    let current = await driver.getWindowHandle();
    let first = true;
    return {
      driver,
      async newPage(firstPage, pageViewport) {
        if (!(firstPage && first)) {
          await driver.switchTo().newWindow('window');
          current = await driver.getWindowHandle();
        }
        first = false;
        const page = new WebKitPage(driver, current, (handle) => {
          if (handle === current) return null;
          current = handle;
          return driver.switchTo().window(handle);
        });
        await page.setViewport(pageViewport ?? viewport);
        return page;
      },
      close: stopAll,
    };
  } catch (error) {
    await stopAll();
    throw error;
  }
}

const kWebDriverKeys = {
  Enter: Key.ENTER, Backspace: Key.BACK_SPACE, Delete: Key.DELETE, Tab: Key.TAB, Escape: Key.ESCAPE,
  ArrowLeft: Key.ARROW_LEFT, ArrowRight: Key.ARROW_RIGHT, ArrowUp: Key.ARROW_UP, ArrowDown: Key.ARROW_DOWN,
  Home: Key.HOME, End: Key.END, PageUp: Key.PAGE_UP, PageDown: Key.PAGE_DOWN,
  Control: Key.CONTROL, Shift: Key.SHIFT, Alt: Key.ALT, Meta: Key.META,
};

class WebKitPage extends Page {
  #driver;
  #handle;
  #select;

  constructor(driver, handle, select) {
    super('webkit', null);
    this.#driver = driver;
    this.#handle = handle;
    this.#select = select;
  }

  // The driver commands one tab at a time: this page's, before each command.
  async #use() {
    await this.#select(this.#handle);
    return this.#driver;
  }

  async evaluate(fn, ...args) {
    const driver = await this.#use();
    const script = typeof fn === 'function' ? `return (${fn})(...arguments);` : `return (${fn});`;
    return driver.executeScript(script, ...args);
  }

  async typeKeys(text) {
    const driver = await this.#use();
    await driver.actions().sendKeys(text).perform();
  }

  async press(key) {
    const driver = await this.#use();
    const parts = key.split('+').map((part) => kWebDriverKeys[part] ?? part.toLowerCase());
    const main = parts.pop();
    let actions = driver.actions();
    for (const modifier of parts) actions = actions.keyDown(modifier);
    actions = actions.sendKeys(main);
    for (const modifier of parts.reverse()) actions = actions.keyUp(modifier);
    await actions.perform();
  }

  async click(selector) {
    const driver = await this.#use();
    const element = await driver.findElement({ css: selector });
    // As the other drivers do before a click: a control below the fold of a scrolling column
    // is brought into view, as a user scrolls to it.
    await driver.executeScript('arguments[0].scrollIntoView({ block: "center" })', element);
    await driver.actions().move({ origin: element }).click().perform();
  }

  async chooseFiles(selector, paths) {
    const driver = await this.#use();
    const input = await driver.findElement({ css: selector });
    await input.sendKeys(paths.join('\n'));
  }

  async reloadPage() {
    const driver = await this.#use();
    await driver.navigate().refresh();
  }

  async gotoPage(url) {
    const driver = await this.#use();
    await driver.get(url);
  }

  async setViewport(viewport) {
    this.viewport = viewport;
    const driver = await this.#use();
    await driver.manage().window().setRect(viewport);
  }

  async errors() {
    return (await this.evaluate('globalThis.tarvexErrors ?? []')) ?? [];
  }

  async screenshot() {
    const driver = await this.#use();
    return Buffer.from(await driver.takeScreenshot(), 'base64');
  }

  async close() {
    const driver = await this.#use();
    await driver.close();
  }
}

// The browser's own processes may still be writing to its profile for a moment after it ends.
function removeFolder(folder) {
  try {
    rmSync(folder, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
  } catch (error) {
    console.error(`could not remove ${folder}: ${error.message}`);
  }
}

async function startXvfb() {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'], {
    stdio: ['ignore', 'ignore', 'ignore', 'pipe'],
  });
  const display = await new Promise((done, fail) => {
    let text = '';
    xvfb.stdio[3].on('data', (data) => {
      text += data;
      if (text.includes('\n')) done(`:${text.trim()}`);
    });
    xvfb.once('error', fail);
    xvfb.once('exit', () => fail(new Error('Xvfb did not start (is the xvfb package installed?)')));
  });
  return { display, stop: () => stopProcess(xvfb) };
}

function stopProcess(child) {
  if (child.exitCode !== null || child.signalCode !== null) return Promise.resolve();
  return new Promise((done) => {
    child.once('exit', done);
    child.kill();
  });
}

function freePort() {
  return new Promise((done, fail) => {
    const server = createServer();
    server.once('error', fail);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => done(port));
    });
  });
}

async function waitForPort(port, child) {
  for (let i = 0; i < 200; ++i) {
    if (child.exitCode !== null) throw new Error(`${kWebKitWebDriver} ended (${child.exitCode})`);
    try {
      const response = await fetch(`http://127.0.0.1:${port}/status`);
      if (response.ok) return;
    } catch {}
    await new Promise((done) => setTimeout(done, 50));
  }
  throw new Error(`${kWebKitWebDriver} does not answer on port ${port}`);
}
