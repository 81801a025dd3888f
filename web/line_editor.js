// The line editor, free of the screen and of the browser: what each key, insertion or
// composition means (`InputReader`), and what each of those edits does to the line (`LineEditor`).
// Every way of typing (a keyboard, an on-screen keyboard, an input method, dictation, a paste) goes
// through these two tables, so that text is taken once and only once.

export const kInterrupted = Object.freeze({ interrupted: true });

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

// Insertions and deletions that come without a key of their own (`InputEvent.inputType`), as an
// on-screen keyboard, dictation or the browser's menus make them.
const kInputEdits = new Map([
  ['insertLineBreak', 'accept'],
  ['insertParagraph', 'accept'],
  ['deleteContentBackward', 'delete-backward'],
  ['deleteContentForward', 'delete-forward'],
  ['deleteWordBackward', 'kill-word'],
  ['deleteSoftLineBackward', 'kill-to-start'],
  ['deleteHardLineBackward', 'kill-to-start'],
  ['deleteSoftLineForward', 'kill-to-end'],
  ['deleteHardLineForward', 'kill-to-end'],
]);
const kInsertions = new Set(['insertText', 'insertFromPaste', 'insertFromDrop', 'insertFromYank']);
const kModifiers = new Set(['Shift', 'Control', 'Alt', 'AltGraph', 'Meta', 'CapsLock', 'Fn', 'NumLock']);

// The name of a key with the modifiers that change its meaning here; Shift only with Tab.
export function keyName({ key, ctrlKey = false, metaKey = false, altKey = false, shiftKey = false }) {
  if (altKey) return `Alt+${key}`;
  const control = ctrlKey || metaKey;
  const letter = key.length === 1 ? key.toUpperCase() : key;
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

// What each browser event means: `read(event)` takes a plain copy of a keydown, beforeinput,
// input, compositionstart, compositionend or paste event and says which edits it makes and
// whether the browser's own handling of it is to be stopped (`prevent`). Text is taken from
// insertions only, never from the key that led to one (an on-screen keyboard's key says 229 and
// nothing more), and a composition's text once, when it ends.
export class InputReader {
  #composing = false;
  #leaving = false;  // Escape was pressed: the next Tab moves on to the next control
  #announced = false;  // a beforeinput came for the change that the next input event reports

  read(event) {
    switch (event.type) {
      case 'keydown':
        return this.#keydown(event);
      case 'beforeinput': {
        const read = this.#beforeinput(event);
        this.#announced = !read.prevent;  // a change stopped here has no input event
        return read;
      }
      case 'input': {
        // A change that came without a beforeinput (the browser's own editing commands, in
        // some browsers) is taken from its input event, once it has been made.
        const announced = this.#announced;
        this.#announced = false;
        return announced ? { edits: [], prevent: false } : { ...this.#beforeinput(event), prevent: false };
      }
      case 'compositionstart':
        this.#composing = true;
        return { edits: [], prevent: false };
      case 'compositionend':
        this.#composing = false;
        return { edits: textEdits(event.data ?? ''), prevent: false };
      case 'paste':
        return { edits: textEdits(event.text ?? ''), prevent: true };
      default:
        return { edits: [], prevent: false };
    }
  }

  #keydown(event) {
    const none = { edits: [], prevent: false };
    // Keys of an input method or an on-screen keyboard: their text comes with the insertion.
    if (event.isComposing || this.#composing || event.keyCode === 229 || event.key === 'Process') return none;
    if (kModifiers.has(event.key)) return none;
    const name = keyName(event);
    const leaving = this.#leaving;
    this.#leaving = name === 'Escape';
    if (name === 'Escape') return { edits: [], prevent: true };
    // Tab after Escape, and Shift+Tab always, leave the terminal as they do any other control.
    if (name === 'Shift+Tab' || (name === 'Tab' && leaving)) return none;
    const edit = kKeyEdits.get(name);
    return edit ? { edits: [edit], prevent: true } : none;
  }

  #beforeinput({ inputType, data, isComposing }) {
    if (isComposing || this.#composing || inputType === 'insertCompositionText') return { edits: [], prevent: false };
    const edit = kInputEdits.get(inputType);
    if (edit) return { edits: [edit], prevent: true };
    if (!kInsertions.has(inputType) || !data) return { edits: [], prevent: false };
    const edits = textEdits(data);
    // Text with a line end is not left in the text field: the line was handed over.
    return { edits, prevent: edits.includes('accept') };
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

  edit(edit) {
    const line = this.line;
    if (typeof edit === 'object') {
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
