// The line editor without a browser: keys and insertions, as the browser delivers them, to the
// lines handed to the program.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { InputReader, LineEditor, completeWord, kInterrupted, textEdits } from '../../line_editor.js';

const kWords = ['adc', 'amphours', 'astable', 'creact', 'exit', 'fuse', 'help', 'led', 'lreact', 'mono',
  'ohmslaw', 'pcap', 'presistor', 'rcode', 'scap', 'sresistor', 'vd', 'vreg'];

// Browser events as plain objects.
const key = (name, more = {}) => {
  const parts = name.split('+');
  const last = parts.at(-1);
  return {
    type: 'keydown',
    key: last.length === 1 && parts.includes('Control') ? last.toLowerCase() : last,
    keyCode: last.length === 1 ? last.toUpperCase().charCodeAt(0) : 0,
    ctrlKey: parts.includes('Control'),
    shiftKey: parts.includes('Shift'),
    ...more,
  };
};
const insert = (data, inputType = 'insertText') => ({ type: 'beforeinput', inputType, data, isComposing: false });
// A key of a desktop keyboard that types a character: its keydown, then its insertion.
const typed = (text) => [...text].flatMap((char) => [key(char), insert(char)]);
// The same from an on-screen keyboard: keydown 229 (key 'Unidentified'), then the insertion.
const onScreen = (text, keyOf = () => 'Unidentified') =>
  [...text].flatMap((char) => [{ type: 'keydown', key: keyOf(char), keyCode: 229 }, insert(char)]);
const composed = (text) => [
  { type: 'compositionstart' },
  ...[...text].flatMap((_, i) => [
    { type: 'keydown', key: 'Unidentified', keyCode: 229, isComposing: i > 0 },
    { type: 'beforeinput', inputType: 'insertCompositionText', data: text.slice(0, i + 1), isComposing: true },
  ]),
  { type: 'compositionend', data: text },
];

// Runs events through a reader and an editor at the command prompt: the lines handed over, the
// line being typed with `|` at the cursor, and what the browser was kept from doing.
function run(events, { editor = new LineEditor(), atCommandPrompt = true } = {}) {
  const reader = new InputReader();
  editor.setWords(kWords);
  editor.begin(atCommandPrompt);
  const done = [];
  const lists = [];
  const prevented = [];
  for (const event of events) {
    const { edits, prevent } = reader.read(event);
    if (prevent) prevented.push(event.key ?? event.inputType ?? event.type);
    for (const edit of edits) {
      const outcome = editor.edit(edit);
      if (outcome?.done !== undefined) {
        done.push(outcome.done);
        editor.begin(atCommandPrompt);
      }
      if (outcome?.matches) lists.push(outcome.matches.join(' '));
    }
  }
  const line = `${editor.line.slice(0, editor.cursor).join('')}|${editor.line.slice(editor.cursor).join('')}`;
  return { done, line, lists, prevented };
}

describe('keys', () => {
  const kCases = [
    ['letters go in at the cursor', [...typed('ohmlaw'), ...Array(3).fill(key('ArrowLeft')), ...typed('s')], 'ohms|law'],
    ['Home, End, Backspace and Delete', [...typed('xohmslaw'), key('Home'), key('Delete'), key('End'),
      key('Backspace'), ...typed('W'), key('ArrowLeft'), key('ArrowRight')], 'ohmslaW|'],
    ['left stops at the start, right at the end', [...typed('ab'), ...Array(3).fill(key('ArrowLeft')),
      key('Backspace'), ...Array(3).fill(key('ArrowRight')), key('Delete')], 'ab|'],
    ['Ctrl-A, Ctrl-E, Ctrl-B, Ctrl-F and Ctrl-H', [...typed('mslaw'), key('Control+A'), ...typed('oh'),
      key('Control+E'), key('Control+B'), key('Control+H'), key('Control+F')], 'ohmslw|'],
    ['Ctrl-K cuts to the end, Ctrl-U to the start', [...typed('junk ohms'), key('ArrowLeft'), key('Control+K'),
      key('ArrowLeft'), key('Control+U')], '|m'],
    ['Ctrl-W cuts the word before the cursor and the blanks after it', [...typed('vd  extra  words  '),
      key('Control+W'), key('Control+W')], 'vd  |'],
    ['Escape and keys of no meaning here leave the line as it is', [...typed('ab'), key('Escape'), key('F5'),
      key('Control+V'), key('Shift'), key('PageUp')], 'ab|'],
  ];
  for (const [name, events, line] of kCases) {
    test(name, () => assert.equal(run(events).line, line));
  }

  test('Enter hands the line over; Ctrl-C abandons it; Ctrl-D on an empty line ends the input', () => {
    assert.deepEqual(run([...typed('ohmslaw'), key('Enter'), ...typed('12'), key('Control+C'), key('Control+D')]).done,
      ['ohmslaw', kInterrupted, null]);
    // Inside a command Ctrl-D answers blank; on a line it deletes the character at the cursor.
    const inside = run([key('Control+D'), ...typed('2x'), key('ArrowLeft'), key('Control+D'), key('Enter')],
      { atCommandPrompt: false });
    assert.deepEqual(inside.done, ['', '2']);
  });

  test('the keys it takes are kept from the browser, text keys are not', () => {
    const { prevented } = run([...typed('a'), key('Enter'), key('Backspace'), key('Tab'), key('ArrowUp'), key('Escape')]);
    assert.deepEqual(prevented, ['Enter', 'Backspace', 'Tab', 'ArrowUp', 'Escape']);
  });
});

