// The terminal's text size, set with the page's two buttons (smaller, larger) and kept across
// visits in the browser's local storage. An xterm.js addon: loadAddon activates it, dispose
// undoes it. The buttons never take the focus from the terminal, so that a phone's on-screen
// keyboard stays open.

export const kTextSizes = { smallest: 10, largest: 28, usual: 15 };
const kStorageKey = 'tarvex.textSize';

// The size kept from an earlier visit, if it is one the page offers.
function keptSize(storage) {
  try {
    const size = Number(storage?.getItem(kStorageKey));
    if (Number.isInteger(size) && size >= kTextSizes.smallest && size <= kTextSizes.largest) return size;
  } catch {
    // A browser that keeps nothing for the page: the usual size.
  }
  return kTextSizes.usual;
}

export class TextSizeAddon {
  #term = null;
  #smaller;
  #larger;
  #storage;
  #onChange;
  #listeners = [];

  //   smaller, larger  the buttons (either may be missing)
  //   storage          where the size is kept (localStorage)
  //   onChange()       the size changed: the terminal is fitted to its box again
  constructor({ smaller, larger, storage = globalThis.localStorage, onChange = () => {} }) {
    this.#smaller = smaller;
    this.#larger = larger;
    this.#storage = storage;
    this.#onChange = onChange;
  }

  activate(term) {
    this.#term = term;
    this.#apply(keptSize(this.#storage));
    for (const [button, step] of [[this.#smaller, -1], [this.#larger, 1]]) {
      if (!button) continue;
      this.#listen(button, 'pointerdown', (event) => event.preventDefault());
      this.#listen(button, 'mousedown', (event) => event.preventDefault());
      this.#listen(button, 'click', () => this.#step(step));
    }
  }

  dispose() {
    for (const [target, type, listener] of this.#listeners) target.removeEventListener(type, listener);
    this.#listeners = [];
    this.#term = null;
  }

  get size() {
    return this.#term?.options.fontSize;
  }

  #listen(target, type, listener) {
    target.addEventListener(type, listener);
    this.#listeners.push([target, type, listener]);
  }

  #step(step) {
    const size = Math.min(Math.max(this.size + step, kTextSizes.smallest), kTextSizes.largest);
    if (size === this.size) return;
    this.#apply(size);
    try {
      this.#storage?.setItem(kStorageKey, String(size));
    } catch {
      // Kept for this visit only.
    }
  }

  #apply(size) {
    this.#term.options.fontSize = size;
    // A button at its end does nothing more: it says so, and keeps its place in the tab order.
    this.#smaller?.setAttribute('aria-disabled', String(size <= kTextSizes.smallest));
    this.#larger?.setAttribute('aria-disabled', String(size >= kTextSizes.largest));
    this.#onChange();
  }
}
