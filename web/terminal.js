// The terminal: an xterm.js screen that shows what the program writes, and the line editor
// (line_editor.js) that hands the program whole lines, as the terminal build's line editor does.
// The browser's keys and the changes of the terminal's text field are read here, each once, and
// the field is kept equal to the line; xterm.js only draws. On a touch screen the key bar
// (key_bar.js) gives the keys a phone's keyboard lacks. Edits made while the program is not
// reading wait in a queue, so pasted lines run one after the other. A log beside the screen tells
// screen readers what the program wrote, and nothing of what is typed, which they read out
// themselves.

import { Terminal } from '@xterm/xterm';
import { FitAddon } from '@xterm/addon-fit';
import { KeyBar, inputModeFor } from './key_bar.js';
import { InputReader, LineEditor, kInterrupted, readKind } from './line_editor.js';

const kLogLines = 200;  // lines the screen readers' log keeps
// The note after a session, in a grey that keeps a contrast of 7:1 on the terminal's background.
const kDim = '\x1b[38;2;168;173;176m';

// Columns a character takes on the screen, as xterm.js counts them (Unicode 6 widths).
function charWidth(char) {
  const code = char.codePointAt(0);
  if (code === 0x200b || /\p{Mn}|\p{Me}/u.test(char)) return 0;
  const wide =
    (code >= 0x1100 && code <= 0x115f) ||
    (code >= 0x2e80 && code <= 0xa4cf && code !== 0x303f) ||
    (code >= 0xac00 && code <= 0xd7a3) ||
    (code >= 0xf900 && code <= 0xfaff) ||
    (code >= 0xfe30 && code <= 0xfe6f) ||
    (code >= 0xff00 && code <= 0xff60) ||
    (code >= 0xffe0 && code <= 0xffe6) ||
    (code >= 0x1f300 && code <= 0x1f64f) ||
    (code >= 0x1f900 && code <= 0x1f9ff) ||
    (code >= 0x20000 && code <= 0x3fffd);
  return wide ? 2 : 1;
}

export class TarvexTerminal {
  #term;
  #fit;
  #reader = new InputReader();
  #editor = new LineEditor();
  #pending = [];  // edits not yet taken by a read
  #read = null;  // the read under way: {prompt, resolve}
  #waitingForEnter = null;  // resolves when Enter is pressed after the session ended
  #keyBar = null;
  // Columns written on the screen's current line (wrapped rows included); during a read, where
  // the prompt starts, where the cursor is (right after drawn text or moved there), and the
  // characters of prompt and line on the screen (null before they are drawn). Positions count
  // columns from the start of the screen line.
  #lineWidth = 0;
  #origin = 0;
  #at = 0;
  #afterText = false;
  #drawn = null;
  // The screen readers' log, and the program's text since its last line end.
  #log;
  #heard = '';

