// The page around the terminal: every control can be reached in a short window, the terminal has
// 80 columns in a window 1100 pixels wide, the session can be copied, the dimmed note can be read
// (in every engine); on a phone the prompt stays in view above the on-screen keyboard, and the page
// installs as an app with its own icons (Chromium, whose DevTools protocol can show these).

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { after, before, test } from 'node:test';
import { eachEngine, engines, openBrowser, openPage, openSite } from './browser.mjs';
import { emulatePhone, openPhone } from './on_screen_keyboard.mjs';

const kEnded = 'The session ended. Press Enter to start a new one.';
const kBanner = 'Brindlewick Tarvex v1.0\nFor a list of commands type "help"\n';
const kOhmsLaw = 'Tarvex>ohmslaw\nLeave one answer blank\nEnter Voltage:12\nEnter Current:20m\nResistance:600.000 \n' +
  'Power:240.000m\nTarvex>';
// WebKitWebDriver gives the page no clipboard to read.
const kNoClipboard = { webkit: 'WebKitWebDriver cannot give the page the clipboard' };
// axe-core, the accessibility checker, to run in the page.
const kAxe = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// Each control of the page that is shown, scrolled into view: what the browser finds at its
// middle, when that is not the control itself.
const kCovered = () => {
  const controls = [...document.querySelectorAll('a, button, .button, .xterm-screen')].filter(
    (element) => element.closest('[hidden]') === null);
  const covered = [];
  for (const control of controls) {
    (control.querySelector('input') ?? control).focus();
    // The skip link is shown when it has the focus; where the focus given by a script does not
    // count (headless Firefox and WebKit without the window's focus), it stays out of sight.
    if (control.matches('.skip') && !control.matches(':focus')) continue;
    control.scrollIntoView({ block: 'center', inline: 'center' });
    const box = control.getBoundingClientRect();
    const hit = document.elementFromPoint(box.x + box.width / 2, box.y + box.height / 2);
    if (!control.contains(hit)) covered.push(`${control.outerHTML.slice(0, 60)} by ${hit?.outerHTML.slice(0, 60)}`);
  }
  document.activeElement.blur();
  return covered;
};

