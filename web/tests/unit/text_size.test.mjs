// The terminal's text size: kept across visits, within its bounds, and the buttons' taps never
// take the focus.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { TextSizeAddon, kTextSizes } from '../../text_size.js';

class FakeButton extends EventTarget {
  attributes = {};
  setAttribute(name, value) {
    this.attributes[name] = value;
  }
}

function storage(items = {}) {
  return { items, getItem: (key) => items[key] ?? null, setItem: (key, value) => (items[key] = value) };
}

function press(button, times = 1) {
  for (let i = 0; i < times; ++i) {
    const down = new Event('pointerdown', { cancelable: true });
    button.dispatchEvent(down);
    assert.equal(down.defaultPrevented, true);
    button.dispatchEvent(new Event('click'));
  }
}

test('the size is kept across visits, and stays within its bounds', () => {
  const kept = storage();
  const [smaller, larger] = [new FakeButton(), new FakeButton()];
  let fitted = 0;
  const term = { options: { fontSize: 15 } };
  const addon = new TextSizeAddon({ smaller, larger, storage: kept, onChange: () => ++fitted });
  addon.activate(term);
  assert.equal(term.options.fontSize, kTextSizes.usual);
  press(larger, 3);
  assert.equal(term.options.fontSize, kTextSizes.usual + 3);
  assert.equal(kept.items['tarvex.textSize'], String(kTextSizes.usual + 3));
  assert.equal(fitted, 4);
  addon.dispose();
  larger.dispatchEvent(new Event('click'));
  assert.equal(term.options.fontSize, kTextSizes.usual + 3, 'a disposed addon does nothing');

  // The next visit.
  const next = { options: { fontSize: 15 } };
  new TextSizeAddon({ smaller, larger, storage: kept }).activate(next);
  assert.equal(next.options.fontSize, kTextSizes.usual + 3);
  press(smaller, 100);
  assert.equal(next.options.fontSize, kTextSizes.smallest);
  assert.equal(smaller.attributes['aria-disabled'], 'true');
  assert.equal(larger.attributes['aria-disabled'], 'false');
});

test('a size kept that the page does not offer, or storage that fails, gives the usual size', () => {
  for (const kept of [storage({ 'tarvex.textSize': '99' }), storage({ 'tarvex.textSize': 'big' }),
    { getItem: () => { throw new Error('denied'); }, setItem: () => { throw new Error('denied'); } }, undefined]) {
    const term = { options: { fontSize: 0 } };
    const larger = new FakeButton();
    new TextSizeAddon({ larger, storage: kept }).activate(term);
    assert.equal(term.options.fontSize, kTextSizes.usual);
    press(larger);
    assert.equal(term.options.fontSize, kTextSizes.usual + 1);
  }
});
