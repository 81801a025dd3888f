// The terminal's line editing, with real key events: what the screen shows after each sequence
// of keys, in a fresh session each time.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { eachEngine, openSite } from './browser.mjs';

const kBanner = 'Brindlewick Tarvex v1.0\nFor a list of commands type "help"\n';
const kEnded = 'The session ended. Press Enter to start a new one.';
const kOhmsLaw = 'Leave one answer blank\nEnter Voltage:12\nEnter Current:20m\nResistance:600.000 \nPower:240.000m\n';

// Names of keys to press; any other step is text to type.
const kKeys = new Set([
  'Enter', 'Backspace', 'Delete', 'ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'Home', 'End', 'Tab',
  'Control+A', 'Control+E', 'Control+K', 'Control+U', 'Control+W', 'Control+C', 'Control+D',
]);

async function press(page, steps) {
  for (const step of steps) {
    if (kKeys.has(step)) await page.press(step);
    else await page.type(step);
  }
}

const repeat = (step, count) => Array(count).fill(step);

const kCases = [
  {
    name: 'left, right, Home, End, Backspace and Delete edit the line',
    keys: ['ohmlaw', ...repeat('ArrowLeft', 3), 's', 'Home', 'x', 'Home', 'Delete', 'End', 'Backspace', 'w',
      'ArrowLeft', 'ArrowRight', 'Enter', '12\n20m\n'],
    shows: `Tarvex>ohmslaw\n${kOhmsLaw}Tarvex>`,
  },
  {
    name: 'the Emacs keys Ctrl-A, Ctrl-E, Ctrl-K, Ctrl-U and Ctrl-W edit the line',
    keys: ['mslaw', 'Control+A', 'oh', 'Control+E', ' extra words', 'Control+W', 'Control+W', 'Enter',
      'junk', 'Control+U', '12\n', '20m', 'Home', 'Control+K', '20m\n'],
    shows: `Tarvex>ohmslaw \n${kOhmsLaw}Tarvex>`,
  },
  {
    name: 'Up and Down recall the lines typed before, and Down comes back to the line being typed',
    keys: ['ohmslaw\n12\n20m\n', ...repeat('ArrowUp', 3), 'ArrowDown', 'ArrowUp', 'Enter',
      'abc', 'ArrowUp', 'ArrowDown', ...repeat('Backspace', 3), '12\n', 'ArrowUp', 'Enter'],
    shows: `Tarvex>ohmslaw\n${kOhmsLaw}Tarvex>ohmslaw\nLeave one answer blank\nEnter Voltage:12\n` +
      'Enter Current:12\nResistance:1.000 \nPower:144.000 \nTarvex>',
  },
  {
    name: 'Tab completes a command word, and lists the words when they go on differently',
    keys: ['oh', 'Tab', 'Enter', '1', 'Tab', '2\n20m\n', 'p', 'Tab', 'r', 'Tab', 'Enter', '1k\n1k\n\n'],
    shows: `Tarvex>ohmslaw\n${kOhmsLaw}Tarvex>p\npcap  presistor\nTarvex>presistor\n` +
      'Enter a blank value when done\nValue#1:1k\nValue#2:1k\nValue#3:\nResult:500.000 \nTarvex>',
  },
  {
    name: 'Ctrl-C abandons the command under way and the line being typed',
    keys: ['ohmslaw\n12\n20', 'Control+C', 'ohm', 'Control+C', 'ohmslaw\n12\n20m\n'],
    shows: 'Tarvex>ohmslaw\nLeave one answer blank\nEnter Voltage:12\nEnter Current:20^C\nTarvex>ohm^C\n' +
      `Tarvex>ohmslaw\n${kOhmsLaw}Tarvex>`,
  },
  {
    name: 'Ctrl-D on an empty line answers blank inside a command, deletes a character on a line',
    keys: ['ohmslaw\n', 'Control+D', '2x', 'ArrowLeft', 'Control+D', 'Enter', '5\n'],
    shows: 'Tarvex>ohmslaw\nLeave one answer blank\nEnter Voltage:\nEnter Current:2\nEnter Resistance:5\n' +
      'Voltage:10.000 \nPower:20.000 \nTarvex>',
  },
];

// WebKitWebDriver gives the page no clipboard to read.
const kNoClipboard = { webkit: 'WebKitWebDriver cannot give the page the clipboard' };

