// The terminal: an xterm.js screen that shows what the program writes, and the line editor
// (line_editor.js) that hands the program whole lines, as the terminal build's line editor does.
// The browser's keys and the changes of the terminal's text field are read here, each once, and
// the field is kept equal to the line; xterm.js only draws. On a touch screen the key bar
// (key_bar.js) gives the keys a phone's keyboard lacks. Edits made while the program is not
// reading wait in a queue, so pasted lines run one after the other. Its other parts are xterm.js
// addons of their own: the drawing of the line being edited with the terminal's own cursor, and
// the queue that every write to the screen waits in (edited_line.js); the screen readers' log
// (screen_reader_log.js), which tells them what the program wrote and nothing of what is typed,
// which they read out themselves; the follower of the part of the window that can be seen
// (viewport_follower.js); the text size (text_size.js).

import { Terminal } from '@xterm/xterm';
import { FitAddon } from '@xterm/addon-fit';
import { EditedLine } from './edited_line.js';
import { KeyBar, inputModeFor } from './key_bar.js';
import { ScreenReaderLog } from './screen_reader_log.js';
import { TextSizeAddon } from './text_size.js';
import { ViewportFollower } from './viewport_follower.js';
import { InputReader, LineEditor, kInterrupted, keyName, readKind } from './line_editor.js';


// The terminal's colours, dark or light as the system asks (the page's style follows it too).
const kThemes = {
  dark: { background: '#1b1d1e', foreground: '#e6e6e6', cursor: '#e6e6e6',
    selectionBackground: 'rgba(124, 196, 255, 0.35)', scrollbarSliderBackground: 'rgba(255, 255, 255, 0.15)' },
  light: { background: '#ffffff', foreground: '#1b1d1e', cursor: '#1b1d1e', cursorAccent: '#ffffff',
    selectionBackground: 'rgba(11, 92, 173, 0.25)', scrollbarSliderBackground: 'rgba(0, 0, 0, 0.2)' },
};
const lightScheme = globalThis.matchMedia?.('(prefers-color-scheme: light)');
const theme = () => (lightScheme?.matches ? kThemes.light : kThemes.dark);
// The note after a session, in a grey that keeps a contrast of 7:1 on the terminal's background.
const dim = () => (lightScheme?.matches ? '\x1b[38;2;80;86;91m' : '\x1b[38;2;168;173;176m');

export class TarvexTerminal {
  #term;
  #fit;
  #textSize;
  #reader = new InputReader();
  #editor = new LineEditor();
  #pending = [];  // edits not yet taken by a read
  #read = null;  // the read under way: {resolve}, which takes the line when it is handed over
  #waitingForEnter = null;  // resolves when Enter is pressed after the session ended
  #keyBar = null;
  // The parts that are xterm.js addons: the line being edited, the screen readers' log, the
  // follower of the part of the window that can be seen.
  #follower = new ViewportFollower({ keyBar: () => (this.#keyBar?.shown ? this.#keyBar.element : null) });
  #editedLine = new EditedLine({ onDrawn: () => this.#follower.reveal() });
  #log = new ScreenReaderLog();
  // What dispose takes away besides the terminal and its addons: [target, type, listener] of each
  // listener added here, and the observer of the terminal's box.
  #listeners = [];
  #resizes = null;