  constructor(element) {
    this.#term = new Terminal({
      convertEol: true,
      screenReaderMode: true,
      scrollback: 10000,
      cursorBlink: true,
      fontFamily: '"DejaVu Sans Mono", "Liberation Mono", Menlo, Consolas, monospace',
      fontSize: 15,
      theme: { background: '#1b1d1e', foreground: '#e6e6e6', scrollbarSliderBackground: 'rgba(255, 255, 255, 0.15)' },
    });
    this.#fit = new FitAddon();
    this.#term.loadAddon(this.#fit);
    this.#term.open(element);
    // xterm.js turns keys into terminal input itself; here the events are read instead, so it
    // keeps only the scrolling keys (Shift+PageUp, Shift+PageDown).
    this.#term.attachCustomKeyEventHandler((event) => event.shiftKey && /^Page(Up|Down)$/.test(event.key));
    const textarea = this.#term.textarea;
    // No help from the keyboard that would change what is typed behind the page's back.
    for (const [name, value] of [['autocapitalize', 'off'], ['autocorrect', 'off'], ['autocomplete', 'off'],
      ['spellcheck', 'false'], ['inputmode', 'text']]) {
      textarea.setAttribute(name, value);
    }
    for (const type of ['keydown', 'keyup', 'beforeinput', 'input', 'compositionstart', 'compositionend', 'paste', 'focus']) {
      textarea.addEventListener(type, (event) => this.#browserEvent(event));
    }
    // A caret moved in the field (an on-screen keyboard's cursor keys or gestures).
    document.addEventListener('selectionchange', (event) => {
      if (document.activeElement === textarea) this.#browserEvent(event);
    });
    // The key bar, after the screen in the order of the page's controls.
    const bar = element.querySelector('.key-bar');
    if (bar) {
      element.append(bar);
      this.#keyBar = new KeyBar(bar, (key) => this.#pressKey(key));
    }
    this.#speak(element, textarea);
    this.#term.onResize(() => this.#redraw(true));
    new ResizeObserver(() => this.#fit.fit()).observe(element);
    this.#fit.fit();
    this.#term.focus();
  }

  // The xterm.js terminal, for the browser's console and the page's tests.
  get xterm() {
    return this.#term;
  }

  // Shows text the program wrote.
  write(text) {
    this.#show(text);
    this.#hear(text);
  }

  setWords(words) {
    this.#editor.setWords(words);
  }

  // Shows `prompt` and resolves with the edited line, null for the end of input, or
  // {interrupted: true} for Ctrl-C. `kind` says what the program reads (line_editor.js's
  // kReadKinds; true and false for a command line or not): the on-screen keyboard and the key bar
  // fit it.
  readLine(prompt, kind) {
    const reads = readKind(kind);
    this.#term.textarea.setAttribute('inputmode', inputModeFor(reads));
    this.#keyBar?.show(reads);
    return new Promise((resolve) => {
      this.#read = { prompt, resolve };
      this.#editor.begin(reads === 'command');
      this.#origin = this.#lineWidth;
      this.#at = this.#origin;
      this.#drawn = null;
      this.#hear(`${prompt}\n`);
      this.#redraw();
      this.#takeEdits();
      this.#syncField();
    });
  }

  // Says that the session ended and resolves when the user presses Enter.
  sessionEnded(status) {
    this.#pending = [];  // what was typed ahead was meant for the program that ended
    const reason = status === 0 ? 'The session ended.' : `Tarvex stopped with status ${status}.`;
    const note = `${reason} Press Enter to start a new one.`;
    this.#show(`${this.#lineWidth > 0 ? '\n' : ''}${kDim}${note}\x1b[0m\n`);
    this.#hear(`\n${note}\n`);
    this.#syncField();
    return new Promise((resolve) => {
      this.#waitingForEnter = resolve;
    });
  }

  // Names the terminal's text field as the element is named, and gives screen readers the log in
  // place of xterm.js's live region, which reads out each character drawn, the echo of typing too.
  #speak(element, textarea) {
    for (const name of ['aria-label', 'aria-describedby']) {
      if (element.hasAttribute(name)) textarea.setAttribute(name, element.getAttribute(name));
    }
    const liveRegion = element.querySelector('.live-region');
    liveRegion?.removeAttribute('aria-live');
    liveRegion?.setAttribute('aria-hidden', 'true');
    this.#log = document.createElement('div');
    this.#log.className = 'terminal-log';
    this.#log.setAttribute('role', 'log');
    this.#log.setAttribute('aria-label', 'Tarvex output');
    element.append(this.#log);
  }

  // Adds each whole line of the program's text to the log, once, without the colours.
  #hear(text) {
    const lines = (this.#heard + text.replace(/\x1b\[[0-9;?]*[\x40-\x7e]/g, '')).split(/\r?\n/);
    this.#heard = lines.pop();
    for (const line of lines) {
      if (line.trim() === '') continue;
      const paragraph = document.createElement('p');
      paragraph.textContent = line;
      this.#log.append(paragraph);
    }
    while (this.#log.childElementCount > kLogLines) this.#log.firstElementChild.remove();
  }

  // Writes plain text and keeps count of the columns on the current line.
  #show(text) {
    if (text === '') return;
    this.#term.write(text);
    const lastBreak = Math.max(text.lastIndexOf('\n'), text.lastIndexOf('\r'));
    if (lastBreak >= 0) this.#lineWidth = 0;
    for (const char of text.slice(lastBreak + 1).replace(/\x1b\[[0-9;?]*[\x40-\x7e]/g, '')) {
      if (char >= ' ' && char !== '\x7f') this.#lineWidth += charWidth(char);
    }
  }

  // Every key and every change of the terminal's text field comes here, with the field as it is
  // now, and the line editor's reader says what it means.
  #browserEvent(event) {
    if (event.type === 'keydown' && this.#copies(event)) return;
    const textarea = this.#term.textarea;
    const { edits, prevent, rewrite } = this.#reader.read({
      type: event.type === 'selectionchange' ? 'select' : event.type,
      key: event.key,
      keyCode: event.keyCode,
      ctrlKey: event.ctrlKey,
      metaKey: event.metaKey,
      altKey: event.altKey,
      shiftKey: event.shiftKey,
      isComposing: event.isComposing,
      inputType: event.inputType,
      data: event.data,
      cancelable: event.cancelable,
      value: textarea.value,
      caret: textarea.selectionEnd,
    });
    if (prevent) event.preventDefault();
    if (edits.length > 0) this.#input(edits);
    this.#syncField(rewrite);
  }

  // A key of the key bar: the edit of that key, as if it were pressed on a keyboard.
  #pressKey(key) {
    const { edits, rewrite } = this.#reader.key(key);
    if (document.activeElement !== this.#term.textarea) this.#term.focus();
    if (edits.length > 0) this.#input(edits);
    this.#syncField(rewrite);
  }

  // The text field holds the line being edited, with its caret at the cursor, as input methods
  // and on-screen keyboards expect (their Backspace deletes from the field, and does nothing in an
  // empty one), and as the reader compares each change with. It holds nothing while no line is
  // being edited. A composition is left alone unless `force` (the line was handed over, or a key
  // of the key bar was pressed); the field is written only where it differs, and so also mended
  // after xterm.js empties it (on a paste, before the browser puts the text in, and on a blur).
  #syncField(force = false) {
    if (this.#reader.composing && !force) return;
    const textarea = this.#term.textarea;
    const editing = this.#read !== null && this.#pending.length === 0;
    const value = editing ? this.#editor.text : '';
    const caret = editing ? this.#editor.caret : 0;
    // The reader first: a caret's move that the browser reports is then no move.
    this.#reader.field(value, caret);
    if (textarea.value !== value) textarea.value = value;
    // The caret only where the field has the focus (some browsers give it the focus with the
    // caret); a field that gets the focus is synced then.
    const focused = document.activeElement === textarea;
    if (focused && (textarea.selectionStart !== caret || textarea.selectionEnd !== caret)) {
      textarea.setSelectionRange(caret, caret);
    }
  }

  // Ctrl-C copies when text is selected.
  #copies(event) {
    if (!(event.ctrlKey || event.metaKey) || event.altKey || event.key.toLowerCase() !== 'c') return false;
    if (!this.#term.hasSelection()) return false;
    navigator.clipboard?.writeText(this.#term.getSelection()).catch(() => {});
    event.preventDefault();
    return true;
  }

  #input(edits) {
    for (const edit of edits) {
      // Ctrl-C drops what was typed ahead of it, as a terminal flushes its input on an interrupt.
      if (edit === 'interrupt') this.#pending = [];
      this.#pending.push(edit);
    }
    if (this.#waitingForEnter) {
      const enter = this.#pending.includes('accept');
      this.#pending = [];
      if (enter) {
        const start = this.#waitingForEnter;
        this.#waitingForEnter = null;
        start();
      }
      return;
    }
    this.#takeEdits();
  }

  #takeEdits() {
    while (this.#read && this.#pending.length > 0) {
      const outcome = this.#editor.edit(this.#pending.shift());
      if (outcome?.done !== undefined) this.#finish(outcome.done);
      else if (outcome?.matches) this.#list(outcome.matches);
      else this.#redraw();
    }
  }

  // Tab's list of the words the line could go on as, below it; then the prompt and line again.
  #list(matches) {
    this.#moveTo(this.#layout().end);
    const list = matches.join('  ');
    this.#show(`\n${list}\n`);
    this.#hear(`${list}\n`);
    this.#origin = 0;
    this.#at = 0;
    this.#drawn = null;
    this.#redraw();
  }

  // Ends the read: the cursor goes past the line, the program gets `result`.
  #finish(result) {
    this.#moveTo(this.#layout().end);
    this.#show(result === kInterrupted ? '^C\n' : '\n');
    const { resolve } = this.#read;
    this.#read = null;
    this.#drawn = null;
    resolve(result);
  }

  // Where each character of the prompt and line lands, counted in columns from the start of the
  // screen line (a character too wide for the rest of a row goes to the next one).
  #layout() {
    const cols = this.#term.cols;
    const chars = [...this.#read.prompt, ...this.#editor.line];
    const positions = [];
    let x = this.#origin;
    for (const char of chars) {
      const width = charWidth(char);
      if (width > 0 && (x % cols) + width > cols) x += cols - (x % cols);
      positions.push(x);
      x += width;
    }
    const promptLength = [...this.#read.prompt].length;
    const cursor = positions[promptLength + this.#editor.cursor] ?? x;
    return { chars, positions, end: x, cursor };
  }

  // The row a position is on; text that ends at the right margin leaves the cursor on its row.
  #row(position, afterText) {
    const cols = this.#term.cols;
    if (afterText && position > 0 && position % cols === 0) return position / cols - 1;
    return Math.floor(position / cols);
  }

  #moveTo(position) {
    if (!this.#drawn || position === this.#at) return;
    const up = this.#row(this.#at, this.#afterText) - this.#row(position, false);
    let sequence = up > 0 ? `\x1b[${up}A` : up < 0 ? `\x1b[${-up}B` : '';
    sequence += `\x1b[${(position % this.#term.cols) + 1}G`;
    this.#term.write(sequence);
    this.#at = position;
    this.#afterText = false;
  }

  // Draws what changed of the prompt and line (all of it when `whole`), and puts the cursor in
  // place. Typing at the end of the line writes just the character: the screen shows it once.
  #redraw(whole = false) {
    if (!this.#read) return;
    const { chars, positions, end, cursor } = this.#layout();
    const drawn = whole ? null : this.#drawn;
    // Where the text from character `i` on starts: right after the one before it.
    const after = (i) => (i === 0 ? this.#origin : positions[i - 1] + charWidth(chars[i - 1]));
    let from = 0;
    if (drawn) {
      while (from < chars.length && from < drawn.length && chars[from] === drawn[from]) ++from;
      // Not from the start of a row: the text is written from the row before, so that the
      // terminal wraps it as its own.
      while (from > 0 && after(from) % this.#term.cols === 0) --from;
    }
    if (this.#drawn && (whole || from < chars.length || from < drawn.length)) {
      this.#moveTo(after(from));
      this.#term.write('\x1b[J');
    }
    if (from < chars.length) {
      this.#term.write(chars.slice(from).join(''));
      this.#at = end;
      this.#afterText = true;
    }
    this.#drawn = chars;
    this.#lineWidth = end;
    this.#moveTo(cursor);
  }
}
