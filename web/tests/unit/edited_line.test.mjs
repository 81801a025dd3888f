// The line being edited (edited_line.js) on xterm.js's own terminal, which parses and keeps its
// buffer here too, without a page: prompt and line are drawn where the program's text left the
// cursor, and the line keeps one place in the buffer while it is edited and none once it ends or
// the addon is disposed of.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import xterm from '@xterm/xterm';
import { EditedLine } from '../../edited_line.js';

function openTerminal() {
  const term = new xterm.Terminal({ cols: 20, rows: 6, convertEol: true, allowProposedApi: true });
  const line = new EditedLine();
  term.loadAddon(line);
  return { term, line };
}

// The screen's rows (each without its blanks at the end) and the cursor's place.
function shown(term) {
  const buffer = term.buffer.active;
  const rows = [];
  for (let i = 0; i < buffer.length; ++i) rows.push(buffer.getLine(i).translateToString(true));
  while (rows.at(-1) === '') rows.pop();
  return { rows, cursor: [buffer.baseY + buffer.cursorY, buffer.cursorX] };
}

// What the terminal shows once it shows `expected`, or after as many rounds of parsing as every
// draw queued could take.
async function shows(term, expected) {
  for (let i = 0; i < 50 && JSON.stringify(shown(term)) !== JSON.stringify(expected); ++i) {
    await new Promise((parsed) => term.write('', parsed));
  }
  return shown(term);
}

test('prompt and line are drawn after the program\'s text, and a Tab list below them', async () => {
  const { term, line } = openTerminal();
  line.write('Banner\n');
  line.begin('Tarvex>');
  line.draw([...'oh'], 2);
  line.draw([...'ohmslaw'], 3);  // an edit before the line was drawn: it shows the last
  let expected = { rows: ['Banner', 'Tarvex>ohmslaw'], cursor: [1, 10] };
  assert.deepEqual(await shows(term, expected), expected);
  assert.equal(term.markers.length, 1, 'the prompt\'s start');

  line.draw([...'p'], 1);
  line.writeBelow('pcap  presistor');
  expected = { rows: ['Banner', 'Tarvex>p', 'pcap  presistor', 'Tarvex>p'], cursor: [3, 8] };
  assert.deepEqual(await shows(term, expected), expected);
  assert.equal(term.markers.length, 1, 'the start of the prompt drawn again, not the first');

  line.end('\n');
  line.write('Bad command\n');
  expected = { rows: [...expected.rows, 'Bad command'], cursor: [5, 0] };
  assert.deepEqual(await shows(term, expected), expected);
  assert.equal(term.markers.length, 0);
});

test('a line wrapped onto the next row by a wide character is edited in place, at the bottom of the screen', async () => {
  const { term, line } = openTerminal();
  line.write('\n'.repeat(10));
  line.begin('>');
  // 19 cells, then a wide character that finds one cell left in the row and goes to the next,
  // and so does the cursor in front of it.
  const characters = [...'a'.repeat(18), ...'電阻'];
  line.draw(characters, 18);
  let expected = { rows: [...Array(10).fill(''), `>${'a'.repeat(18)}`, '電阻'], cursor: [11, 0] };
  assert.deepEqual(await shows(term, expected), expected);
  // One letter fewer: the wide character fits in the row's last two cells.
  line.draw(characters.slice(1), 17);
  expected = { rows: [...Array(10).fill(''), `>${'a'.repeat(17)}電`, '阻'], cursor: [10, 18] };
  assert.deepEqual(await shows(term, expected), expected);
});

test('a disposed line lets go of its place in the buffer and draws nothing more', async () => {
  const { term, line } = openTerminal();
  line.begin('Tarvex>');
  line.draw([...'ohm'], 1);
  const expected = { rows: ['Tarvex>ohm'], cursor: [0, 8] };
  assert.deepEqual(await shows(term, expected), expected);
  assert.equal(term.markers.length, 1);
  line.draw([...'ohms'], 4);
  line.write('more\n');
  line.dispose();
  assert.equal(term.markers.length, 0);
  assert.deepEqual(await shows(term, null), expected);
});
