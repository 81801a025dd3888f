// The line being edited, drawn after its prompt with the terminal's own cursor: xterm.js alone
// knows how wide each character is, so the page remembers where the prompt starts, writes prompt
// and line from there, and reads back where the cursor landed. Writes are parsed later, so every
// write to the screen, the program's text too, waits in one queue of steps, and a step that reads
// a position first waits until what came before it is parsed. An xterm.js addon: activate draws
// the line again when the terminal is resized; dispose stops the queue and lets go of the places
// kept in the buffer.

export class EditedLine {
  #term = null;
  #onDrawn;
  #resize = null;
  #steps = Promise.resolve();
  // The redraw waiting in the queue, which later edits update instead of queueing one redraw each.
  #queuedDraw = null;
  // The line being edited, null while none is: its prompt, its text before and after the cursor
  // as last given, and where the prompt starts (null until it is drawn).
  #line = null;
  #markers = new Set();  // the places kept in the buffer

  // `onDrawn()`: the line was drawn, and the cursor is where it is in the line.
  constructor({ onDrawn = () => {} } = {}) {
    this.#onDrawn = onDrawn;
  }

  activate(term) {
    this.#term = term;
    this.#resize = term.onResize(() => this.#redraw());
  }

  dispose() {
    this.#resize?.dispose();
    this.#resize = null;
    for (const marker of this.#markers) marker.dispose();
    this.#markers.clear();
    this.#term = null;
    this.#line = null;
    this.#queuedDraw = null;
  }

  // Writes the program's text after everything queued before it.
  write(text) {
    if (text !== '') this.#then((term) => term.write(text));
  }

  // Writes text from the start of a row: the next one, where the cursor is not at the start of its own.
  writeOnNewRow(text) {
    this.#then(async (term) => {
      await this.#parsed();
      term.write(`${term.buffer.active.cursorX > 0 ? '\n' : ''}${text}`);
    });
  }

  // A line is edited after `prompt`, drawn from where the cursor is when it is first drawn.
  begin(prompt) {
    this.#line = { prompt, before: '', after: '', start: null };
  }

  // Draws the line again: its characters (an array) and the cursor's index in them.
  draw(characters, cursor) {
    if (!this.#line) return;
    this.#line.before = characters.slice(0, cursor).join('');
    this.#line.after = characters.slice(cursor).join('');
    this.#redraw();
  }

  // Writes text on the rows below the line, then the prompt and line again below it.
  writeBelow(text) {
    const line = this.#line;
    if (!line) return;
    this.#breakAfter(line, `\n${text}\n`);
    this.#redraw();
  }

  // Ends the line: the cursor goes to its end, then `text` ('\n', say) is written after it.
  end(text) {
    const line = this.#line;
    if (!line) return;
    this.#breakAfter(line, text);
    this.#line = null;
  }

  // Leaves the line as it is drawn (the session ended while it was edited).
  abandon() {
    const line = this.#line;
    this.#line = null;
    if (line) this.#then(() => line.start?.marker.dispose());
  }

  // Queues a step that writes to the screen; it runs when the steps before it have, and not once
  // the addon is disposed of.
  #then(step) {
    this.#queuedDraw = null;
    this.#steps = this.#steps
      .then(() => this.#term && step(this.#term))
      .catch((error) => console.error(error));
  }

  // Resolves when xterm.js has parsed everything written so far, so that the buffer shows it; never
  // once the addon is disposed of, so that the step waiting stops there.
  #parsed() {
    const term = this.#term;
    return new Promise((resolve) => term.write('', () => this.#term === term && resolve()));
  }

  // The whole line with the cursor at its end, then `text`; the line's start is let go, so that
  // a line drawn again starts where the cursor is then.
  #breakAfter(line, text) {
    const whole = { line, before: line.prompt + line.before + line.after, after: '' };
    this.#then(() => this.#draw(whole));
    this.#then((term) => {
      term.write(text);
      line.start?.marker.dispose();
      line.start = null;
    });
  }

  // Draws the prompt and line again, once the steps queued before have run.
  #redraw() {
    const line = this.#line;
    if (!line) return;
    const picture = { line, before: line.prompt + line.before, after: line.after };
    if (this.#queuedDraw) {
      this.#queuedDraw.picture = picture;
      return;
    }
    const queued = { picture };
    this.#then(() => {
      if (this.#queuedDraw === queued) this.#queuedDraw = null;
      return this.#draw(queued.picture);
    });
    this.#queuedDraw = queued;
  }

  // Writes prompt and line from where the prompt starts (the first time from where the cursor
  // is), erases what is left of the line drawn before, and puts the cursor where it is in the
  // line. Where it lands is read from the terminal, which knows each character's width. The
  // cursor is hidden meanwhile, so that it is never seen at the end of the line on its way back.
  async #draw({ line, before, after }) {
    const term = this.#term;
    await this.#parsed();
    term.write('\x1b[?25l');
    if (line.start === null) {
      line.start = this.#cursorPlace();
      term.scrollToBottom();  // a new prompt is in view even when the screen was scrolled up
    } else {
      term.write(this.#goTo(line.start));
    }
    term.write(before);
    if (after !== '') {
      await this.#parsed();
      const cursor = this.#cursorPlace();
      term.write(`${after}\x1b[J`);
      await this.#parsed();
      // A wide character that did not fit in the row's last cell went to the next row: so does the cursor.
      if (this.#emptyBeforeWrap(cursor)) ++cursor.cells;
      term.write(this.#goTo(cursor));
      cursor.marker.dispose();
    } else {
      term.write('\x1b[J');
    }
    term.write('\x1b[?25h');
    await this.#parsed();
    this.#onDrawn();
  }

  // Where the cursor is, kept as the cells from the start of its line as the program wrote it
  // (the first of the rows the terminal wrapped it onto), on a marker that moves with the buffer
  // as the screen scrolls. A cursor left at the right margin by text that filled the row counts
  // as at the start of the next row, where the next character goes.
  #cursorPlace() {
    const term = this.#term;
    const buffer = term.buffer.active;
    const row = buffer.baseY + buffer.cursorY;
    let first = row;
    while (first > 0 && buffer.getLine(first)?.isWrapped) --first;
    const marker = term.registerMarker(first - row);
    this.#markers.add(marker);
    marker.onDispose(() => this.#markers.delete(marker));
    return { marker, cells: (row - first) * term.cols + buffer.cursorX };
  }

  // Whether a place is the last cell of a row, left empty, where the row goes on in the next.
  #emptyBeforeWrap({ marker, cells }) {
    const { cols } = this.#term;
    if (cells % cols !== cols - 1) return false;
    const buffer = this.#term.buffer.active;
    const row = marker.line + Math.floor(cells / cols);
    return buffer.getLine(row)?.getCell(cols - 1)?.getChars() === '' && (buffer.getLine(row + 1)?.isWrapped ?? false);
  }

  // The escape sequence that moves the cursor to a place.
  #goTo({ marker, cells }) {
    const { cols, rows } = this.#term;
    const row = marker.line + Math.floor(cells / cols) - this.#term.buffer.active.baseY;
    return `\x1b[${Math.min(Math.max(row, 0), rows - 1) + 1};${(cells % cols) + 1}H`;
  }
}