// The contrast of two colours given as 0xRRGGBB, as the web's accessibility guidelines measure it.
function contrast(first, second) {
  const luminance = (rgb) => {
    const [r, g, b] = [16, 8, 0].map((shift) => {
      const value = ((rgb >> shift) & 0xff) / 255;
      return value <= 0.03928 ? value / 12.92 : ((value + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const [light, dark] = [luminance(first), luminance(second)].sort((a, b) => b - a);
  return (light + 0.05) / (dark + 0.05);
}

eachEngine((engine) => {
  let browser;
  let page;
  before(async () => ({ browser, page } = await openSite(engine, { clipboard: true })));
  after(() => browser?.close());

  for (const [width, height] of [[390, 508], [667, 375], [740, 360], [1100, 720]]) {
    test(`at ${width}×${height} nothing covers a control, and the terminal has 12 rows`, async () => {
      await page.setViewport({ width, height });
      await page.reload();
      // A settings file, for its buttons, and the offer of a new version.
      if (!(await page.evaluate(() => document.querySelector('#files li button') !== null))) {
        await page.setInputFiles('#files input[type=file]', [{ name: 'lm317.vrg', content: 'Vref=1.25\n' }]);
      }
      await page.waitFor(() => document.querySelector('#files li button') !== null);
      await page.evaluate(() => (document.getElementById('update').hidden = false));
      // A picture, which takes its place beside the terminal or below it.
      await page.type('rcode\n472A\n');
      await page.waitFor(() => !document.getElementById('picture').hidden);
      // The terminal's screen fitted to its new place.
      await page.waitFor(() => {
        const screen = document.querySelector('#terminal .xterm-screen').getBoundingClientRect();
        return screen.bottom <= document.getElementById('terminal').getBoundingClientRect().bottom;
      }, undefined, 5000).catch(() => {});

      assert.deepEqual(await page.evaluate(kCovered), []);
      const { rows, cols } = await page.evaluate(() => ({ rows: globalThis.tarvex.terminal.rows, cols: globalThis.tarvex.terminal.cols }));
      assert.ok(rows >= 12, `${rows} rows`);
      // Wide enough for the program's 80 columns, the picture and the files beside it.
      if (width >= 1100) assert.ok(cols >= 80, `${cols} columns`);
      // Nothing wider than the window.
      assert.equal(await page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth), 0);
      await page.evaluate(() => scrollTo(0, 0));
      console.log(`screenshot: ${await page.saveScreenshot(`window-${width}x${height}-${engine}`)}`);
    });
  }

  test('the control under the terminal copies the session\'s text, and says whether it did', async () => {
    await page.reload();
    await page.type('ohmslaw\n12\n20m\n');
    await page.waitForScreenEnd(kOhmsLaw);
    const copied = async () => {
      await page.evaluate(() => (document.getElementById('copy-status').textContent = 'waiting'));
      await page.click('#copy-session');
      // The click empties the status at once, and says what happened once the clipboard answers.
      await page.waitFor(() => !['waiting', ''].includes(document.getElementById('copy-status').textContent));
      return page.text('#copy-status');
    };
    if (!kNoClipboard[engine]) {
      assert.equal(await copied(), 'The session was copied.');
      // The lines as the program wrote them, without the blanks at their ends.
      assert.equal(await page.evaluate(() => navigator.clipboard.readText()), (kBanner + kOhmsLaw).replace(/ \n/g, '\n'));
    } else {
      console.log(`# ${engine}: the copy itself not checked: ${kNoClipboard[engine]}`);
    }
    await page.evaluate(() => {
      Object.defineProperty(navigator, 'clipboard', {
        configurable: true,
        value: { writeText: () => Promise.reject(new DOMException('Write permission denied.', 'NotAllowedError')) },
      });
    });
    assert.equal(await copied(), 'The session could not be copied: Write permission denied.');
  });

  test('axe-core finds no violation, with output on the screen and the update offered', async () => {
    await page.setViewport({ width: 1100, height: 720 });
    await page.reload();
    await page.type('help\nohmslaw\n');
    await page.waitForLastLine('Enter Voltage:');
    await page.evaluate(() => (document.getElementById('update').hidden = false));
    await page.evaluate((source) => (0, eval)(source), kAxe);
    const violations = await page.evaluate(async () => {
      const { violations } = await globalThis.axe.run(document);
      return violations.map(({ id, nodes }) => `${id}: ${nodes.map((node) => node.target.join(' ')).join(', ')}`);
    });
    assert.deepEqual(violations, []);
  });

  test('the text size is kept across visits, and a pull on the terminal never reloads the page', async () => {
    await page.reload();
    const size = () => page.evaluate(() => globalThis.tarvex.terminal.options.fontSize);
    const usual = await size();
    await page.click('#text-larger');
    await page.click('#text-larger');
    assert.equal(await size(), usual + 2);
    await page.reload();
    assert.equal(await size(), usual + 2);
    await page.click('#text-smaller');
    await page.click('#text-smaller');
    assert.equal(await size(), usual);
    assert.deepEqual(await page.evaluate(() => [document.documentElement, document.body, document.querySelector('.xterm-viewport')]
      .map((element) => getComputedStyle(element).overscrollBehaviorY)), ['none', 'none', 'contain']);
  });

  test('the note that the session ended has a contrast of at least 4.5:1', async () => {
    await page.reload();
    await page.type('exit\n');
    await page.waitForLastLine(kEnded);
    const cell = await page.evaluate((note) => {
      const buffer = globalThis.tarvex.terminal.buffer.active;
      for (let i = buffer.length - 1; i >= 0; --i) {
        const line = buffer.getLine(i);
        if (line.isWrapped) continue;
        // The note as written, though the terminal may have wrapped it onto more rows (a row that
        // goes on in the next is full, its blanks included).
        let text = '';
        let next = i;
        for (; buffer.getLine(next + 1)?.isWrapped; ++next) text += buffer.getLine(next).translateToString(false);
        text += buffer.getLine(next).translateToString(true);
        if (text !== note) continue;
        const cell = line.getCell(0);
        return { rgb: cell.isFgRGB() ? cell.getFgColor() : null, dim: cell.isDim() !== 0 };
      }
      return null;
    }, kEnded);
    assert.ok(cell, 'the note is not on the screen');
    assert.deepEqual({ ...cell, rgb: cell.rgb !== null }, { rgb: true, dim: false });
    // The terminal's, in the theme the system asks for.
    const background = parseInt((await page.evaluate(() => globalThis.tarvex.terminal.options.theme.background)).slice(1), 16);
    assert.ok(contrast(cell.rgb, background) >= 4.5, `contrast ${contrast(cell.rgb, background)}`);
  });
});

// Where the prompt's row and the key bar are, and whether both can be seen: the row inside the
// terminal's screen, and both in the part of the window that the on-screen keyboard leaves (the
// visual viewport).
const kPromptAndKeysSeen = () => {
  const terminal = globalThis.tarvex.terminal;
  const buffer = terminal.buffer.active;
  const screen = document.querySelector('#terminal .xterm-screen').getBoundingClientRect();
  const rowHeight = screen.height / terminal.rows;
  const row = buffer.baseY + buffer.cursorY - buffer.viewportY;
  const top = screen.top + row * rowHeight;
  const inView = (from, to) => from >= visualViewport.offsetTop - 0.5 &&
    to <= visualViewport.offsetTop + visualViewport.height + 0.5;
  const bar = document.querySelector('#terminal .key-bar').getBoundingClientRect();
  const seen = row >= 0 && row < terminal.rows && inView(top, top + rowHeight) && bar.height > 0 && inView(bar.top, bar.bottom);
  return { seen, top: Math.round(top), bottom: Math.round(top + rowHeight), bar: [Math.round(bar.top), Math.round(bar.bottom)],
    visible: Math.round(visualViewport.height) };
};

test('on a phone the prompt\'s row stays in view above the on-screen keyboard [chromium]', { skip: !engines.includes('chromium') && 'not testing Chromium' }, async () => {
  const { browser, page, cdp } = await openPhone();
  try {
    const phone = (height) => emulatePhone(cdp, height);
    assert.match(await page.evaluate(() => document.querySelector('meta[name=viewport]').content), /interactive-widget=resizes-content/);
    // A finger's target.
    const button = await page.evaluate(() => document.getElementById('copy-session').getBoundingClientRect().toJSON());
    assert.ok(button.width >= 44 && button.height >= 44, `the copy control is ${button.width}×${button.height}`);

    // Each keyboard as the browser tells the page of it: the window resized for it, as the meta
    // asks of Chrome on Android; the visual viewport alone shrunk, as iOS does.
    const keyboards = {
      'the window shrinks': () => phone(400),
      'the visual viewport shrinks': () => page.evaluate(() => {
        Object.defineProperty(visualViewport, 'height', { configurable: true, get: () => 400 });
        visualViewport.dispatchEvent(new Event('resize'));
      }),
    };
    for (const [name, openKeyboard] of Object.entries(keyboards)) {
      await phone(844);
      await page.reload();
      await page.type('help\n');  // the prompt at the bottom of the terminal
      await page.waitForScreenEnd('All commands have no parameters\nTarvex>');
      await openKeyboard();
      await page.waitFor(`(${kPromptAndKeysSeen})().seen`, undefined, 5000).catch(() => {});
      const shown = await page.evaluate(kPromptAndKeysSeen);
      assert.ok(shown.seen && shown.visible === 400, `${name}: ${JSON.stringify(shown)}`);
      // After every answer.
      for (const [line, prompt] of [['ohmslaw', 'Enter Voltage:'], ['12', 'Enter Current:'], ['20m', 'Tarvex>']]) {
        await page.type(`${line}\n`);
        await page.waitForLastLine(prompt);
        await page.waitFor(`(${kPromptAndKeysSeen})().seen`, undefined, 5000).catch(() => {});
        const shown = await page.evaluate(kPromptAndKeysSeen);
        assert.ok(shown.seen, `${name}, after ${line}: ${JSON.stringify(shown)}`);
      }
      console.log(`screenshot: ${await page.saveScreenshot(`phone-keyboard-${name.replaceAll(' ', '-')}`)}`);
    }
  } finally {
    await browser.close();
  }
});

test('on a phone, upright and sideways, nothing covers a control or cuts off a text, in either theme [chromium]', { skip: !engines.includes('chromium') && 'not testing Chromium' }, async () => {
  const { browser, page, cdp } = await openPhone();
  try {
    await page.setInputFiles('#files input[type=file]', [{ name: 'lm317.vrg', content: 'Vref=1.25\n' }]);
    await page.waitFor(() => document.querySelector('#files li button') !== null);
    for (const [[width, height], scheme] of [[[390, 508], 'dark'], [[740, 360], 'light'], [[667, 375], 'dark']]) {
      await cdp.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: 3, mobile: true });
      await cdp.send('Emulation.setEmulatedMedia', { features: [{ name: 'prefers-color-scheme', value: scheme }] });
      await page.reload();
      await page.evaluate(() => (document.getElementById('update').hidden = false));
      await page.type('vreg\ny\n12\n240\n5\n\n');
      await page.waitFor(() => !document.getElementById('picture').hidden);
      assert.deepEqual(await page.evaluate(kCovered), [], `${width}×${height}`);
      // No text cut off: nothing scrolls within its box, and nothing is wider than the window.
      const cut = await page.evaluate(() => [...document.querySelectorAll('#files, #picture, #console, main')]
        .filter((element) => element.scrollHeight > element.clientHeight + 1 || element.scrollWidth > element.clientWidth + 1)
        .map((element) => element.id || element.tagName));
      assert.deepEqual(cut, [], `${width}×${height}`);
      assert.equal(await page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth), 0);
      await page.evaluate(() => scrollTo(0, 0));
      console.log(`screenshot: ${await page.saveScreenshot(`phone-${width}x${height}-${scheme}`)}`);
    }
  } finally {
    await browser.close();
  }
});

test('axe-core finds no violation in the light theme, with a picture and its standard parts [chromium]', { skip: !engines.includes('chromium') && 'not testing Chromium' }, async () => {
  const browser = await openBrowser({ engine: 'chromium' });
  try {
    const page = await openPage(browser, { prompt: false });
    const cdp = await page.cdp();
    for (const scheme of ['light', 'dark']) {
      await cdp.send('Emulation.setEmulatedMedia', { features: [{ name: 'prefers-color-scheme', value: scheme }] });
      await page.reload();
      await page.type('ohmslaw\n12\n20m\n');
      await page.waitFor(() => document.querySelector('#picture .standard-parts table') !== null);
      await page.evaluate((source) => (0, eval)(source), kAxe);
      const violations = await page.evaluate(async () => {
        const { violations } = await globalThis.axe.run(document);
        return violations.map(({ id, nodes }) => `${id}: ${nodes.map((node) => node.target.join(' ')).join(', ')}`);
      });
      assert.deepEqual(violations, [], scheme);
      console.log(`screenshot: ${await page.saveScreenshot(`page-${scheme}-chromium`)}`);
    }
  } finally {
    await browser.close();
  }
});

test('the page can be installed, with its own icons [chromium]', { skip: !engines.includes('chromium') && 'not testing Chromium' }, async () => {
  const browser = await openBrowser({ engine: 'chromium' });
  try {
    const page = await openPage(browser);
    const cdp = await page.cdp();
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    const { errors, data } = await cdp.send('Page.getAppManifest');
    assert.deepEqual(errors, []);
    const manifest = JSON.parse(data);
    assert.equal(manifest.display, 'standalone');
    for (const { src, type } of manifest.icons) {
      const response = await fetch(new URL(src, browser.url));
      assert.equal(response.status, 200, src);
      assert.equal(response.headers.get('content-type'), type, src);
    }
    const touchIcon = await page.evaluate(() => document.querySelector('link[rel=apple-touch-icon]').href);
    assert.equal((await fetch(touchIcon)).status, 200);
  } finally {
    await browser.close();
  }
});
