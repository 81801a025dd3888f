// The key bar: on a touch screen (the page's style shows it where the primary pointer is coarse),
// the keys a phone's keyboard lacks, below the terminal's screen and above the on-screen keyboard.
// Each button names its key (`data-key`: a key's name, as line_editor.js's keyName gives it, or
// the character it types); the terminal feeds it to the line editor as that key. The buttons never
// take the focus from the terminal's text field, so that the on-screen keyboard stays open.

// The on-screen keyboard that fits what the program reads (the text field's `inputmode`). A
// keyboard of digits lacks the prefix letters, the minus sign and, on some phones, Enter: the bar
// gives them.
const kInputModes = new Map([
  ['quantity', 'decimal'],
  ['number', 'decimal'],
  ['integer', 'numeric'],
  ['file-number', 'numeric'],
]);

export function inputModeFor(kind) {
  return kInputModes.get(kind) ?? 'text';
}

export class KeyBar {
  element;
  #readKeys;  // keys shown only for some reads (`data-reads`: their kinds)
  #enter;
  #listeners = [];  // [target, type, listener] of each listener added, for dispose
  #resizes;

  constructor(element, press) {
    this.element = element;
    this.#readKeys = [...element.querySelectorAll('[data-reads]')];
    this.#enter = element.querySelector('[data-key=Enter]');
    // A tap would move the focus to the button, and close the on-screen keyboard.
    for (const type of ['pointerdown', 'mousedown']) this.#listen(element, type, (event) => event.preventDefault());
    this.#listen(element, 'click', (event) => {
      const button = event.target.closest('button[data-key]');
      if (button) press(button.dataset.key);
    });
    // Shown only where the primary pointer is coarse, as the page's style lays it out.
    const touch = matchMedia('(pointer: coarse)');
    const showOnTouch = () => (element.hidden = !touch.matches);
    this.#listen(touch, 'change', showOnTouch);
    showOnTouch();
    // The terminal's screen leaves the bar's height free below it.
    const terminal = element.parentElement;
    this.#resizes = new ResizeObserver(() => terminal.style.setProperty('--key-bar-height', `${element.offsetHeight}px`));
    this.#resizes.observe(element);
  }

  // Stops listening: the bar stays on the page, as the page's markup has it, and does nothing.
  dispose() {
    for (const [target, type, listener] of this.#listeners) target.removeEventListener(type, listener);
    this.#listeners = [];
    this.#resizes.disconnect();
  }

  #listen(target, type, listener) {
    target.addEventListener(type, listener);
    this.#listeners.push([target, type, listener]);
  }

  // Whether the bar is on the page (a touch screen).
  get shown() {
    return !this.element.hidden && this.element.offsetHeight > 0;
  }

  // The keys for what the program reads now.
  show(kind) {
    for (const button of this.#readKeys) button.hidden = !button.dataset.reads.split(' ').includes(kind);
    this.#enter.hidden = inputModeFor(kind) === 'text';
  }
}