describe('history', () => {
  test('Up and Down go through the lines of this visit, and Down comes back to the line being typed', () => {
    const editor = new LineEditor();
    const lines = run([...typed('ohmslaw'), key('Enter'), ...typed('12'), key('Enter'), ...typed('12'), key('Enter')],
      { editor });
    assert.deepEqual(lines.done, ['ohmslaw', '12', '12']);  // the same line twice is one entry
    const cases = [
      [[key('ArrowUp')], '12|'],
      [[key('ArrowUp'), key('ArrowUp'), key('ArrowUp')], 'ohmslaw|'],
      [[...typed('draft'), key('ArrowUp'), key('Control+P'), key('ArrowDown'), key('Control+N')], 'draft|'],
      [[key('ArrowDown')], '|'],
      [[key('ArrowUp'), key('Backspace'), key('ArrowDown'), key('ArrowUp')], '12|'],  // history itself is kept
    ];
    for (const [events, line] of cases) assert.equal(run(events, { editor }).line, line);
    assert.deepEqual(run([key('ArrowUp'), key('ArrowUp'), key('Enter')], { editor }).done, ['ohmslaw']);
  });
});

describe('completion', () => {
  const kCases = [
    ['a unique start is completed', [...typed('oh'), key('Tab')], 'ohmslaw|', []],
    ['letters of either case, and the shared part of several words', [...typed('PR'), key('Tab')], 'PResistor|', []],
    ['several words that go on differently are listed', [...typed('p'), key('Tab')], 'p|', ['pcap presistor']],
    ['an empty line lists every word', [key('Tab')], '|', [kWords.join(' ')]],
    ['a word that nothing begins with stays', [...typed('zz'), key('Tab')], 'zz|', []],
    ['only the part before the cursor counts', [...typed('ohx'), key('ArrowLeft'), key('Tab')], 'ohmslaw|x', []],
  ];
  for (const [name, events, line, lists] of kCases) {
    test(name, () => {
      const result = run(events);
      assert.deepEqual([result.line, result.lists, result.done], [line, lists, []]);
    });
  }

  test('inside a command Tab does nothing', () => {
    assert.deepEqual(run([...typed('oh'), key('Tab')], { atCommandPrompt: false }).line, 'oh|');
  });

  test('completeWord', () => {
    assert.deepEqual(completeWord('s', kWords), { insert: '', matches: ['scap', 'sresistor'] });
    assert.deepEqual(completeWord('Vr', kWords), { insert: 'eg', matches: ['vreg'] });
  });
});

