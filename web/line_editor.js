// The line editor, free of the screen and of the browser: what each key and each change of the
// terminal's text field means (`InputReader`), and what each of those edits does to the line
// (`LineEditor`). Every way of typing (a keyboard, an on-screen keyboard, an input method,
// dictation, a paste, the page's key bar) goes through these two, so that text is taken once and
// only once.

export const kInterrupted = Object.freeze({ interrupted: true });

// What the program reads: a command line, or an answer of one of these kinds ('answer' for any
// other). A program that says only whether it reads a command line says true or false.
export const kReadKinds = ['command', 'quantity', 'number', 'integer', 'color-code', 'choice', 'file-number', 'answer'];

// The kinds of read the program names (it says them all at its start) that this page does not know.
export function unknownReadKinds(names) {
  return names.filter((name) => !kReadKinds.includes(name));
}

export function readKind(kind) {
  if (kind === true) return 'command';
  return kReadKinds.includes(kind) ? kind : 'answer';
}

// Keys as the browser names them (`KeyboardEvent.key`, with `Control+` for Ctrl or ⌘ held), and the
// edit each one makes.
const kKeyEdits = new Map([
  ['Enter', 'accept'],
  ['Control+M', 'accept'],
  ['Control+J', 'accept'],
  ['Control+C', 'interrupt'],
  ['Control+D', 'delete-or-end'],
  ['Backspace', 'delete-backward'],
  ['Control+H', 'delete-backward'],
  ['Delete', 'delete-forward'],
  ['ArrowLeft', 'left'],
  ['Control+B', 'left'],
  ['ArrowRight', 'right'],
  ['Control+F', 'right'],
  ['Home', 'home'],
  ['Control+A', 'home'],
  ['End', 'end'],
  ['Control+E', 'end'],
  ['Control+K', 'kill-to-end'],
  ['Control+U', 'kill-to-start'],
  ['Control+W', 'kill-word'],
  ['ArrowUp', 'previous'],
  ['Control+P', 'previous'],
  ['ArrowDown', 'next'],
  ['Control+N', 'next'],
  ['Tab', 'complete'],
]);

// What a key taken at its keydown would do to the text field if the browser did it anyway, as a
// keyboard that ignores preventDefault makes it: such a change, before the key is released, is the
// key's own and is not taken a second time.
const kKeyChanges = new Map([
  ['Enter', ['insertLineBreak', 'insertParagraph']],
  ['Backspace', ['deleteContentBackward']],
  ['Delete', ['deleteContentForward']],
  ['Tab', ['insertText']],
]);
// Changes that belong to a composition.
const kCompositionChanges = new Set(['insertCompositionText', 'deleteCompositionText', 'insertFromComposition']);
const kModifiers = new Set(['Shift', 'Control', 'Alt', 'AltGraph', 'Meta', 'CapsLock', 'Fn', 'NumLock']);
const kNothing = Object.freeze({ edits: [], prevent: false, rewrite: false });

// The name of a key with the modifiers that change its meaning here; Shift only with Tab. With
// Control, a letter of another script (a Cyrillic or Greek layout) is named by the key's place
// (`code`), so that Ctrl-C is Ctrl-C whatever the layout.
export function keyName({ key, code = '', ctrlKey = false, metaKey = false, altKey = false, shiftKey = false }) {
  if (altKey) return `Alt+${key}`;
  const control = ctrlKey || metaKey;
  let letter = key.length === 1 ? key.toUpperCase() : key;
  if (control && /^[^\x00-\x7f]$/u.test(key) && /^Key[A-Z]$/.test(code)) letter = code.slice(3);
  if (control) return `Control+${letter}`;
  if (shiftKey && key === 'Tab') return 'Shift+Tab';
  return key;
}

// Inserted text as edits: each line end accepts the line, as a pasted script runs line by line;
// other control characters are dropped.
export function textEdits(text) {
  const edits = [];
  const lines = text.replace(/\r\n?/g, '\n').split('\n');
  lines.forEach((line, index) => {
    const printable = line.replace(/[\x00-\x1f\x7f]/g, '');
    if (printable !== '') edits.push({ insert: printable });
    if (index < lines.length - 1) edits.push('accept');
  });
  return edits;
}

