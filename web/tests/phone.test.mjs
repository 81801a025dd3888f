// The page on a phone, in Chromium's mobile emulation (390 × 844, touch): a session run with taps
// on the key bar for every key a phone's keyboard lacks, the keys and the keyboard that fit what
// the program reads, a word dictated as a replacement, no violation found by axe-core. On a
// desktop, in every engine, the bar is hidden and the text speaks of the keyboard's keys.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { after, before, describe, test } from 'node:test';
import { eachEngine, engines, openSite } from './browser.mjs';
import { deliver, kEnter, openPhone, typeOnScreen } from './on_screen_keyboard.mjs';

const kBanner = 'Brindlewick Tarvex v1.0\nFor a list of commands type "help"\n';
const kOhmsLaw = 'Leave one answer blank\nEnter Voltage:12\nEnter Current:20m\nResistance:600.000 \nPower:240.000m\n';
const kAxe = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// The key bar's keys that are shown: each one's name as a screen reader says it, and its size.
const kShownKeys = () =>
  [...document.querySelectorAll('.key-bar button')].filter((button) => button.getClientRects().length > 0).map((button) => {
    const { width, height } = button.getBoundingClientRect();
    return { name: button.getAttribute('aria-label') ?? button.textContent, width, height };
  });

// The terminal's text field with `|` at its caret, whether it has the focus, and its inputmode.
const kField = () => {
  const textarea = document.querySelector('#terminal textarea');
  return {
    field: `${textarea.value.slice(0, textarea.selectionStart)}|${textarea.value.slice(textarea.selectionEnd)}`,
    focused: document.activeElement === textarea,
    inputMode: textarea.getAttribute('inputmode'),
  };
};

