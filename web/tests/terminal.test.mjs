// The page's terminal taken away (dispose): a second terminal, made in the page beside the
// page's own, with a line being edited, disposed of. It leaves nothing in its place, nothing
// listening on the page (the document, the colour scheme, the controls, its box's size), and
// the events it listened to do nothing and throw nothing; the page's own terminal goes on.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { eachEngine, openSite } from './browser.mjs';

const kOhmsLaw = 'Tarvex>ohmslaw\nLeave one answer blank\nEnter Voltage:12\nEnter Current:20m\nResistance:600.000 \n' +
  'Power:240.000m\nTarvex>';

// In the page: makes a terminal, edits a line in it, disposes of it while the line is drawn, and
// sends it the events it listened to. Returns what is still listening that it started listening
// to (on a target still on the page, or not a part of it: the document, the colour scheme), what
// observers of a box's size it left observing, and what is left in its place.
const kDisposed = () => {
  const listening = [];
  const observing = new Set();
  const { addEventListener, removeEventListener } = EventTarget.prototype;
  const Observer = globalThis.ResizeObserver;
  EventTarget.prototype.addEventListener = function (type, listener, options) {
    listening.push({ target: this, type, listener });
    return addEventListener.call(this, type, listener, options);
  };
  EventTarget.prototype.removeEventListener = function (type, listener, options) {
    const at = listening.findIndex((entry) => entry.target === this && entry.type === type && entry.listener === listener);
    if (at >= 0) listening.splice(at, 1);
    return removeEventListener.call(this, type, listener, options);
  };
  globalThis.ResizeObserver = class extends Observer {
    observe(...args) {
      observing.add(this);
      return super.observe(...args);
    }

    disconnect() {
      observing.delete(this);
      return super.disconnect();
    }
  };
  const schemes = [];
  let element;
  try {
    element = document.createElement('div');
    // With a key bar of its own, as the page's terminal has one.
    element.append(document.querySelector('.key-bar').cloneNode(true));
    document.getElementById('terminal').after(element);
    const terminal = new globalThis.tarvex.pageTerminal.constructor(element);
    schemes.push(...listening.filter(({ target }) => target instanceof MediaQueryList).map(({ target }) => target));
    terminal.write('Brindlewick Tarvex v1.0\n');
    terminal.readLine('Tarvex>', 'command');
    document.execCommand('insertText', false, 'ohm');
    terminal.dispose();
  } finally {
    EventTarget.prototype.addEventListener = addEventListener;
    EventTarget.prototype.removeEventListener = removeEventListener;
    globalThis.ResizeObserver = Observer;
  }
  document.dispatchEvent(new Event('selectionchange'));
  for (const scheme of schemes) scheme.dispatchEvent(new Event('change'));
  for (const id of ['copy-session', 'text-smaller', 'text-larger']) document.getElementById(id).click();
  const name = (target) => (target instanceof Element ? `${target.tagName.toLowerCase()}${target.id ? `#${target.id}` : ''}`
    : target.constructor.name);
  const left = listening.filter(({ target }) => !(target instanceof Node) || target.isConnected)
    .map(({ target, type }) => `${name(target)} ${type}`);
  // The key bar is the page's markup: it stays, and only it.
  const bar = element.querySelector(':scope > .key-bar');
  bar?.remove();
  return { left, observing: observing.size, schemes: schemes.length, bar: bar !== null, inItsPlace: element.innerHTML };
};

eachEngine((engine) => {
  let browser;
  let page;
  before(async () => ({ browser, page } = await openSite(engine)));
  after(() => browser?.close());

  test('a terminal disposed of leaves nothing listening and nothing in its place', async () => {
    await page.reload();
    const disposed = await page.evaluate(kDisposed);
    assert.deepEqual(disposed, { left: [], observing: 0, schemes: 2, bar: true, inItsPlace: '' });
    // Whatever the disposed terminal still had queued would have run by now; the page's own
    // terminal takes the keys again.
    await page.evaluate(() => globalThis.tarvex.terminal.focus());
    await page.type('ohmslaw\n12\n20m\n');
    await page.waitForScreenEnd(kOhmsLaw);
    assert.deepEqual(await page.errors(), []);
  });
});
