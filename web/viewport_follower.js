// Keeps the line being typed in sight. Where the on-screen keyboard leaves less room than the
// window (it shrinks only the visual viewport, where the browser does not resize the page for it),
// the page takes the room left (--visible-height), has room as tall as the keyboard below it
// (--covered-height: the window scrolls no further than its own height, which the keyboard covers
// the bottom of), and the cursor's row, with the key bar below it where there is one, is scrolled
// into the part of the window that can be seen. An xterm.js addon: activate follows the visual
// viewport, dispose stops.

export class ViewportFollower {
  #term = null;
  #keyBar;
  #follow = null;

  // `keyBar()`: the key bar's element where it is shown, else null.
  constructor({ keyBar = () => null } = {}) {
    this.#keyBar = keyBar;
  }

  activate(term) {
    this.#term = term;
    const viewport = globalThis.visualViewport;
    if (!viewport) return;
    this.#follow = () => {
      // A pinch zoom shrinks the visual viewport too, but by its scale, which the keyboard leaves at 1.
      const visible = viewport.height * viewport.scale;
      const style = document.documentElement.style;
      style.setProperty('--visible-height', `${visible}px`);
      style.setProperty('--covered-height', `${Math.max(0, innerHeight - visible)}px`);
      // After the new layout and the terminal's fitting to it, which come before the next frame's.
      requestAnimationFrame(() => requestAnimationFrame(() => this.reveal()));
    };
    viewport.addEventListener('resize', this.#follow);
    this.#follow();
  }

  dispose() {
    if (this.#follow) globalThis.visualViewport?.removeEventListener('resize', this.#follow);
    this.#follow = null;
    this.#term = null;
  }

  // Scrolls the page so that the cursor's row, and the key bar below it where there is one, are
  // in the part of the window that can be seen, while the terminal has the focus (the line being
  // typed is then what the user looks at, and the bar's keys what they type with).
  reveal() {
    const term = this.#term;
    if (!term || document.activeElement !== term.textarea) return;
    const screen = term.element?.querySelector('.xterm-screen')?.getBoundingClientRect();
    if (!screen) return;
    const buffer = term.buffer.active;
    const rowHeight = screen.height / term.rows;
    const top = screen.top + (buffer.baseY + buffer.cursorY - buffer.viewportY) * rowHeight;
    const bar = this.#keyBar()?.getBoundingClientRect() ?? null;
    const bottom = Math.max(top + rowHeight, bar?.bottom ?? 0);
    const viewport = globalThis.visualViewport;
    const seenTop = viewport?.offsetTop ?? 0;
    const seenBottom = seenTop + (viewport?.height ?? innerHeight);
    if (top < seenTop) scrollBy(0, Math.floor(top - seenTop));
    else if (bottom > seenBottom) scrollBy(0, Math.ceil(Math.min(bottom - seenBottom, top - seenTop)));
  }
}
