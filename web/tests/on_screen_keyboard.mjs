// A phone in Chromium's mobile emulation, and its on-screen keyboard, through the DevTools
// protocol (the driver's raw calls, kept to these helpers).

import { openBrowser, openPage } from './browser.mjs';

// A phone 390 pixels wide, with touch; `height` is what its window has (less while a keyboard
// that resizes the window is open).
export async function emulatePhone(cdp, height = 844) {
  await cdp.send('Emulation.setDeviceMetricsOverride', { width: 390, height, deviceScaleFactor: 3, mobile: true });
  await cdp.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
}

// Chromium as a phone, with a page on the site at its prompt, and the DevTools session that
// drives the phone; for a suite's `before`, whose `after` closes the browser.
export async function openPhone() {
  const browser = await openBrowser({ engine: 'chromium', viewport: { width: 390, height: 844 } });
  try {
    const page = await openPage(browser, { prompt: false });
    const cdp = await page.cdp();
    await emulatePhone(cdp);
    await page.reload();
    return { browser, page, cdp };
  } catch (error) {
    await browser.close();
    throw error;
  }
}

export const key = (type, keyCode, key, more = {}) =>
  ['Input.dispatchKeyEvent', { type, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode, key, ...more }];
export const kEnter = [key('keyDown', 13, 'Enter', { code: 'Enter', text: '\r' }), key('keyUp', 13, 'Enter', { code: 'Enter' })];
// A key of an on-screen keyboard: keydown 229, the text inserted, keyup 229.
export const onScreenKey = (char, keyName = 'Unidentified') =>
  [key('keyDown', 229, keyName), ['Input.insertText', { text: char }], key('keyUp', 229, keyName)];

// Sends the commands one after the other, each once the page has taken the one before; or, for
// `pipelined`, all at once, as a fast typist's keyboard does.
export async function deliver(cdp, commands, pipelined = false) {
  if (pipelined) {
    await Promise.all(commands.map(([method, params]) => cdp.send(method, params)));
    return;
  }
  for (const [method, params] of commands) await cdp.send(method, params);
}

// Types `text` key by key on the on-screen keyboard.
export const typeOnScreen = (cdp, text) => deliver(cdp, [...text].flatMap((char) => onScreenKey(char)));
