// The line editor without a browser: keys and changes of the text field, as browsers and
// keyboards deliver them, to the lines handed to the program.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { readFileSync } from 'node:fs';
import { InputReader, LineEditor, completeWord, fieldEdits, kInterrupted, kReadKinds, keyName, readKind, textEdits, unknownReadKinds } from '../../line_editor.js';

const kWords = ['adc', 'amphours', 'astable', 'creact', 'exit', 'fuse', 'help', 'led', 'lreact', 'mono',
  'ohmslaw', 'pcap', 'presistor', 'rcode', 'scap', 'sresistor', 'vd', 'vreg'];

// Browser events as plain objects.
const key = (name, more = {}) => {
  const parts = name.split('+');
  const last = parts.at(-1);
  return {
    type: 'keydown',
    key: last.length === 1 && parts.includes('Control') ? last.toLowerCase() : last,
    keyCode: last.length === 1 ? last.toUpperCase().charCodeAt(0) : ({ Enter: 13, Backspace: 8, Tab: 9 }[last] ?? 0),
    ctrlKey: parts.includes('Control'),
    shiftKey: parts.includes('Shift'),
    ...more,
  };
};
const keyup = (name) => ({ ...key(name), type: 'keyup' });
// A change of the text field: its beforeinput and its input event. Without a `value`, the field
// changes as a browser changes it (the text at the caret, or a character deleted); with one, it
// holds what is given, as the keyboard left it.
const change = (inputType, data = null, more = {}) => [
  { type: 'beforeinput', inputType, data, cancelable: true, ...more },
  { type: 'input', inputType, data, ...more },
];
const insert = (data, inputType = 'insertText') => change(inputType, data);
// A key of a desktop keyboard that types a character: its keydown, then its insertion.
const typed = (text) => [...text].flatMap((char) => [key(char), ...insert(char), keyup(char)]);
// The same from an on-screen keyboard: keydown 229 (key 'Unidentified'), then the insertion.
const k229 = (more = {}) => ({ type: 'keydown', key: 'Unidentified', keyCode: 229, ...more });
const onScreen = (text, keyOf = () => 'Unidentified') =>
  [...text].flatMap((char) => [k229({ key: keyOf(char) }), ...insert(char)]);
// A composition that grows letter by letter to `text`, then ends.
const composing = (text) => [...text].flatMap((_, i) => [
  k229({ isComposing: i > 0 }),
  ...change('insertCompositionText', text.slice(0, i + 1), { isComposing: true }),
]);
const composed = (text) => [{ type: 'compositionstart' }, ...composing(text), { type: 'compositionend', data: text }];
// A tap on a key of the page's key bar.
const bar = (name) => ({ type: 'bar', key: name });

// The text field as a browser changes it when no value is given.
function changeField(field, { inputType, data }) {
  const { value, caret, composition } = field;
  const put = (from, to, text) => ({ value: value.slice(0, from) + text + value.slice(to), caret: from + text.length });
  switch (inputType) {
    case 'insertCompositionText':
      return put(composition ?? caret, composition === undefined ? caret : field.compositionEnd, data ?? '');
    case 'insertLineBreak':
    case 'insertParagraph':
      return put(caret, caret, '\n');
    case 'deleteContentBackward':
      return caret > 0 ? put(caret - 1, caret, '') : { value, caret };
    case 'deleteContentForward':
      return put(caret, Math.min(value.length, caret + 1), '');
    case 'deleteWordBackward':
      return put(value.slice(0, caret).replace(/\S*\s*$/, '').length, caret, '');
    default:
      return put(caret, caret, data ?? '');
  }
}

