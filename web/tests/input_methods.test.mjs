// The page as a phone, a keyboard alone and a screen reader use it: each way an on-screen
// keyboard delivers text (in Chromium, whose DevTools protocol can send them), the way out of the
// terminal, what the screen reader is told (in every engine).

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { eachEngine, engines, forEachEngine, openBrowser, openPage, openSite } from './browser.mjs';
import { deliver, kEnter, key, onScreenKey, openPhone } from './on_screen_keyboard.mjs';

const kBanner = 'Brindlewick Tarvex v1.0\nFor a list of commands type "help"\n';
const kOhmsLaw = 'Tarvex>ohmslaw\nLeave one answer blank\nEnter Voltage:12\nEnter Current:20m\nResistance:600.000 \n' +
  'Power:240.000m\nTarvex>';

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

// Firefox's and WebKit's drivers send neither keyCode 229 nor inserted text.
describe('a phone\'s on-screen keyboard [chromium]', { skip: !engines.includes('chromium') && 'not testing Chromium' }, () => {
  let browser;
  let page;
  let cdp;
  before(async () => ({ browser, page, cdp } = await openPhone()));
  after(() => browser?.close());

  const cases = [...Object.entries(kDeliveries).map(([name, lineCommands]) => [name, lineCommands, false]),
    ['key by key, pipelined', kDeliveries['key by key, keydown 229'], true]];
  for (const [name, lineCommands, pipelined] of cases) {
    test(`${name}: types each line once and runs it`, async () => {
      await page.reload();
      assert.equal(await page.evaluate(() => navigator.maxTouchPoints > 0 && innerWidth), 390);
      for (const line of ['ohmslaw', '12', '20m']) await deliver(cdp, lineCommands(line), pipelined);
      assert.equal(await page.waitForScreen(kBanner + kOhmsLaw), kBanner + kOhmsLaw);
    });
  }

  test('text dictated after keys that insert nothing is taken', async () => {
    await page.reload();
    await deliver(cdp, [key('rawKeyDown', 16, 'Shift'), key('keyUp', 16, 'Shift'), key('rawKeyDown', 37, 'ArrowLeft'),
      key('keyUp', 37, 'ArrowLeft'), ['Input.insertText', { text: 'ohmslaw' }], ...kEnter]);
    await page.waitForLastLine('Enter Voltage:');
    await page.press('Control+C');
    await deliver(cdp, [['Input.insertText', { text: 'ohmslaw\n12\n20m\n' }]]);
    const shows = `${kBanner}Tarvex>ohmslaw\nLeave one answer blank\nEnter Voltage:^C\n${kOhmsLaw}`;
    assert.equal(await page.waitForScreen(shows), shows);
  });
});

// The terminal's text once it matches `pattern` (or after 20 seconds).
async function screenMatching(page, pattern) {
  const end = Date.now() + 20000;
  let screen = await page.screen();
  while (!pattern.test(screen) && Date.now() < end) {
    await new Promise((done) => setTimeout(done, 50));
    screen = await page.screen();
  }
  assert.match(screen, pattern);
  return screen;
}

eachEngine((engine) => {
  let browser;
  let page;
  before(async () => ({ browser, page } = await openSite(engine)));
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
    await listen();
    await page.type('ohmslaw');
    await page.waitForLastLine('Tarvex>ohmslaw');
    assert.equal(await announced(), '');
    await page.type('\n12\n20m\n');
    await page.waitForLastLine('Tarvex>');
    // The answer's picture is said in a few words, not read out whole.
    assert.equal(await announced(), 'Leave one answer blankEnter Voltage:Enter Current:Resistance:600.000 Power:240.000m' +
      'Picture: Ohm\'s law.Tarvex>');

    const logLines = () => page.evaluate(() => [...document.querySelectorAll('[role=log] p')].map((p) => p.textContent));
    const before = (await logLines()).length;
    await listen();
    await page.type('help\n');
    await page.waitFor(() => globalThis.announced.at(-1) === 'Tarvex>');
    // The lines of help, each one of its own (the empty ones left out); the screen is drawn a
    // moment after the log is told.
    const screen = await screenMatching(page, /Tarvex>help\n[^]*\nTarvex>$/);
    const shown = screen.split('Tarvex>help\n')[1].split('\n').filter((line) => line.trim() !== '');
    assert.ok(shown.length > 20);
    assert.deepEqual((await logLines()).slice(before), shown);
    assert.doesNotMatch(await announced(), /Too much output/);
  });

  test('the terminal is named, and says how to leave it', async () => {
    const named = await page.evaluate(() => {
      const region = document.getElementById('terminal');
      const textarea = region.querySelector('textarea');
      return {
        region: `${region.getAttribute('role')} ${region.getAttribute('aria-label')}`,
        field: textarea.getAttribute('aria-label'),
        // What is shown of it: on a desktop, the keyboard's keys.
        description: document.getElementById(textarea.getAttribute('aria-describedby')).innerText.replace(/\s+/g, ' '),
      };
    });
    assert.deepEqual(named, { region: 'region Tarvex terminal', field: 'Tarvex terminal',
      description: 'Tab completes a word; Esc then Tab leaves the terminal.' });
  });

  test('Tab completes; Escape, then Tab, moves on; Shift+Tab moves back; the skip link goes to the files', async () => {
    await page.reload();
    const focused = () => page.evaluate(() => {
      const element = document.activeElement;
      if (element.id === 'copy-session') return 'copy';  // the control below the terminal
      return element.closest('#terminal') ? 'terminal' : element.closest('#files') ? 'files' : element.outerHTML;
    });
    assert.equal(await focused(), 'terminal');
    await page.type('oh');
    await page.press('Tab');
    assert.equal(await focused(), 'terminal');
    await page.press('Escape');
    await page.press('Tab');
    assert.equal(await focused(), 'copy');
    await page.press('Shift+Tab');
    assert.equal(await focused(), 'terminal');
    await page.press('Escape');
    await page.press('End');
    await page.press('Tab');  // not right after Escape: completes, here nothing
    assert.equal(await focused(), 'terminal');
    await page.press('Shift+Tab');
    assert.notEqual(await focused(), 'terminal');
    assert.equal(await page.waitForScreen(`${kBanner}Tarvex>ohmslaw`), `${kBanner}Tarvex>ohmslaw`);

    await page.evaluate(() => document.querySelector('a.skip').focus());
    assert.equal(await page.text('a.skip'), 'Skip to the settings files');
    await page.press('Enter');
    assert.equal(await focused(), 'files');
  });
});

