// The page as a phone, a keyboard alone and a screen reader use it, in Chromium: each way an
// on-screen keyboard delivers text, the way out of the terminal, what the screen reader is told.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { openBrowser, openPage, screen, type, waitForLastLine } from './browser.mjs';

const kBanner = 'Brindlewick Tarvex v1.0\nFor a list of commands type "help"\n';
const kOhmsLaw = 'Tarvex>ohmslaw\nLeave one answer blank\nEnter Voltage:12\nEnter Current:20m\nResistance:600.000 \n' +
  'Power:240.000m\nTarvex>';

// Chromium's DevTools protocol: the driver's raw calls, kept to these helpers.
async function devTools(page) {
  return page.context().newCDPSession(page);
}

// A phone of 390 by 844 pixels, with touch.
async function emulatePhone(cdp) {
  await cdp.send('Emulation.setDeviceMetricsOverride', { width: 390, height: 844, deviceScaleFactor: 3, mobile: true });
  await cdp.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
}

const key = (type, keyCode, key, more = {}) =>
  ['Input.dispatchKeyEvent', { type, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode, key, ...more }];
const kEnter = [key('keyDown', 13, 'Enter', { code: 'Enter', text: '\r' }), key('keyUp', 13, 'Enter', { code: 'Enter' })];
// A key of an on-screen keyboard: keydown 229, the text inserted, keyup 229.
const onScreenKey = (char, keyName = 'Unidentified') =>
  [key('keyDown', 229, keyName), ['Input.insertText', { text: char }], key('keyUp', 229, keyName)];

// Each way an on-screen keyboard delivers a line: the protocol's commands for it.
const kDeliveries = {
  'key by key, keydown 229': (line) => [...[...line].flatMap((char) => onScreenKey(char)), ...kEnter],
  'key by key, keydown 229 with the key': (line) => [...[...line].flatMap((char) => onScreenKey(char, char)), ...kEnter],
  composed: (line) => [
    ...[...line].flatMap((_, i) => [
      key('keyDown', 229, 'Unidentified'),
      ['Input.imeSetComposition', { text: line.slice(0, i + 1), selectionStart: i + 1, selectionEnd: i + 1 }],
      key('keyUp', 229, 'Unidentified'),
    ]),
    ['Input.insertText', { text: line }],
    ...kEnter,
  ],
  'inserted at once, then Enter': (line) => [['Input.insertText', { text: line }], ...kEnter],
  'inserted with its line end': (line) => [['Input.insertText', { text: `${line}\n` }]],
};

// Sends the commands one after the other, each once the page has taken the one before; or, for
// `pipelined`, all at once, as a fast typist's keyboard does.
async function deliver(cdp, commands, pipelined = false) {
  if (pipelined) {
    await Promise.all(commands.map(([method, params]) => cdp.send(method, params)));
    return;
  }
  for (const [method, params] of commands) await cdp.send(method, params);
}

async function waitForScreen(page, expected) {
  await page.waitForFunction((text) => {
    const buffer = globalThis.tarvex.terminal.buffer.active;
    const lines = [];
    for (let i = 0; i < buffer.length; ++i) {
      const line = buffer.getLine(i);
      const row = line.translateToString(true);
      if (line.isWrapped) lines[lines.length - 1] += row;
      else lines.push(row);
    }
    return lines.join('\n').replace(/\n+$/, '') === text;
  }, expected, { timeout: 10000, polling: 50 }).catch(() => {});
  return screen(page);
}

describe('a phone\'s on-screen keyboard', () => {
  let browser;
  let page;
  let cdp;
  before(async () => {
    browser = await openBrowser({ viewport: { width: 390, height: 844 } });
    page = browser.context.pages()[0] ?? (await browser.context.newPage());
    cdp = await devTools(page);
    await emulatePhone(cdp);
    page = await openPage(browser);
  });
  after(() => browser?.close());

  const cases = [...Object.entries(kDeliveries).map(([name, lineCommands]) => [name, lineCommands, false]),
    ['key by key, pipelined', kDeliveries['key by key, keydown 229'], true]];
  for (const [name, lineCommands, pipelined] of cases) {
    test(`${name}: types each line once and runs it`, async () => {
      await page.reload();
      await waitForLastLine(page, 'Tarvex>');
      assert.equal(await page.evaluate(() => navigator.maxTouchPoints > 0 && innerWidth), 390);
      for (const line of ['ohmslaw', '12', '20m']) await deliver(cdp, lineCommands(line), pipelined);
      assert.equal(await waitForScreen(page, kBanner + kOhmsLaw), kBanner + kOhmsLaw);
    });
  }

  test('text dictated after keys that insert nothing is taken', async () => {
    await page.reload();
    await waitForLastLine(page, 'Tarvex>');
    await deliver(cdp, [key('rawKeyDown', 16, 'Shift'), key('keyUp', 16, 'Shift'), key('rawKeyDown', 37, 'ArrowLeft'),
      key('keyUp', 37, 'ArrowLeft'), ['Input.insertText', { text: 'ohmslaw' }], ...kEnter]);
    await waitForLastLine(page, 'Enter Voltage:');
    await page.keyboard.press('Control+C');
    await deliver(cdp, [['Input.insertText', { text: 'ohmslaw\n12\n20m\n' }]]);
    const shows = `${kBanner}Tarvex>ohmslaw\nLeave one answer blank\nEnter Voltage:^C\n${kOhmsLaw}`;
    assert.equal(await waitForScreen(page, shows), shows);
  });
});

