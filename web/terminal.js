// The terminal: an xterm.js screen that shows what the program writes, and a line editor that
// hands the program whole lines, as the terminal build's line editor does. Keys typed while the
// program is not reading wait in a queue, so pasted lines run one after the other.

import { Terminal } from '@xterm/xterm';
import { FitAddon } from '@xterm/addon-fit';

const kInterrupted = Object.freeze({ interrupted: true });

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

// The next key in `data`: an escape sequence, a control character or one character.
function nextKey(data) {
  if (data[0] === '\x1b') {
    const csi = /^\x1b\[[0-9;?]*[\x40-\x7e]/.exec(data);
    if (csi) return csi[0];
    if (data.length > 1) return data.slice(0, data[1] === 'O' && data.length > 2 ? 3 : 2);
    return data;
  }
  return String.fromCodePoint(data.codePointAt(0));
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

export class TarvexTerminal {
  #term;
  #fit;
  #pending = '';  // keys not yet taken by a read
  #read = null;  // the read under way: {prompt, atCommandPrompt, resolve}
  #waitingForEnter = null;  // resolves when Enter is pressed after the session ended
  #words = [];
  #history = [];
  // The line being edited, as characters, the cursor's index in it, and where in history it is.
  #line = [];
  #cursor = 0;
  #historyIndex = 0;
  #draft = [];
  // Columns written on the screen's current line (wrapped rows included); during a read, where
  // the prompt starts, where the cursor is (right after drawn text or moved there), and whether
  // the prompt and line are drawn. Positions count columns from the start of the screen line.
  #lineWidth = 0;
  #origin = 0;
  #at = 0;
  #afterText = false;
  #drawn = false;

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
    this.#term.attachCustomKeyEventHandler((event) => this.#browserKey(event));
    this.#term.onData((data) => this.#input(data));
    this.#takeInsertedText(this.#term.textarea);
    this.#term.onResize(() => this.#redraw());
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
  }

  setWords(words) {
    this.#words = [...words];
  }

  // Shows `prompt` and resolves with the edited line, null for the end of input, or
  // {interrupted: true} for Ctrl-C.
  readLine(prompt, atCommandPrompt) {
    return new Promise((resolve) => {
      this.#read = { prompt, atCommandPrompt, resolve };
      this.#line = [];
      this.#cursor = 0;
      this.#historyIndex = this.#history.length;
      this.#origin = this.#lineWidth;
      this.#at = this.#origin;
      this.#drawn = false;
      this.#redraw();
      this.#takeKeys();
    });
  }

  // Says that the session ended and resolves when the user presses Enter.
  sessionEnded(status) {
    this.#pending = '';  // what was typed ahead was meant for the program that ended
    const reason = status === 0 ? 'The session ended.' : `Tarvex stopped with status ${status}.`;
    this.#show(`${this.#lineWidth > 0 ? '\n' : ''}\x1b[2m${reason} Press Enter to start a new one.\x1b[0m\n`);
    return new Promise((resolve) => {
      this.#waitingForEnter = resolve;
    });
  }

  // Writes plain text and keeps count of the columns on the current line.
  #show(text) {
    if (text === '') return;
    this.#term.write(text);
    const lastBreak = Math.max(text.lastIndexOf('\n'), text.lastIndexOf('\r'));
    if (lastBreak >= 0) this.#lineWidth = 0;
    for (const char of text.slice(lastBreak + 1)) {
      if (char >= ' ' && char !== '\x7f') this.#lineWidth += charWidth(char);
    }
  }

  // In screen-reader mode xterm.js takes characters from key events only: text that an on-screen
  // keyboard or an input method inserts without a key of its own is taken here.
  #takeInsertedText(textarea) {
    let keyTyped = false;
    textarea.addEventListener('keydown', (event) => {
      keyTyped = event.key !== 'Unidentified' && event.key !== 'Process' && event.keyCode !== 229;
    });
    textarea.addEventListener('input', (event) => {
      if (event.inputType === 'insertText' && event.data && !event.isComposing && !keyTyped) this.#input(event.data);
      keyTyped = false;
    });
  }

  // Ctrl-C copies when text is selected; Ctrl-V is left to the browser, which pastes.
  #browserKey(event) {
    if (event.type !== 'keydown' || !(event.ctrlKey || event.metaKey) || event.altKey) return true;
    const key = event.key.toLowerCase();
    if (key === 'c' && this.#term.hasSelection()) {
      navigator.clipboard?.writeText(this.#term.getSelection()).catch(() => {});
      return false;
    }
    return key !== 'v';
  }

  #input(data) {
    // Ctrl-C drops what was typed ahead of it, as a terminal flushes its input on an interrupt.
    const interrupt = data.lastIndexOf('\x03');
    if (interrupt >= 0) {
      this.#pending = data.slice(interrupt);
    } else {
      this.#pending += data;
    }
    if (this.#waitingForEnter) {
      const enter = this.#pending.search(/[\r\n]/);
      this.#pending = '';
      if (enter >= 0) {
        const start = this.#waitingForEnter;
        this.#waitingForEnter = null;
        start();
      }
      return;
    }
    this.#takeKeys();
  }

  #takeKeys() {
    while (this.#read && this.#pending !== '') {
      const key = nextKey(this.#pending);
      this.#pending = this.#pending.slice(key.length);
      this.#key(key);
    }
  }

  #key(key) {
    const line = this.#line;
    switch (key) {
      case '\r':
      case '\n':
        return this.#finish(line.join(''), '\n');
      case '\x03':
        return this.#finish(kInterrupted, '^C\n');
      case '\x04':
        if (line.length === 0) return this.#finish(this.#read.atCommandPrompt ? null : '', '\n');
        if (this.#cursor < line.length) line.splice(this.#cursor, 1);
        break;
      case '\t':
        return this.#complete();
      case '\x7f':
      case '\b':
        if (this.#cursor > 0) line.splice(--this.#cursor, 1);
        break;
      case '\x1b[3~':
        if (this.#cursor < line.length) line.splice(this.#cursor, 1);
        break;
      case '\x1b[D':
      case '\x1bOD':
      case '\x02':
        this.#cursor = Math.max(0, this.#cursor - 1);
        break;
      case '\x1b[C':
      case '\x1bOC':
      case '\x06':
        this.#cursor = Math.min(line.length, this.#cursor + 1);
        break;
      case '\x1b[H':
      case '\x1bOH':
      case '\x1b[1~':
      case '\x1b[7~':
      case '\x01':
        this.#cursor = 0;
        break;
      case '\x1b[F':
      case '\x1bOF':
      case '\x1b[4~':
      case '\x1b[8~':
      case '\x05':
        this.#cursor = line.length;
        break;
      case '\x0b':
        line.splice(this.#cursor);
        break;
      case '\x15':
        line.splice(0, this.#cursor);
        this.#cursor = 0;
        break;
      case '\x17': {
        let start = this.#cursor;
        while (start > 0 && line[start - 1] === ' ') --start;
        while (start > 0 && line[start - 1] !== ' ') --start;
        line.splice(start, this.#cursor - start);
        this.#cursor = start;
        break;
      }
      case '\x1b[A':
      case '\x1bOA':
      case '\x10':
        return this.#recall(-1);
      case '\x1b[B':
      case '\x1bOB':
      case '\x0e':
        return this.#recall(1);
      default:
        if (key.length > 2 || key < ' ' || key === '\x7f' || key[0] === '\x1b') return;
        line.splice(this.#cursor++, 0, key);
    }
    this.#redraw();
  }

  // Up and Down: older and newer lines of this visit; the line being typed is kept below them.
  #recall(step) {
    const index = this.#historyIndex + step;
    if (index < 0 || index > this.#history.length) return;
    if (this.#historyIndex === this.#history.length) this.#draft = this.#line;
    this.#historyIndex = index;
    this.#line = index === this.#history.length ? this.#draft : [...this.#history[index]];
    this.#cursor = this.#line.length;
    this.#redraw();
  }

  // Tab at the command prompt: completes the word before the cursor, or lists what it could be.
  #complete() {
    if (!this.#read.atCommandPrompt) return;
    const typed = this.#line.slice(0, this.#cursor).join('');
    const { insert, matches } = completeWord(typed, this.#words);
    if (insert !== '') {
      this.#line.splice(this.#cursor, 0, ...insert);
      this.#cursor += insert.length;
      this.#redraw();
    } else if (matches.length > 1) {
      this.#moveTo(this.#layout().end);
      this.#show(`\n${matches.join('  ')}\n`);
      this.#origin = 0;
      this.#at = 0;
      this.#drawn = false;
      this.#redraw();
    }
  }

  // Ends the read: the cursor goes past the line, `echo` is shown, the program gets `result`.
  #finish(result, echo) {
    this.#moveTo(this.#layout().end);
    this.#show(echo);
    if (typeof result === 'string' && result !== '') {
      const previous = this.#history.at(-1);
      if (previous !== result) this.#history.push(result);
    }
    const { resolve } = this.#read;
    this.#read = null;
    this.#drawn = false;
    resolve(result);
  }

  // Where each character of the prompt and line lands, counted in columns from the start of the
  // screen line (a character too wide for the rest of a row goes to the next one).
  #layout() {
    const cols = this.#term.cols;
    const positions = [];
    let x = this.#origin;
    for (const char of [...this.#read.prompt, ...this.#line]) {
      const width = charWidth(char);
      if (width > 0 && (x % cols) + width > cols) x += cols - (x % cols);
      positions.push(x);
      x += width;
    }
    const promptLength = [...this.#read.prompt].length;
    const cursor = positions[promptLength + this.#cursor] ?? x;
    return { end: x, cursor };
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

  // Draws the prompt and the line anew from the prompt's start and puts the cursor in place.
  #redraw() {
    if (!this.#read) return;
    const { end, cursor } = this.#layout();
    let sequence = '';
    if (this.#drawn) {
      this.#moveTo(this.#origin);
      sequence += '\x1b[J';
    }
    sequence += this.#read.prompt + this.#line.join('');
    this.#term.write(sequence);
    this.#drawn = true;
    this.#at = end;
    this.#afterText = true;
    this.#lineWidth = end;
    this.#moveTo(cursor);
  }
}