eachEngine((engine) => {
  let browser;
  let page;
  before(async () => ({ browser, page } = await openSite(engine, { clipboard: true })));
  after(() => browser?.close());

  for (const { name, keys, shows } of kCases) {
    test(name, async () => {
      await page.reload();
      await press(page, keys);
      assert.equal(await page.waitForScreen(kBanner + shows), kBanner + shows);
    });
  }

  test('a line longer than the terminal is wide wraps, and edits in its middle show in place', async () => {
    await page.reload();
    const columns = await page.evaluate(() => globalThis.tarvex.terminal.cols);
    const half = 'a'.repeat(columns);
    await page.type(half + half);
    await press(page, [...repeat('ArrowLeft', columns), 'b', 'ArrowLeft', 'Backspace', 'c']);
    const line = `${half.slice(1)}cb${half}`;
    assert.equal(await page.waitForScreen(`${kBanner}Tarvex>${line}`), `${kBanner}Tarvex>${line}`);
    await page.press('Enter');
    const shows = `${kBanner}Tarvex>${line}\nBad command\nTarvex>`;
    assert.equal(await page.waitForScreen(shows), shows);
  });

  test('pasted lines run one after the other, as typed ones do', { skip: kNoClipboard[engine] }, async () => {
    await page.reload();
    // The browser's own paste (Ctrl-V), with the text on the clipboard.
    await page.evaluate(() => navigator.clipboard.writeText('ohmslaw\n12\n20m\nfuse\n12\n2\n'));
    await page.press('Control+V');
    const shows = `${kBanner}Tarvex>ohmslaw\n${kOhmsLaw}Tarvex>fuse\nEnter Voltage:12\nEnter Amps:2\n` +
      'Fuse Rating: 3.0A\nTarvex>';
    assert.equal(await page.waitForScreen(shows), shows);
  });

  // The clipboard the page has: the browser's; none (an address that is not secure), where the
  // browser's own copy is left to do it; or one that refuses, which is said.
  const kClipboards = [
    { clipboard: 'working', copied: 'For a list of commands type "help"', said: '', skip: kNoClipboard[engine] },
    { clipboard: 'none', said: '' },
    { clipboard: 'refusing', said: 'The selection could not be copied: Write permission denied.' },
  ];
  for (const { clipboard, copied, said, skip } of kClipboards) {
    test(`Ctrl-C on a selection copies instead of interrupting, with a clipboard ${clipboard}`, { skip }, async () => {
      await page.reload();
      await page.evaluate((clipboard) => {
        const refusing = { writeText: () => Promise.reject(new DOMException('Write permission denied.', 'NotAllowedError')) };
        if (clipboard === 'working') return;
        Object.defineProperty(navigator, 'clipboard', { configurable: true, value: clipboard === 'none' ? undefined : refusing });
      }, clipboard);
      await page.type('ohmslaw\n12\n');
      await page.waitForLastLine('Enter Current:');
      await page.evaluate(() => globalThis.tarvex.terminal.selectLines(1, 1));
      await page.press('Control+C');
      await page.type('20m\n');
      const shows = `${kBanner}Tarvex>ohmslaw\n${kOhmsLaw}Tarvex>`;
      assert.equal(await page.waitForScreen(shows), shows);
      assert.equal(await page.text('#copy-status'), said);
      if (copied) assert.equal(await page.evaluate(() => navigator.clipboard.readText()), copied);
    });
  }

  test('after exit, or Ctrl-D at the command prompt, Enter starts a new session', async () => {
    await page.reload();
    await page.type('exit\n');
    await page.waitForLastLine(kEnded);
    await page.type('ignored\n');
    await page.waitForLastLine('Tarvex>');
    await page.press('Control+D');
    await page.waitForLastLine(kEnded);
    await page.press('Enter');
    await press(page, ['ArrowUp', 'Enter']);  // the lines typed before are still there
    const shows = `${kBanner}Tarvex>exit\n${kEnded}\n${kBanner}Tarvex>\n${kEnded}\n${kBanner}Tarvex>exit\n${kEnded}`;
    assert.equal(await page.waitForScreen(shows), shows);
  });

  test('the terminal fits a phone\'s width, and follows the window\'s size with the line being typed', async () => {
    const wide = page.viewport;
    await page.setViewport({ width: 360, height: 640 });
    await page.reload();
    await page.type('help\nohmsl');
    await page.waitForLastLine('Tarvex>ohmsl');
    const narrow = await page.evaluate(() => ({
      columns: globalThis.tarvex.terminal.cols,
      overflow: document.documentElement.scrollWidth - document.documentElement.clientWidth,  // a scroll bar is not overflow
    }));
    assert.equal(narrow.overflow, 0);
    assert.ok(narrow.columns >= 30 && narrow.columns < 45, `${narrow.columns} columns`);
    const shown = await page.screen();

    await page.setViewport(wide);
    await page.waitFor((columns) => globalThis.tarvex.terminal.cols > columns, narrow.columns);
    assert.equal(await page.waitForScreen(shown), shown);
    await page.type('aw\n12\n20m\n');
    const shows = `${shown}aw\n${kOhmsLaw}Tarvex>`;
    assert.equal(await page.waitForScreen(shows), shows);
  });
});