// The edits that turn the text field's `line` with its caret at `cursor` into `value` with its
// caret at `caret` (both offsets in UTF-16 units, as the field counts them): the cursor moves to
// the change, the characters it replaces go, its text goes in (each line end handing the line
// over), and the cursor goes where the caret is. Cursor moves are relative ({move: characters}),
// so that the edits also apply to a line that only later takes them. Where a run of equal
// characters makes the change's place ambiguous, it is put to end at the caret, where typing is.
// The line's cursor may sit inside a character with its combining marks, where a browser puts no
// caret: it moves its caret to that character's start or end, or types there, and the text goes
// in at the cursor.
export function fieldEdits(line, cursor, value, caret) {
  const before = [...line];
  const after = [...value];
  const cursorAt = [...line.slice(0, cursor)].length;
  let caretAt = [...value.slice(0, caret)].length;
  // Text typed at the cursor, before a combining mark: the caret is after the text, though the
  // browser says it is after the mark too.
  const typedEnd = cursor + value.length - line.length;
  if (typedEnd > cursor && value.startsWith(line.slice(0, cursor)) && value.endsWith(line.slice(cursor))) {
    const typedInto = clusterAround(value, typedEnd);
    if (typedInto && (caretAt === typedInto.start || caretAt === typedInto.end)) caretAt = [...value.slice(0, typedEnd)].length;
  }
  let suffix = 0;
  const maxSuffix = Math.min(before.length, Math.max(0, after.length - caretAt));
  while (suffix < maxSuffix && before.at(-1 - suffix) === after.at(-1 - suffix)) ++suffix;
  let prefix = 0;
  const maxPrefix = Math.min(before.length, after.length) - suffix;
  while (prefix < maxPrefix && before[prefix] === after[prefix]) ++prefix;
  const removed = before.length - suffix - prefix;
  const inserted = after.slice(prefix, after.length - suffix);
  const cluster = clusterAround(line, cursor);
  const atEdge = (place) => cluster !== null && (place === cluster.start || place === cluster.end);
  if (removed === 0 && inserted.length > 0 && atEdge(prefix)) {
    if (caretAt === prefix + inserted.length) caretAt = cursorAt + inserted.length;
    prefix = cursorAt;
  } else if (value === line && atEdge(caretAt)) {
    return [];  // the browser put its caret there because it cannot put it at the cursor
  }
  const edits = [];
  if (removed > 0 || inserted.length > 0) {
    if (prefix !== cursorAt) edits.push({ move: prefix - cursorAt });
    for (let i = 0; i < removed; ++i) edits.push('delete-forward');
    edits.push(...textEdits(inserted.join('')));
  }
  // Where the cursor is now, counted as the field counts (a handed-over line's rest of the field
  // is not on the new line: the cursor cannot go there).
  const at = edits.length > 0 ? prefix + inserted.length : cursorAt;
  const lastBreak = Math.max(inserted.lastIndexOf('\n'), inserted.lastIndexOf('\r'));
  if (lastBreak >= 0 && caretAt <= prefix + lastBreak) return edits;
  if (caretAt !== at) edits.push({ move: caretAt - at });
  return edits;
}

// The character with its combining marks that `cursor` (in UTF-16 units) is inside of, as the
// start and end of it in code points; null where the cursor is between two such characters.
const kGraphemes = globalThis.Intl?.Segmenter ? new Intl.Segmenter(undefined, { granularity: 'grapheme' }) : null;
function clusterAround(text, cursor) {
  const segment = kGraphemes?.segment(text).containing(cursor);
  if (!segment || segment.index === cursor) return null;
  const start = [...text.slice(0, segment.index)].length;
  return { start, end: start + [...segment.segment].length };
}

