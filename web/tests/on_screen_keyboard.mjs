// A phone in Chromium's mobile emulation, and its on-screen keyboard, through the DevTools
// protocol (the driver's raw calls, kept to these helpers).

// A phone of 390 by 844 pixels, with touch.
export async function emulatePhone(cdp) {
  await cdp.send('Emulation.setDeviceMetricsOverride', { width: 390, height: 844, deviceScaleFactor: 3, mobile: true });
  await cdp.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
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
