// Lines that hold wide, combining and zero-width characters, edited with the arrows, Backspace
// and the history: the terminal's buffer shows the line as the line editor holds it, and the
// cursor is on the character that comes after it in the line, wherever xterm.js put the
// characters (a wide one that does not fit in a row's last cell goes to the next row).

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { eachEngine, openSite } from './browser.mjs';

const kBanner = 'Brindlewick Tarvex v1.0\nFor a list of commands type "help"\n';

// Steps: { insert } puts text in the terminal's text field as the browser's editing does (some
// of these characters have no key a driver can press); a string is a key.
const insert = (text) => ({ insert: text });
const repeat = (step, count) => Array(count).fill(step);

async function play(page, steps) {
  for (const step of steps) {
    if (typeof step === 'string') await page.press(step);
    else await page.evaluate((text) => document.execCommand('insertText', false, text), step.insert);
  }
}

// The line on the screen after the last prompt, the text of the cell under the cursor, and
// whether the cursor is on a row of the screen.
const kShown = () => {
  const terminal = globalThis.tarvex.terminal;
  const buffer = terminal.buffer.active;
  const lines = [];
  for (let i = 0; i < buffer.length; ++i) {
    const line = buffer.getLine(i);
    const text = line.translateToString(true);
    if (line.isWrapped) lines[lines.length - 1] += text;
    else lines.push(text);
  }
  while (lines.at(-1) === '') lines.pop();
  const row = buffer.getLine(buffer.baseY + buffer.cursorY);
  const under = buffer.cursorX < terminal.cols ? row.getCell(buffer.cursorX).getChars() : '';
  return { last: lines.at(-1), under, onScreen: buffer.cursorY >= 0 && buffer.cursorY < terminal.rows };
};

// What the terminal shows, once it has shown `expected` ({ last, under, onScreen }) for a while,
// or after 10 s. A redraw (after the terminal is fitted again, say) passes through other states.
async function shown(page, expected) {
  const condition = `JSON.stringify((${kShown})()) === ${JSON.stringify(JSON.stringify(expected))}`;
  const end = Date.now() + 10000;
  do {
    await page.waitFor(condition, undefined, Math.max(0, end - Date.now())).catch(() => {});
    await new Promise((done) => setTimeout(done, 100));
  } while (!(await page.evaluate(condition)) && Date.now() < end);
  return page.evaluate(`(${kShown})()`);
}

async function expectShown(page, expected) {
  assert.deepEqual(await shown(page, expected), expected);
}

// steps, then the line shown after the prompt and the character under the cursor.
const kCases = [
  {
    name: 'wide characters: Backspace and typing between them',
    steps: [insert('電阻測試'), ...repeat('ArrowLeft', 2), 'Backspace', insert('abc')],
    line: '電abc測試',
    under: '測',
  },
  {
    name: 'a combining accent: the character under it deleted and typed again',
    steps: [insert('cafe\u0301!'), ...repeat('ArrowLeft', 2), 'Backspace', insert('o'), 'ArrowRight'],
    line: 'cafo\u0301!',
    under: '!',
  },
  {
    name: 'zero-width space, joiner, no-break space, embedding and word joiner, with Home, Delete and End',
    steps: [insert('a\u200bb\u200dc\ufeffd\u202ae\u2060'), 'Home', 'Delete', 'End', ...repeat('ArrowLeft', 3), 'Backspace',
      insert('x')],
    line: '\u200bb\u200dc\ufeffx\u202ae\u2060',
    under: 'e\u2060',
  },
  {
    name: 'angle brackets and a vertical comma that are wide, a filler that is not there',
    steps: [insert('\u2329ab\u232a\ufe10\u1160z'), ...repeat('ArrowLeft', 4), 'Backspace', insert('\u3000'),
      'Home', 'ArrowRight'],
    line: '\u2329a\u3000\u232a\ufe10\u1160z',
    under: 'a',
  },
];

eachEngine((engine) => {
  let browser;
  let page;
  before(async () => ({ browser, page } = await openSite(engine)));
  after(() => browser?.close());

  for (const { name, steps, line, under } of kCases) {
    test(name, async () => {
      await page.reload();
      await play(page, steps);
      // xterm.js keeps no U+FEFF in its buffer: the line's other characters show.
      const onScreen = line.replaceAll('\ufeff', '');
      const expected = { last: `Tarvex>${onScreen}`, under, onScreen: true };
      await expectShown(page, expected);
      await page.press('Enter');
      const shows = `${kBanner}Tarvex>${onScreen}\nBad command\nTarvex>`;
      assert.equal(await page.waitForScreen(shows), shows);
    });
  }

  test('a line recalled from the history is edited in place', async () => {
    await page.reload();
    await play(page, [insert('電阻\u0301x\u200by'), 'Enter', 'ArrowUp', ...repeat('ArrowLeft', 3), 'Backspace', 'Backspace']);
    await expectShown(page, { last: 'Tarvex>電x\u200by', under: 'x\u200b', onScreen: true });
    await play(page, ['ArrowDown', 'ArrowUp', 'ArrowUp', 'End', insert('界')]);
    await expectShown(page, { last: 'Tarvex>電阻\u0301x\u200by界', under: '', onScreen: true });
  });

  // A row of the screen holds the prompt and `fill` letters; then come wide characters, the first
  // of which finds one cell left at the margin and goes to the next row. Edits in front of it move
  // it back and forth over the margin, at the bottom of the screen, where each wrap scrolls it.
  test('wide characters at the right margin, at the bottom of the screen', async () => {
    await page.reload();
    const { cols, rows } = await page.evaluate(() => ({ cols: globalThis.tarvex.terminal.cols, rows: globalThis.tarvex.terminal.rows }));
    await page.type('\n'.repeat(rows));  // empty lines: the prompt is on the last row
    await page.waitFor((rows) => globalThis.tarvex.terminal.buffer.active.baseY > 0, rows);
    const fill = 'a'.repeat(cols - 'Tarvex>'.length - 1);
    const wide = '電阻測試'.repeat(Math.ceil(cols / 4));
    await play(page, [insert(fill + wide)]);
    let line = fill + wide;
    await expectShown(page, { last: `Tarvex>${line}`, under: '', onScreen: true });
    // The session's text, as "Copy the session" gives it, has no blank where the cell was left.
    const copied = await page.evaluate(() => globalThis.tarvex.pageTerminal.text());
    assert.equal(copied.split('\n').at(-1), `Tarvex>${line}`);
    // One letter fewer: the first wide character fits in the last cell.
    await play(page, ['Home', 'Delete']);
    line = line.slice(1);
    await expectShown(page, { last: `Tarvex>${line}`, under: 'a', onScreen: true });
    // Back to one cell too few, with the cursor in front of the wide character.
    await play(page, [...repeat('ArrowRight', fill.length - 1), insert('b')]);
    line = `${fill.slice(1)}b${wide}`;
    await expectShown(page, { last: `Tarvex>${line}`, under: '電', onScreen: true });
    // Backspace over a wide character on the next row, at its start.
    await play(page, ['ArrowRight', 'ArrowRight', 'Backspace']);
    line = `${fill.slice(1)}b電${wide.slice(2)}`;
    await expectShown(page, { last: `Tarvex>${line}`, under: '測', onScreen: true });
    await page.press('Enter');
    await page.waitForLastLine('Tarvex>');
    const screen = await page.screen();
    assert.ok(screen.endsWith(`Tarvex>${line}\nBad command\nTarvex>`), screen.slice(-200));
  });
});