// What each browser event means. `read(event)` takes a plain copy of a keydown, keyup,
// beforeinput, input, compositionstart, compositionend, select (the caret moved) or paste event,
// with the text field's value and caret as they are when it comes, and says which edits it makes,
// whether the browser's own handling of it is to be stopped (`prevent`), and whether the page is
// to write the line into the field even in the middle of a composition (`rewrite`).
//
// The text field is the truth: every change of it, however it came (a key, an on-screen
// keyboard's suggestion or autocorrection, dictation, a composition, a paste), is read from the
// field itself, by comparing it with what it held before, so that it is taken once and only once
// whether the browser could cancel it or not. Only a keyboard's keys with a name of their own
// (Enter, Tab, the arrows, Home, End, Backspace, Delete, the Control keys, Escape) are taken as
// keys, at their keydown, which the keyboards that send it let the page cancel. The page keeps the
// field equal to the line, except in a composition, which it leaves alone; `field(value, caret)`
// tells the reader what the page wrote.
export class InputReader {
  #field = { value: '', caret: 0 };  // the text field as last read or written
  #composing = false;
  // The page wrote the field in the middle of a composition (its line was handed over, or a key
  // of the key bar was pressed): what that composition still does to the field is not taken.
  #abandoned = false;
  #leaving = false;  // Escape was pressed: the next Tab moves on to the next control
  #taken = null;  // the key taken at its keydown, until it is released

  // Whether a composition is under way that the page must not disturb by writing the field.
  get composing() {
    return this.#composing && !this.#abandoned;
  }

  // The page set the field's value and caret.
  field(value, caret) {
    this.#field = { value, caret };
  }