describe('on-screen keyboards, input methods, dictation and paste', () => {
  // Each way a phone delivers `ohmslaw` and Enter: the line is `ohmslaw`, once.
  const kDeliveries = [
    ['key by key, keydown 229 without the text', [...onScreen('ohmslaw'), key('Enter')]],
    ['key by key, keydown 229 with the text', [...onScreen('ohmslaw', (char) => char), key('Enter')]],
    ['pipelined: the keydowns ahead of their insertions', [
      ...[...'ohmslaw'].map(() => ({ type: 'keydown', key: 'Unidentified', keyCode: 229 })),
      ...[...'ohmslaw'].map((char) => insert(char)),
      { type: 'keydown', key: 'Unidentified', keyCode: 229 }, insert(null, 'insertLineBreak')]],
    ['composed, then Enter', [...composed('ohmslaw'), key('Enter')]],
    ['composed in two words', [...composed('ohms'), ...composed('law'), key('Enter')]],
    ['inserted at once, then Enter', [insert('ohmslaw'), key('Enter')]],
    ['inserted with its line end', [insert('ohmslaw\n')]],
    ['inserted with a Windows line end', [insert('ohmslaw\r\n')]],
    ['dictated after a key that inserts nothing', [key('Shift'), key('ArrowLeft'), insert('ohmslaw'),
      { type: 'keydown', key: 'Enter', keyCode: 13 }]],
    ['dictated after Ctrl-C', [key('Control+C'), insert('ohmslaw'), insert(null, 'insertParagraph')]],
    ['pasted', [{ type: 'paste', text: 'ohmslaw\n' }]],
    ['a desktop input method: Enter confirms the composition, then Enter hands it over', [
      { type: 'compositionstart' }, insert('ohmslaw', 'insertCompositionText'),
      { type: 'keydown', key: 'Enter', keyCode: 229, isComposing: true },
      { type: 'compositionend', data: 'ohmslaw' }, key('Enter')]],
  ];
  for (const [name, events] of kDeliveries) {
    test(name, () => {
      const { done, line } = run(events);
      assert.deepEqual(done.filter((result) => result !== kInterrupted), ['ohmslaw']);
      assert.equal(line, '|');
    });
  }

  test('a change without a beforeinput is taken from its input event; with one, only once', () => {
    const input = (data, inputType = 'insertText') => ({ type: 'input', inputType, data, isComposing: false });
    const { done, line } = run([input('ohm'), insert('s'), input('s'), input('law'), input(null, 'insertLineBreak'),
      insert('x'), input('x'), input(null, 'deleteContentBackward'), insert('a\n'), input('b')]);
    assert.deepEqual(done, ['ohmslaw', 'a']);
    assert.equal(line, 'b|');
  });

  test('backspace and word deletion of an on-screen keyboard', () => {
    const backspace = { type: 'keydown', key: 'Unidentified', keyCode: 229 };
    const { line, prevented } = run([...onScreen('ohmx'), backspace, insert(null, 'deleteContentBackward'),
      ...onScreen(' junk'), insert(null, 'deleteWordBackward')]);
    assert.equal(line, 'ohm |');
    assert.deepEqual(prevented, ['deleteContentBackward', 'deleteWordBackward']);
  });

  test('each line of inserted text is handed over, as a paste is', () => {
    assert.deepEqual(run([insert('ohmslaw\n12\n20m\nfu')]), { done: ['ohmslaw', '12', '20m'], line: 'fu|', lists: [],
      prevented: ['insertText'] });
    assert.deepEqual(run([{ type: 'paste', text: 'a\tb\rc\n\n' }]).done, ['ab', 'c', '']);
  });

  test('textEdits', () => {
    assert.deepEqual(textEdits('ab\ncd'), [{ insert: 'ab' }, 'accept', { insert: 'cd' }]);
    assert.deepEqual(textEdits('\n'), ['accept']);
    assert.deepEqual(textEdits(''), []);
  });
});

describe('the way out of the terminal', () => {
  test('Escape, then Tab, is left to the browser, which moves on; Shift+Tab always is', () => {
    const reader = new InputReader();
    const read = (event) => reader.read(event);
    assert.deepEqual(read(key('Tab')), { edits: ['complete'], prevent: true });
    assert.deepEqual(read(key('Shift+Tab')), { edits: [], prevent: false });
    assert.deepEqual(read(key('Escape')), { edits: [], prevent: true });
    assert.deepEqual(read(key('Shift')), { edits: [], prevent: false });  // on the way to Shift+Tab
    assert.deepEqual(read(key('Tab')), { edits: [], prevent: false });
    // Only the Tab right after Escape.
    read(key('Escape'));
    read(key('a'));
    assert.deepEqual(read(key('Tab')), { edits: ['complete'], prevent: true });
  });
});