// Runs events through a reader and an editor at the command prompt, with the page's part played
// here: the text field changed by each input event (as given, or as the browser changes it) and
// written with the line after each event but in a composition. Returns the lines handed over, the
// line being typed with `|` at the cursor, what the browser was kept from doing, and the field
// with `|` at its caret.
function run(events, { editor = new LineEditor(), atCommandPrompt = true } = {}) {
  const reader = new InputReader();
  editor.setWords(kWords);
  editor.begin(atCommandPrompt);
  let field = { value: '', caret: 0 };
  const done = [];
  const lists = [];
  const prevented = [];
  for (const given of events) {
    if (given.type === 'compositionstart') field = { ...field, composition: field.caret, compositionEnd: field.caret };
    if (given.value !== undefined) field = { ...field, value: given.value, caret: given.caret ?? given.value.length };
    else if (given.type === 'input') field = { ...field, ...changeField(field, given) };
    if (given.inputType === 'insertCompositionText' && field.composition !== undefined) field.compositionEnd = field.caret;
    if (given.type === 'compositionend') field = { value: field.value, caret: field.caret };
    const { edits, prevent, rewrite } = given.type === 'bar' ? reader.key(given.key)
      : reader.read({ ...given, value: field.value, caret: field.caret });
    if (prevent) prevented.push(given.key ?? given.inputType ?? given.type);
    for (const edit of edits) {
      const outcome = editor.edit(edit);
      if (outcome?.done !== undefined) {
        done.push(outcome.done);
        editor.begin(atCommandPrompt);
      }
      if (outcome?.matches) lists.push(outcome.matches.join(' '));
    }
    if (rewrite || !reader.composing) {
      field = { value: editor.text, caret: editor.caret };
      reader.field(field.value, field.caret);
    }
  }
  const line = `${editor.line.slice(0, editor.cursor).join('')}|${editor.line.slice(editor.cursor).join('')}`;
  return { done, line, lists, prevented, field: `${field.value.slice(0, field.caret)}|${field.value.slice(field.caret)}` };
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

  test('with a Cyrillic or Greek layout, Control and a letter key is that key\'s command', () => {
    // The keys where a US layout has C, A, K, E and D, as such a layout names them.
    const other = (letter, code) => key(`Control+${letter}`, { key: letter, code });
    const { done, line } = run([...typed('ohms'), other('с', 'KeyC'), ...typed('xy'), other('ф', 'KeyA'),
      other('л', 'KeyK'), ...typed('vd'), other('α', 'KeyA'), ...typed('1'), other('у', 'KeyE'), key('Enter'),
      other('в', 'KeyD')]);
    assert.deepEqual(done, [kInterrupted, '1vd', null]);
    assert.equal(line, '|');
    // A Latin letter keeps its name wherever its key is (the French layout's A is on KeyQ).
    assert.equal(keyName({ key: 'a', code: 'KeyQ', ctrlKey: true }), 'Control+A');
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
  const enter = [key('Enter'), keyup('Enter')];
  // Each way a phone or an input method delivers `ohmslaw` and Enter: the line is `ohmslaw`, once.
  const kDeliveries = [
    ['key by key, keydown 229 without the text', [...onScreen('ohmslaw'), ...enter]],
    ['key by key, keydown 229 with the text', [...onScreen('ohmslaw', (char) => char), ...enter]],
    ['pipelined: the keydowns ahead of their insertions', [
      ...[...'ohmslaw'].map(() => k229()), ...[...'ohmslaw'].flatMap((char) => insert(char)),
      k229(), ...change('insertLineBreak')]],
    ['composed, then Enter', [...composed('ohmslaw'), ...enter]],
    ['composed in two words', [...composed('ohms'), ...composed('law'), ...enter]],
    ['inserted at once, then Enter', [...insert('ohmslaw'), ...enter]],
    ['inserted with its line end', insert('ohmslaw\n')],
    ['inserted with a Windows line end', insert('ohmslaw\r\n')],
    ['dictated after a key that inserts nothing', [key('Shift'), key('ArrowLeft'), ...insert('ohmslaw'),
      { type: 'keydown', key: 'Enter', keyCode: 13 }]],
    ['dictated after Ctrl-C', [key('Control+C'), ...insert('ohmslaw'), ...change('insertParagraph')]],
    ['pasted, never stopped', [{ type: 'paste' }, ...insert('ohmslaw\n', 'insertFromPaste')]],
    ['a desktop input method: Enter confirms the composition, then Enter hands it over', [
      { type: 'compositionstart' }, ...change('insertCompositionText', 'ohmslaw', { isComposing: true }),
      k229({ key: 'Enter', isComposing: true }), { type: 'compositionend', data: 'ohmslaw' }, ...enter]],
    ['a change without a beforeinput (a browser\'s editing command) is taken from the field all the same', [
      { type: 'input', inputType: 'insertText', data: 'ohmslaw' }, ...enter]],

    // Gboard: a word is composed, committed with a space; Backspace deletes the space (a deletion
    // that cannot be cancelled) and composes the word again, whose end is no new text.
    ['Gboard composing a committed word again after Backspace', [
      { type: 'compositionstart' }, ...composing('ohmslaq'), { type: 'compositionend', data: 'ohmslaq' },
      k229(), ...insert(' '),
      k229(), ...change('deleteContentBackward', null, { cancelable: false }),
      { type: 'compositionstart', data: 'ohmslaq' },
      k229({ isComposing: true }), ...change('insertCompositionText', 'ohmsla', { isComposing: true, value: 'ohmsla' }),
      k229({ isComposing: true }), ...change('insertCompositionText', 'ohmslaw', { isComposing: true, value: 'ohmslaw' }),
      { type: 'compositionend', data: 'ohmslaw', value: 'ohmslaw' },
      ...enter]],
    // A suggestion picked: the word typed so far is deleted (not cancelable), then the word put in.
    ['a suggestion picked, the word deleted word-wise first', [
      ...onScreen('ohms'), ...change('deleteWordBackward', null, { cancelable: false }),
      ...insert('ohmslaw'), ...enter]],
    ['a suggestion picked, the word deleted as one deletion first', [
      ...onScreen('ohms'), ...change('deleteContentBackward', null, { cancelable: false, value: '', caret: 0 }),
      ...insert('ohmslaw'), ...enter]],
    ['autocorrected: the word replaced', [
      ...onScreen('ohmslwa'), ...change('insertReplacementText', null, { value: 'ohmslaw', caret: 7 }), ...enter]],
    ['autocorrected in the middle of the line, with the caret after the word', [
      ...onScreen('ohsmlaw'), ...change('insertReplacementText', null, { value: 'ohmslaw', caret: 4 }),
      ...enter]],
    // iOS dictation: what is heard so far replaces what was heard before, piece by piece.
    ['dictated in pieces, each a replacement', [
      ...change('insertReplacementText', null, { value: 'Om', caret: 2 }),
      ...change('insertReplacementText', null, { value: 'ohms', caret: 4 }),
      ...change('insertReplacementText', null, { value: 'ohmslaw', caret: 7 }),
      ...change('insertReplacementText', null, { value: 'ohmslaw', caret: 7 }),
      ...enter]],
    // Keys taken at their keydown, whose own change the keyboard makes anyway.
    ['a keyboard that ignores preventDefault: Enter and Backspace', [
      ...onScreen('ohmslawx'), key('Backspace'), ...change('deleteContentBackward'), keyup('Backspace'),
      key('Enter'), ...change('insertParagraph'), keyup('Enter')]],
    ['a keyboard that ignores preventDefault: text', [
      k229(), { type: 'beforeinput', inputType: 'insertText', data: 'ohmslaw', cancelable: true },
      { type: 'input', inputType: 'insertText', data: 'ohmslaw' }, ...enter]],
    ['Enter inside a composition, the composition then ending with its text again', [
      { type: 'compositionstart' }, ...composing('ohmslaw'),
      key('Enter', { isComposing: true }),
      ...change('insertCompositionText', 'ohmslaw', { isComposing: true, value: 'ohmslaw' }),
      { type: 'compositionend', data: 'ohmslaw', value: 'ohmslaw' }, keyup('Enter')]],
    ['Enter inside a composition, the field left empty', [
      { type: 'compositionstart' }, ...composing('ohmslaw'), key('Enter', { isComposing: true }),
      { type: 'compositionend', data: 'ohmslaw', value: '' }, keyup('Enter')]],
    ['a line break inserted inside a composition', [
      { type: 'compositionstart' }, ...composing('ohmslaw'),
      ...change('insertParagraph', null, { isComposing: true }),
      { type: 'compositionend', data: 'ohmslaw', value: 'ohmslaw\n' }]],
    // Samsung's predictive text: each key ends the composition and composes the whole word again.
    ['Samsung\'s predictive text', [
      ...[...'ohmslaw'].flatMap((_, i) => [
        k229(), { type: 'compositionstart', data: 'ohmslaw'.slice(0, i) },
        ...change('insertCompositionText', 'ohmslaw'.slice(0, i + 1), { isComposing: true, value: 'ohmslaw'.slice(0, i + 1) }),
        { type: 'compositionend', data: 'ohmslaw'.slice(0, i + 1) }]),
      ...enter]],
    ['the key bar\'s Tab in the middle of a composition completes the word; the composition\'s end adds nothing', [
      { type: 'compositionstart' }, ...composing('ohm'), bar('Tab'),
      { type: 'compositionend', data: 'ohm', value: 'ohmslaw' }, k229(), ...change('insertLineBreak')]],
  ];
  for (const [name, events] of kDeliveries) {
    test(name, () => {
      const { done, line, field } = run(events);
      assert.deepEqual(done.filter((result) => result !== kInterrupted), ['ohmslaw']);
      assert.deepEqual([line, field], ['|', '|']);
    });
  }

  test('after a replacement, keys and the keyboard\'s deletions go on from the line and caret it left', () => {
    const { line, field } = run([...onScreen('ohmsla'), ...change('insertReplacementText', null, { value: 'ohms law', caret: 8 }),
      ...onScreen('x'), key('ArrowLeft'), key('ArrowLeft'), k229(), ...change('deleteContentBackward')]);
    assert.deepEqual([line, field], ['ohms l|wx', 'ohms l|wx']);
  });

  test('the field follows the line after keys, history and completion, and a caret moved in it moves the cursor', () => {
    const editor = new LineEditor();
    run([...typed('ohmslaw'), key('Enter')], { editor });
    const cases = [
      [[...typed('oh'), key('Tab')], 'ohmslaw|'],
      [[key('ArrowUp')], 'ohmslaw|'],
      [[...typed('ab'), key('ArrowLeft'), key('Control+K')], 'a|'],
      [[...typed('a中b'), { type: 'select', value: 'a中b', caret: 1 }], 'a|中b'],
      [[...typed('a中b'), { type: 'select', value: 'a中x', caret: 1 }], 'a中b|'],  // not a caret's move
    ];
    for (const [events, line] of cases) {
      const result = run(events, { editor });
      assert.deepEqual([result.line, result.field], [line, line]);
    }
  });

  test('the key bar\'s keys are the keys\' edits, and its letters type, in a composition too', () => {
    const editor = new LineEditor();
    const kCases = [
      [[...onScreen('20'), bar('m'), bar('Enter')], ['20m'], '|'],
      [[{ type: 'compositionstart' }, ...composing('4.7'), bar('u'), bar('-'), { type: 'compositionend', value: '4.7u-' }], [], '4.7u-|'],
      [[...onScreen('oh'), bar('ArrowLeft'), bar('Control+C')], [kInterrupted], '|'],
      [[bar('ArrowUp'), bar('ArrowDown'), bar('ArrowUp')], [], '20m|'],
      [[bar('ArrowUp'), bar('ArrowLeft'), bar('Escape'), bar('Tab'), ...onScreen('x')], [], '20x|m'],
    ];
    for (const [events, done, line] of kCases) {
      const result = run(events, { editor, atCommandPrompt: false });
      assert.deepEqual([result.done, result.line, result.field], [done, line, line]);
    }
  });

  test('no change of the field is stopped: text, deletions, pastes', () => {
    const backspace = k229();
    const { line, prevented } = run([...onScreen('ohmx'), backspace, ...change('deleteContentBackward'),
      ...onScreen(' junk'), ...change('deleteWordBackward'), { type: 'paste' }, ...insert('z', 'insertFromPaste')]);
    assert.equal(line, 'ohm z|');
    assert.deepEqual(prevented, []);
  });

  test('each line of inserted text is handed over, as a paste is', () => {
    assert.deepEqual(run(insert('ohmslaw\n12\n20m\nfu')), { done: ['ohmslaw', '12', '20m'], line: 'fu|', lists: [],
      prevented: [], field: 'fu|' });
    assert.deepEqual(run([{ type: 'paste' }, ...insert('a\tb\rc\n\n', 'insertFromPaste')]).done, ['ab', 'c', '']);
    // Pasted in the middle of a line: the line is handed over whole, as Enter hands it.
    assert.deepEqual(run([...typed('ohmlaw'), key('Home'), ...insert('x\ny')]).done, ['xohmlaw']);
  });

  test('textEdits', () => {
    assert.deepEqual(textEdits('ab\ncd'), [{ insert: 'ab' }, 'accept', { insert: 'cd' }]);
    assert.deepEqual(textEdits('\n'), ['accept']);
    assert.deepEqual(textEdits(''), []);
  });
});

describe('fieldEdits', () => {
  // The field before and after (`|` the caret): the edits take the line from one to the other,
  // or to the third where the line differs from the field. A browser puts no caret between a
  // character and its combining mark (U+0301, U+0327), nor inside an emoji sequence joined by
  // U+200D: it types before or after the whole, and the line takes the text at its cursor.
  const kCases = [
    ['|', 'ohm|'], ['ohm|', 'ohms|'], ['oh|m', 'ohs|m'], ['ohms|', 'oh|'], ['oh|ms', 'oh|s'], ['ohms|', '|'],
    ['a|a', 'aa|a'], ['aa|', 'a|a'], ['ohmslwa|', 'ohmslaw|'], ['ohmslwa |', 'ohmslaw |'], ['x|', 'x中|'],
    ['a中|b', 'a|b'], ['𝄞|', '𝄞𝄞|'], ['abc|', 'a|bc'], ['|abc', 'abc|'], ['ab|', 'cd|'],
    ['caf|\u0301!', 'caf\u0301o|!', 'cafo|\u0301!'], ['cafe|\u0301!', 'cafx|e\u0301!', 'cafex|\u0301!'],
    ['caf|\u0301!', 'cafo\u0301|!', 'cafo|\u0301!'], ['c|\u0327\u0301a', 'c\u0327\u0301ab|a', 'cab|\u0327\u0301a'], ['c\u0327|\u0301', 'c\u0327\u0301x|', 'c\u0327x|\u0301'],
    ['\u{1f469}|\u200d\u{1f52c}', '\u{1f469}\u200d\u{1f52c}!|', '\u{1f469}!|\u200d\u{1f52c}'],
    // The caret put at the character's start or end is where the cursor is.
    ['caf|\u0301!', 'caf\u0301|!', 'caf|\u0301!'], ['cafe|\u0301!', 'caf|e\u0301!', 'cafe|\u0301!'],
    // Where the caret can be, and for what is not a plain insertion or the caret put at the edge,
    // the field is taken as it is.
    ['caf\u0301|!', 'caf\u0301o|!'], ['caf|\u0301!', 'cax|\u0301!'], ['caf|\u0301!', 'caf\u0301!|'],
    ['caf|\u0301!', 'c|af\u0301!'],
  ];
  const split = (text) => [text.replace('|', ''), text.indexOf('|')];
  for (const [from, to, line = to] of kCases) {
    test(`${from} to ${to}`, () => {
      const editor = new LineEditor();
      const [text, cursor] = split(from);
      editor.edit({ insert: text });
      editor.edit({ move: -[...text.slice(cursor)].length });
      for (const edit of fieldEdits(text, cursor, ...split(to))) editor.edit(edit);
      assert.equal(`${editor.text.slice(0, editor.caret)}|${editor.text.slice(editor.caret)}`, line);
    });
  }

  test('the smallest edits, relative to the cursor, so that they apply to a line that takes them later', () => {
    assert.deepEqual(fieldEdits('', 0, 'ohm', 3), [{ insert: 'ohm' }]);
    assert.deepEqual(fieldEdits('ohmslwa', 7, 'ohmslaw', 7), [{ move: -2 }, 'delete-forward', 'delete-forward',
      { insert: 'aw' }]);
    assert.deepEqual(fieldEdits('ohm', 3, 'ohm', 1), [{ move: -2 }]);
    assert.deepEqual(fieldEdits('ohm', 3, 'ohm', 3), []);
    // The rest of a handed-over line is not on the new one: the cursor stays at the new text's end.
    assert.deepEqual(fieldEdits('ab', 1, 'ax\nyb', 4), [{ insert: 'x' }, 'accept', { insert: 'y' }]);
  });
});

describe('read kinds', () => {
  test('the kinds the program says, and true and false from a program that says only whether it reads a command', () => {
    const kCases = [['command', 'command'], ['quantity', 'quantity'], ['number', 'number'], ['file-number', 'file-number'],
      ['color-code', 'color-code'], [true, 'command'], [false, 'answer'], ['something new', 'answer'], [undefined, 'answer']];
    for (const [given, kind] of kCases) assert.equal(readKind(given), kind, String(given));
  });
});

describe('the way out of the terminal', () => {
  test('Escape, then Tab, is left to the browser, which moves on; Shift+Tab always is', () => {
    const reader = new InputReader();
    const read = (event) => {
      const { edits, prevent } = reader.read(event);
      return { edits, prevent };
    };
    assert.deepEqual(read(key('Tab')), { edits: ['complete'], prevent: true });
    assert.deepEqual(read(key('Shift+Tab')), { edits: [], prevent: false });
    assert.deepEqual(read(key('Escape')), { edits: [], prevent: true });
    assert.deepEqual(read(key('Shift')), { edits: [], prevent: false });  // on the way to Shift+Tab
    assert.deepEqual(read(key('Tab')), { edits: [], prevent: false });
    // Only the Tab right after Escape.
    read(key('Escape'));
    read(key('a'));
    assert.deepEqual(read(key('Tab')), { edits: ['complete'], prevent: true });
    // The key bar's Tab always completes.
    read(key('Escape'));
    assert.deepEqual(reader.key('Tab').edits, ['complete']);
  });
});

// The program says its kinds at its start, and the page ends a session whose program names one
// it does not know: the two lists are the same, in the same order.
test('the page knows the kinds of read the program names, and no others', () => {
  const header = readFileSync(new URL('../../../src/console/line_source.h', import.meta.url), 'utf8');
  const list = header.match(/kReadKindNames = \{([^}]*)\}/)[1];
  const names = [...list.matchAll(/"([^"]*)"/g)].map((m) => m[1]);
  assert.deepEqual(kReadKinds, names);
  assert.deepEqual(unknownReadKinds(names), []);
  assert.deepEqual(unknownReadKinds(['quantity', 'something new']), ['something new']);
});
