// What screen readers are told of the terminal: its text field named as the terminal's element
// is, and a log of each whole line the program wrote, in place of xterm.js's live region, which
// reads out each character drawn, the echo of typing too. An xterm.js addon (loaded after the
// terminal is opened): dispose takes the log away and gives xterm.js its live region back.

const kLogLines = 200;  // lines the log keeps

export class ScreenReaderLog {
  #log = null;
  #liveRegion = null;
  #heard = '';  // the program's text since its last line end

  activate(term) {
    const element = term.element.parentElement;
    for (const name of ['aria-label', 'aria-describedby']) {
      if (element.hasAttribute(name)) term.textarea.setAttribute(name, element.getAttribute(name));
    }
    this.#liveRegion = element.querySelector('.live-region');
    this.#liveRegion?.removeAttribute('aria-live');
    this.#liveRegion?.setAttribute('aria-hidden', 'true');
    this.#log = document.createElement('div');
    this.#log.className = 'terminal-log';
    this.#log.setAttribute('role', 'log');
    this.#log.setAttribute('aria-label', 'Tarvex output');
    element.append(this.#log);
  }

  dispose() {
    this.#log?.remove();
    this.#log = null;
    this.#liveRegion?.setAttribute('aria-live', 'assertive');
    this.#liveRegion?.removeAttribute('aria-hidden');
  }

  // Adds each whole line of `text` to the log, once, without the colours.
  hear(text) {
    if (!this.#log) return;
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
}