describe('on a phone [chromium]', { skip: !engines.includes('chromium') && 'not testing Chromium' }, () => {
  let browser;
  let page;
  let cdp;
  before(async () => ({ browser, page, cdp } = await openPhone()));
  after(() => browser?.close());

  // A finger's tap on a key of the bar, once the page has had the click it makes (which the
  // browser may send after the touch has ended, when the next key could overtake it).
  const tap = async (key) => {
    const before = await page.evaluate(() => {
      if (globalThis.tapsSeen === undefined) {
        globalThis.tapsSeen = 0;
        document.querySelector('.key-bar').addEventListener('click', () => ++globalThis.tapsSeen);
      }
      return globalThis.tapsSeen;
    });
    await page.puppeteer.tap(`.key-bar button[data-key="${key}"]`);
    await page.waitFor((before) => globalThis.tapsSeen > before, before, 5000);
  };
  const keyNames = async () => (await page.evaluate(kShownKeys)).map(({ name }) => name);

  test('the key bar: the keys a phone lacks, each at least 44 × 44 px, named, and the text above says so', async () => {
    const keys = await page.evaluate(kShownKeys);
    assert.deepEqual(keys.map(({ name }) => name), ['Tab', 'Up', 'Down', 'Left', 'Right', 'Esc', 'Ctrl-C']);
    for (const { name, width, height } of keys) assert.ok(width >= 44 && height >= 44, `${name}: ${width} × ${height}`);
    // Below the terminal's screen, inside its panel.
    const places = await page.evaluate(() => {
      const box = (selector) => document.querySelector(selector).getBoundingClientRect();
      return { screen: box('#terminal .xterm-screen').bottom, bar: box('.key-bar').top, panel: box('#terminal').bottom,
        barBottom: box('.key-bar').bottom };
    });
    assert.ok(places.screen <= places.bar && places.barBottom <= places.panel, JSON.stringify(places));
    const header = (await page.evaluate(() => document.querySelector('header p').innerText)).replace(/\s+/g, ' ');
    assert.match(header, /The keys below the terminal give what a touch keyboard lacks: Tab completes a word/);
    assert.doesNotMatch(header, /Esc then Tab/);
  });

  test('the ohmslaw session with taps for Tab, the prefix letter, Up and Ctrl-C', async () => {
    await page.reload();
    await typeOnScreen(cdp, 'ohm');
    await tap('Tab');
    await page.waitForLastLine('Tarvex>ohmslaw');
    assert.deepEqual(await page.evaluate(kField), { field: 'ohmslaw|', focused: true, inputMode: 'text' });
    await deliver(cdp, kEnter);
    await page.waitForLastLine('Enter Voltage:');
    // A quantity (the program says so as it reads it): a keyboard of digits, and the bar gives the
    // prefixes, the minus sign and Enter.
    assert.deepEqual(await keyNames(), ['Tab', 'Up', 'Down', 'Left', 'Right', 'Esc', 'Ctrl-C', 'Enter',
      'p', 'n', 'µ, typed u', 'm', 'k', 'M', 'G', 'minus']);
    assert.equal((await page.evaluate(kField)).inputMode, 'decimal');
    await typeOnScreen(cdp, '12');
    await tap('Enter');
    await page.waitForLastLine('Enter Current:');
    await typeOnScreen(cdp, '20');
    await tap('m');
    assert.deepEqual(await page.evaluate(kField), { field: '20m|', focused: true, inputMode: 'decimal' });
    await deliver(cdp, kEnter);
    await page.waitForLastLine('Tarvex>');
    assert.deepEqual(await keyNames(), ['Tab', 'Up', 'Down', 'Left', 'Right', 'Esc', 'Ctrl-C']);
    assert.equal((await page.evaluate(kField)).inputMode, 'text');

    // Up three times, Down, Up: the first line again; then Ctrl-C leaves its dialogue.
    for (const key of ['ArrowUp', 'ArrowUp', 'ArrowUp', 'ArrowDown', 'ArrowUp']) await tap(key);
    await page.waitForLastLine('Tarvex>ohmslaw');
    assert.deepEqual(await page.evaluate(kField), { field: 'ohmslaw|', focused: true, inputMode: 'text' });
    await tap('ArrowLeft');
    await tap('ArrowLeft');
    assert.equal((await page.evaluate(kField)).field, 'ohmsl|aw');
    await tap('ArrowRight');
    await deliver(cdp, kEnter);
    await page.waitForLastLine('Enter Voltage:');
    await typeOnScreen(cdp, '5');
    await tap('Control+C');
    const shows = `${kBanner}Tarvex>ohmslaw\n${kOhmsLaw}Tarvex>ohmslaw\nLeave one answer blank\nEnter Voltage:5^C\nTarvex>`;
    assert.equal(await page.waitForScreen(shows), shows);
    assert.deepEqual(await page.evaluate(kField), { field: '|', focused: true, inputMode: 'text' });
  });

  test('at a settings file\'s number the bar gives the minus sign that -1 needs', async () => {
    await page.reload();
    await page.setInputFiles('#files input[type=file]', [{ name: 'lm317.vrg', content: 'Vref=1.25\n' }]);
    await page.waitFor(() => document.querySelector('#files li button') !== null);
    await typeOnScreen(cdp, 'vreg');
    await deliver(cdp, kEnter);
    await page.waitForLastLine('Load settings for LM317(y for yes, n for no, f from a file, or x for exit):');
    await typeOnScreen(cdp, 'f');
    await deliver(cdp, kEnter);
    await page.waitForLastLine('Enter number  or  -1 to cancel: ');
    assert.deepEqual(await keyNames(), ['Tab', 'Up', 'Down', 'Left', 'Right', 'Esc', 'Ctrl-C', 'Enter', 'minus']);
    assert.equal((await page.evaluate(kField)).inputMode, 'numeric');
    await tap('-');
    await typeOnScreen(cdp, '1');
    await tap('Enter');
    await page.waitForScreenEnd('Enter number  or  -1 to cancel: -1\nFile  not found\nTarvex>');
  });

  test('at the LED\'s current in mA the bar gives no prefix letters; a tap on Picture shows it with the keyboard open', async () => {
    await page.reload();
    await typeOnScreen(cdp, 'led');
    await deliver(cdp, kEnter);
    for (const [prompt, answer] of [['Enter Voltage In:', '5'], ['Enter Forward Voltage Drop:', '2']]) {
      await page.waitForLastLine(prompt);
      await typeOnScreen(cdp, answer);
      await deliver(cdp, kEnter);
    }
    await page.waitForLastLine('Enter current in mA:');
    // A plain number: digits, the minus sign and Enter, and no prefix letter, which it would read as 0.
    assert.deepEqual(await keyNames(), ['Tab', 'Up', 'Down', 'Left', 'Right', 'Esc', 'Ctrl-C', 'Enter', 'minus']);
    assert.equal((await page.evaluate(kField)).inputMode, 'decimal');
    await typeOnScreen(cdp, '20');
    await deliver(cdp, kEnter);
    await page.waitForLastLine('Tarvex>');
    await page.waitFor(() => !document.getElementById('show-picture').hidden);
    await page.puppeteer.tap('#show-picture');
    await page.waitFor(() => {
      const box = document.getElementById('picture').getBoundingClientRect();
      return box.top >= 0 && box.top < visualViewport.height;
    }, undefined, 5000);
    assert.equal((await page.evaluate(kField)).focused, true);
  });

  test('a word dictated into the empty line, in pieces that each replace the one before, runs', async () => {
    await page.reload();
    // As iOS delivers dictation: the field's text replaced (insertReplacementText), piece by piece.
    await page.evaluate(() => {
      const textarea = document.querySelector('#terminal textarea');
      for (const heard of ['Hel', 'help']) {
        const init = { inputType: 'insertReplacementText', bubbles: true, cancelable: true };
        textarea.dispatchEvent(new InputEvent('beforeinput', init));
        textarea.setRangeText(heard, 0, textarea.value.length, 'end');
        textarea.dispatchEvent(new InputEvent('input', { ...init, cancelable: false }));
      }
    });
    await page.waitForLastLine('Tarvex>help');
    await deliver(cdp, kEnter);
    // help's list of commands, then the prompt again.
    const end = Date.now() + 20000;
    let screen = await page.screen();
    while (!/\nTarvex>$/.test(screen) && Date.now() < end) screen = await page.screen();
    assert.match(screen, /^[^]*\nTarvex>help\n[^]*\nohmslaw[^]*\nTarvex>$/);
    assert.doesNotMatch(screen, /Bad command/);
  });

  test('axe-core finds no violation, with the bar\'s keys for a quantity shown', async () => {
    await page.reload();
    await typeOnScreen(cdp, 'ohmslaw');
    await deliver(cdp, kEnter);
    await page.waitForLastLine('Enter Voltage:');
    await page.evaluate((source) => (0, eval)(source), kAxe);
    const violations = await page.evaluate(async () => {
      const { violations } = await globalThis.axe.run(document);
      return violations.map(({ id, nodes }) => `${id}: ${nodes.map((node) => node.target.join(' ')).join(', ')}`);
    });
    assert.deepEqual(violations, []);
  });
});

eachEngine((engine) => {
  let browser;
  let page;
  before(async () => ({ browser, page } = await openSite(engine)));
  after(() => browser?.close());

  test('on a desktop the key bar is hidden, and the text speaks of Tab and of Esc then Tab', async () => {
    assert.equal(await page.isVisible('.key-bar'), false);
    const header = (await page.evaluate(() => document.querySelector('header p').innerText)).replace(/\s+/g, ' ');
    assert.match(header, /Tab completes a word; Esc then Tab leaves the terminal\./);
    assert.doesNotMatch(header, /keys below the terminal/);
  });
});