  constructor(element) {
    this.#term = new Terminal({
      convertEol: true,
      screenReaderMode: true,
      scrollback: 10000,
      cursorBlink: true,
      fontFamily: '"DejaVu Sans Mono", "Liberation Mono", Menlo, Consolas, monospace',
      fontSize: 15,
      theme: theme(),
    });
    if (lightScheme) this.#listen(lightScheme, 'change', () => (this.#term.options.theme = theme()));
    this.#fit = new FitAddon();
    this.#term.loadAddon(this.#fit);
    this.#textSize = new TextSizeAddon({
      smaller: document.getElementById('text-smaller'),
      larger: document.getElementById('text-larger'),
      onChange: () => this.#fit.fit(),
    });
    this.#term.loadAddon(this.#textSize);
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
      this.#listen(textarea, type, (event) => this.#browserEvent(event));
    }
    // A caret moved in the field (an on-screen keyboard's cursor keys or gestures).
    this.#listen(document, 'selectionchange', (event) => {
      if (document.activeElement === textarea) this.#browserEvent(event);
    });
    // The key bar, after the screen in the order of the page's controls; a disposed terminal
    // takes none of its keys.
    const bar = element.querySelector('.key-bar');
    if (bar) {
      element.append(bar);
      this.#keyBar = new KeyBar(bar, (key) => this.#keyBar && this.#pressKey(key));
    }
    this.#term.loadAddon(this.#log);
    this.#term.loadAddon(this.#editedLine);
    this.#resizes = new ResizeObserver(() => this.#fit.fit());
    this.#resizes.observe(element);
    this.#term.loadAddon(this.#follower);
    this.#offerCopy(document.getElementById('copy-session'), document.getElementById('copy-status'));
    this.#fit.fit();
    this.#term.focus();
  }

  // Takes the terminal away, its addons and every listener added for it. A read under way is
  // left unanswered.
  dispose() {
    for (const [target, type, listener] of this.#listeners) target.removeEventListener(type, listener);
    this.#listeners = [];
    this.#resizes?.disconnect();
    this.#resizes = null;
    this.#keyBar?.dispose();
    this.#keyBar = null;
    // The addons first, last loaded first, while the terminal they undo their work in is whole
    // (xterm.js would dispose of them after itself).
    for (const addon of [this.#follower, this.#editedLine, this.#log, this.#textSize, this.#fit]) addon.dispose();
    this.#term.dispose();
  }

  // The xterm.js terminal, for the browser's console and the page's tests.
  get xterm() {
    return this.#term;
  }

  // Shows text the program wrote.
  write(text) {
    this.#editedLine.write(text);
    this.#log.hear(text);
  }

  // The session's text as the screen and its scrollback hold it: each line as the program wrote
  // it (rows that the terminal wrapped are joined), without blanks at line ends or below.
  text() {
    const buffer = this.#term.buffer.active;
    const lines = [];
    let wrapping = false;
    for (let i = 0; i < buffer.length; ++i) {
      const line = buffer.getLine(i);
      // A row that goes on in the next one keeps its blanks: they are inside the line.
      const next = buffer.getLine(i + 1);
      const goesOn = next?.isWrapped ?? false;
      // A wide character that did not fit in the last cell went to the next row and left that
      // cell empty; it is not a blank the program wrote.
      let end = line.length;
      if (goesOn && line.getCell(end - 1)?.getCode() === 0 && next.getCell(0)?.getWidth() === 2) --end;
      const text = line.translateToString(!goesOn, 0, end);
      if (wrapping) lines[lines.length - 1] += text;
      else lines.push(text);
      wrapping = goesOn;
    }
    return lines.map((line) => line.trimEnd()).join('\n').replace(/\n+$/, '');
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
      this.#read = { resolve };
      this.#editor.begin(reads === 'command');
      this.#editedLine.begin(prompt);
      this.#log.hear(`${prompt}\n`);
      this.#redraw();
      this.#takeEdits();
      this.#syncField();
    });
  }

  // Says that the session ended and resolves when the user presses Enter.
  sessionEnded(status) {
    this.#pending = [];  // what was typed ahead was meant for the program that ended
    // A read the program left unanswered (it failed meanwhile) ends with it: what is typed next is
    // for the next session.
    this.#read = null;
    this.#editedLine.abandon();
    const reason = status === 0 ? 'The session ended.' : `Tarvex stopped with status ${status}.`;
    const note = `${reason} Press Enter to start a new one.`;
    this.#editedLine.writeOnNewRow(`${dim()}${note}\x1b[0m\n`);
    this.#log.hear(`\n${note}\n`);
    this.#syncField();
    return new Promise((resolve) => {
      this.#waitingForEnter = resolve;
    });
  }

  #listen(target, type, listener) {
    target.addEventListener(type, listener);
    this.#listeners.push([target, type, listener]);
  }

  // Every key and every change of the terminal's text field comes here, with the field as it is
  // now, and the line editor's reader says what it means.
  #browserEvent(event) {
    if (event.type === 'keydown' && this.#copies(event)) return;
    const textarea = this.#term.textarea;
    const { edits, prevent, rewrite } = this.#reader.read({
      type: event.type === 'selectionchange' ? 'select' : event.type,
      key: event.key,
      code: event.code,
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

  // Ctrl-C copies when text is selected. Where the page has no clipboard (an address that is
  // not secure), the browser's own copy does it; a copy that fails is said.
  #copies(event) {
    if (keyName(event) !== 'Control+C') return false;
    if (!this.#term.hasSelection()) return false;
    if (!navigator.clipboard?.writeText) return true;
    event.preventDefault();
    navigator.clipboard.writeText(this.#term.getSelection()).catch((error) => {
      const status = document.getElementById('copy-status');
      if (status) status.textContent = `The selection could not be copied: ${error?.message ?? error}`;
    });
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
    const list = matches.join('  ');
    this.#editedLine.writeBelow(list);
    this.#log.hear(`${list}\n`);
  }

  // Ends the read: the cursor goes past the line, the program gets `result`.
  #finish(result) {
    const read = this.#read;
    this.#editedLine.end(result === kInterrupted ? '^C\n' : '\n');
    this.#read = null;
    read.resolve(result);
  }

  // Draws the line as the editor holds it now.
  #redraw() {
    this.#editedLine.draw(this.#editor.line, this.#editor.cursor);
  }

  // The control that copies the session's text, for those who cannot select it (a touch screen),
  // and its status line, which says whether it did.
  #offerCopy(button, status) {
    if (!button) return;
    this.#listen(button, 'click', async () => {
      status.textContent = '';
      try {
        await navigator.clipboard.writeText(this.text());
        status.textContent = 'The session was copied.';
      } catch (error) {
        status.textContent = `The session could not be copied: ${error?.message ?? error}`;
      }
    });
  }
}