  read(event) {
    switch (event.type) {
      case 'keydown':
        return this.#keydown(event);
      case 'keyup':
        this.#taken = null;
        return kNothing;
      case 'beforeinput':
        // A taken key's own change, announced all the same: stopped where the browser can.
        return { ...kNothing, prevent: this.#keysOwn(event) && event.cancelable !== false };
      case 'input':
        if (this.#keysOwn(event)) return kNothing;
        if (this.#abandoned && (event.isComposing || kCompositionChanges.has(event.inputType))) return kNothing;
        return this.#change(event);
      case 'compositionstart':
        this.#composing = true;
        this.#abandoned = false;
        return kNothing;
      case 'compositionend': {
        this.#composing = false;
        const abandoned = this.#abandoned;
        this.#abandoned = false;
        return abandoned ? kNothing : this.#change(event);
      }
      case 'select':
        return this.composing || event.value !== this.#field.value ? kNothing : this.#change(event);
      default:
        return kNothing;
    }
  }

  // A key pressed on the page's own key bar, by its name or the character it types: the edit of
  // that key, taken even in the middle of a composition, which it ends.
  key(name) {
    this.#leaving = name === 'Escape';
    const edit = kKeyEdits.get(name) ?? ([...name].length === 1 ? { insert: name } : undefined);
    if (this.#composing) this.#abandoned = true;
    return { edits: edit ? [edit] : [], prevent: false, rewrite: true };
  }

  #keysOwn({ inputType, data }) {
    if (this.#taken === null || !kKeyChanges.get(this.#taken)?.includes(inputType)) return false;
    return inputType !== 'insertText' || data === '\t';
  }

  #change({ value, caret }) {
    const edits = fieldEdits(this.#field.value, this.#field.caret, value, caret);
    this.#field = { value, caret };
    const handedOver = edits.includes('accept');
    if (handedOver && this.#composing) this.#abandoned = true;
    return { edits, prevent: false, rewrite: handedOver };
  }

  #keydown(event) {
    this.#taken = null;
    const composing = event.isComposing || this.#composing;
    const plain = !(event.ctrlKey || event.metaKey || event.altKey);
    // Enter that the input method left alone (keyCode 13, not 229) ends the composition with what
    // it holds, and hands the line over.
    if (composing && event.key === 'Enter' && event.keyCode === 13 && plain) {
      if (this.#composing) this.#abandoned = true;
      return this.#take('Enter', 'accept');
    }
    // Keys of an input method or an on-screen keyboard: what they do comes as the field's change.
    if (composing || event.keyCode === 229 || event.key === 'Process') return kNothing;
    if (kModifiers.has(event.key)) return kNothing;
    const name = keyName(event);
    const leaving = this.#leaving;
    this.#leaving = name === 'Escape';
    if (name === 'Escape') return { ...kNothing, prevent: true };
    // Tab after Escape, and Shift+Tab always, leave the terminal as they do any other control.
    if (name === 'Shift+Tab' || (name === 'Tab' && leaving)) return kNothing;
    const edit = kKeyEdits.get(name);
    return edit ? this.#take(name, edit) : kNothing;
  }

  #take(name, edit) {
    this.#taken = name;
    return { edits: [edit], prevent: true, rewrite: true };
  }
}

// The words that begin with `typed` (ASCII letters without case), and what all of them share
// beyond it: what the Tab key adds.
export function completeWord(typed, words) {
  const lower = (text) => text.replace(/[A-Z]/g, (c) => c.toLowerCase());
  const matches = words.filter((word) => lower(word).startsWith(lower(typed)));
  if (matches.length === 0) return { insert: '', matches };
  let shared = matches[0];
  for (const match of matches) {
    let length = 0;
    while (length < shared.length && shared[length] === match[length]) ++length;
    shared = shared.slice(0, length);
  }
  return { insert: shared.length > typed.length ? shared.slice(typed.length) : '', matches };
}

// The line being typed, its cursor, and the lines typed before it in this visit. `edit(edit)`
// changes the line and returns what else happened: `{ done: result }` when the line is handed
// over (a string, null for the end of input, or kInterrupted), `{ matches }` when Tab lists the
// words the line could go on as, otherwise null.
export class LineEditor {
  line = [];  // characters
  cursor = 0;
  atCommandPrompt = false;
  #words = [];
  #history = [];
  #historyIndex = 0;
  #draft = [];

  setWords(words) {
    this.#words = [...words];
  }

  // A new, empty line; Tab completes command words only at the command prompt.
  begin(atCommandPrompt) {
    this.atCommandPrompt = atCommandPrompt;
    this.line = [];
    this.cursor = 0;
    this.#historyIndex = this.#history.length;
  }

  get text() {
    return this.line.join('');
  }

  // The cursor as the text field counts: in UTF-16 units.
  get caret() {
    return this.line.slice(0, this.cursor).join('').length;
  }

  edit(edit) {
    const line = this.line;
    if (edit.move !== undefined) {
      this.cursor = Math.min(line.length, Math.max(0, this.cursor + edit.move));
      return null;
    }
    if (edit.insert !== undefined) {
      const chars = [...edit.insert];
      line.splice(this.cursor, 0, ...chars);
      this.cursor += chars.length;
      return null;
    }
    switch (edit) {
      case 'accept':
        return this.#finish(this.text);
      case 'interrupt':
        return this.#finish(kInterrupted);
      case 'delete-or-end':
        if (line.length === 0) return this.#finish(this.atCommandPrompt ? null : '');
        line.splice(this.cursor, 1);
        return null;
      case 'delete-backward':
        if (this.cursor > 0) line.splice(--this.cursor, 1);
        return null;
      case 'delete-forward':
        line.splice(this.cursor, 1);
        return null;
      case 'left':
        this.cursor = Math.max(0, this.cursor - 1);
        return null;
      case 'right':
        this.cursor = Math.min(line.length, this.cursor + 1);
        return null;
      case 'home':
        this.cursor = 0;
        return null;
      case 'end':
        this.cursor = line.length;
        return null;
      case 'kill-to-end':
        line.splice(this.cursor);
        return null;
      case 'kill-to-start':
        line.splice(0, this.cursor);
        this.cursor = 0;
        return null;
      case 'kill-word': {
        let start = this.cursor;
        while (start > 0 && line[start - 1] === ' ') --start;
        while (start > 0 && line[start - 1] !== ' ') --start;
        line.splice(start, this.cursor - start);
        this.cursor = start;
        return null;
      }
      case 'previous':
        return this.#recall(-1);
      case 'next':
        return this.#recall(1);
      case 'complete':
        return this.#complete();
      default:
        return null;
    }
  }

  // Up and Down: older and newer lines of this visit; the line being typed is kept below them.
  #recall(step) {
    const index = this.#historyIndex + step;
    if (index < 0 || index > this.#history.length) return null;
    if (this.#historyIndex === this.#history.length) this.#draft = this.line;
    this.#historyIndex = index;
    this.line = index === this.#history.length ? this.#draft : [...this.#history[index]];
    this.cursor = this.line.length;
    return null;
  }

  // Tab at the command prompt: completes the word before the cursor, or lists what it could be.
  #complete() {
    if (!this.atCommandPrompt) return null;
    const { insert, matches } = completeWord(this.line.slice(0, this.cursor).join(''), this.#words);
    if (insert !== '') return this.edit({ insert });
    return matches.length > 1 ? { matches } : null;
  }

  #finish(result) {
    if (typeof result === 'string' && result !== '' && this.#history.at(-1) !== result) this.#history.push(result);
    return { done: result };
  }
}