forEachEngine('a line drawn by its changes: at the right margin, with wide characters, and from its start', async (engine) => {
  const browser = await openBrowser({ engine });
  try {
    const page = await openPage(browser);
    const columns = await page.evaluate(() => globalThis.tarvex.terminal.cols);
    const fill = 'a'.repeat(columns - 'Tarvex>'.length);  // the prompt and this fill the row
    await page.type(fill);
    await page.press('Backspace');
    await page.type('b中');  // too wide for the row's last column: it goes to the next row
    await page.press('Backspace');
    await page.type('中中');
    await page.press('Home');
    await page.type('x');
    await page.press('End');
    await page.press('Backspace');
    const line = `Tarvex>x${fill.slice(0, -1)}b中`;
    assert.equal(await page.waitForScreen(kBanner + line), kBanner + line);
    await page.press('Enter');
    assert.equal(await page.waitForScreen(`${kBanner}${line}\nBad command\nTarvex>`), `${kBanner}${line}\nBad command\nTarvex>`);
  } finally {
    await browser.close();
  }
});

forEachEngine('the terminal\'s text field holds the line, with the caret at the cursor, after the keys it takes', async (engine) => {
  const browser = await openBrowser({ engine });
  try {
    const page = await openPage(browser);
    const field = () => page.evaluate(() => {
      const textarea = document.querySelector('#terminal textarea');
      return `${textarea.value.slice(0, textarea.selectionStart)}|${textarea.value.slice(textarea.selectionEnd)}`;
    });
    await page.type('oh');
    await page.press('Tab');
    assert.equal(await field(), 'ohmslaw|');
    await page.press('ArrowLeft');
    await page.press('Backspace');
    assert.equal(await field(), 'ohmsl|w');
    await page.type('a');
    assert.equal(await field(), 'ohmsla|w');
    await page.press('Enter');
    await page.waitForLastLine('Enter Voltage:');
    assert.equal(await field(), '|');
    await page.press('ArrowUp');
    assert.equal(await field(), 'ohmslaw|');
  } finally {
    await browser.close();
  }
});

// Text inserted without a key, one character at a time, as dictation or an on-screen keyboard
// inserts it: Chromium's DevTools protocol inserts it as an input method does, Firefox's driver
// with the browser's editing command.
async function insertCharacters(page, text) {
  for (const char of text) await page.puppeteer.keyboard.sendCharacter(char);
}

forEachEngine('text inserted without keys is typed once, in every engine whose driver inserts it', async (engine) => {
  const browser = await openBrowser({ engine });
  try {
    const page = await openPage(browser);
    for (const line of ['ohmslaw', '12', '20m']) {
      await insertCharacters(page, line);
      await page.press('Enter');
    }
    assert.equal(await page.waitForScreen(kBanner + kOhmsLaw), kBanner + kOhmsLaw);
  } finally {
    await browser.close();
  }
}, { skip: { webkit: 'WebKitWebDriver inserts no text without a key' } });

// WebKitWebDriver gives the page no clipboard to read.
forEachEngine('a paste lands in the text field, never stopped, and its lines run from the cursor on', async (engine) => {
  const browser = await openBrowser({ engine });
  try {
    await browser.allowClipboard();
    const page = await openPage(browser);
    await page.evaluate(() => {
      globalThis.pastes = [];
      addEventListener('paste', (event) => setTimeout(() => globalThis.pastes.push(event.defaultPrevented)), true);
    });
    await page.type('ohmlaw');
    for (let i = 0; i < 3; ++i) await page.press('ArrowLeft');
    await page.evaluate(() => navigator.clipboard.writeText('s'));
    await page.press('Control+V');
    await page.press('End');
    await page.evaluate(() => navigator.clipboard.writeText('\n12\n20m\nfus'));
    await page.press('Control+V');
    assert.equal(await page.waitForScreen(`${kBanner}${kOhmsLaw}fus`), `${kBanner}${kOhmsLaw}fus`);
    assert.deepEqual(await page.evaluate(() => globalThis.pastes), [false, false]);
  } finally {
    await browser.close();
  }
}, { skip: { webkit: 'WebKitWebDriver cannot give the page the clipboard' } });