describe('the keyboard alone, and a screen reader', () => {
  let browser;
  let page;
  before(async () => {
    browser = await openBrowser();
    page = await openPage(browser);
  });
  after(() => browser?.close());

  // What the live regions of the page are given from now on.
  const listen = () =>
    page.evaluate(() => {
      globalThis.announced = [];
      const observer = new MutationObserver((records) => {
        for (const record of records) {
          for (const node of record.addedNodes) globalThis.announced.push(node.textContent);
        }
      });
      for (const region of document.querySelectorAll('[aria-live], [role=log], [role=status]')) {
        observer.observe(region, { childList: true, subtree: true, characterData: true });
      }
    });
  const announced = () => page.evaluate(() => globalThis.announced.join(''));

  test('typing is not announced again, the program\'s output is, each line of it', async () => {
    await page.reload();
    await waitForLastLine(page, 'Tarvex>');
    await listen();
    await type(page, 'ohmslaw');
    await waitForLastLine(page, 'Tarvex>ohmslaw');
    assert.equal(await announced(), '');
    await type(page, '\n12\n20m\n');
    await waitForLastLine(page, 'Tarvex>');
    assert.equal(await announced(), 'Leave one answer blankEnter Voltage:Enter Current:Resistance:600.000 Power:240.000mTarvex>');

    const logLines = () => page.evaluate(() => [...document.querySelectorAll('[role=log] p')].map((p) => p.textContent));
    const before = (await logLines()).length;
    await listen();
    await type(page, 'help\n');
    await page.waitForFunction(() => globalThis.announced.at(-1) === 'Tarvex>');
    // The lines of help, each one of its own (the empty ones left out).
    const shown = (await screen(page)).split('Tarvex>help\n')[1].split('\n').filter((line) => line.trim() !== '');
    assert.ok(shown.length > 20);
    assert.deepEqual((await logLines()).slice(before), shown);
    assert.doesNotMatch(await announced(), /Too much output/);
  });

  test('the terminal is named, and says how to leave it', async () => {
    const field = page.getByRole('textbox', { name: 'Tarvex terminal' });
    assert.equal(await field.count(), 1);
    const description = await field.evaluate((textarea) =>
      document.getElementById(textarea.getAttribute('aria-describedby')).textContent.replace(/\s+/g, ' '));
    assert.equal(description, 'Esc then Tab moves on from the terminal to the next control, Shift+Tab back.');
    assert.equal(await page.getByRole('region', { name: 'Tarvex terminal' }).count(), 1);
  });

  test('Tab completes; Escape, then Tab, moves on; Shift+Tab moves back; the skip link goes to the files', async () => {
    await page.reload();
    await waitForLastLine(page, 'Tarvex>');
    const focused = () => page.evaluate(() => {
      const element = document.activeElement;
      return element.closest('#terminal') ? 'terminal' : element.closest('#files') ? 'files' : element.outerHTML;
    });
    assert.equal(await focused(), 'terminal');
    await type(page, 'oh');
    await page.keyboard.press('Tab');
    assert.equal(await focused(), 'terminal');
    await page.keyboard.press('Escape');
    await page.keyboard.press('Tab');
    assert.equal(await focused(), 'files');
    await page.keyboard.press('Shift+Tab');
    assert.equal(await focused(), 'terminal');
    await page.keyboard.press('Escape');
    await page.keyboard.press('End');
    await page.keyboard.press('Tab');  // not right after Escape: completes, here nothing
    assert.equal(await focused(), 'terminal');
    await page.keyboard.press('Shift+Tab');
    assert.notEqual(await focused(), 'terminal');
    assert.equal(await waitForScreen(page, `${kBanner}Tarvex>ohmslaw`), `${kBanner}Tarvex>ohmslaw`);

    await page.getByRole('link', { name: 'Skip to the settings files' }).focus();
    await page.keyboard.press('Enter');
    assert.equal(await focused(), 'files');
  });
});

test('a line drawn by its changes: at the right margin, with wide characters, and from its start', async () => {
  const browser = await openBrowser();
  try {
    const page = await openPage(browser);
    const columns = await page.evaluate(() => globalThis.tarvex.terminal.cols);
    const fill = 'a'.repeat(columns - 'Tarvex>'.length);  // the prompt and this fill the row
    await type(page, fill);
    await page.keyboard.press('Backspace');
    await type(page, 'b中');  // too wide for the row's last column: it goes to the next row
    await page.keyboard.press('Backspace');
    await type(page, '中中');
    await page.keyboard.press('Home');
    await type(page, 'x');
    await page.keyboard.press('End');
    await page.keyboard.press('Backspace');
    const line = `Tarvex>x${fill.slice(0, -1)}b中`;
    assert.equal(await waitForScreen(page, kBanner + line), kBanner + line);
    await page.keyboard.press('Enter');
    assert.equal(await waitForScreen(page, `${kBanner}${line}\nBad command\nTarvex>`), `${kBanner}${line}\nBad command\nTarvex>`);
  } finally {
    await browser.close();
  }
});

test('the terminal\'s text field holds the line, with the caret at the cursor, after the keys it takes', async () => {
  const browser = await openBrowser();
  try {
    const page = await openPage(browser);
    const field = () => page.evaluate(() => {
      const textarea = document.querySelector('#terminal textarea');
      return `${textarea.value.slice(0, textarea.selectionStart)}|${textarea.value.slice(textarea.selectionEnd)}`;
    });
    await type(page, 'oh');
    await page.keyboard.press('Tab');
    assert.equal(await field(), 'ohmslaw|');
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('Backspace');
    assert.equal(await field(), 'ohmsl|w');
    await type(page, 'a');
    assert.equal(await field(), 'ohmsla|w');
    await page.keyboard.press('Enter');
    await waitForLastLine(page, 'Enter Voltage:');
    assert.equal(await field(), '|');
    await page.keyboard.press('ArrowUp');
    assert.equal(await field(), 'ohmslaw|');
  } finally {
    await browser.close();
  }
});
