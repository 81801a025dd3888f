// A session of every command typed into the page: the terminal must show what the native program
// writes for the same lines, byte for byte, with each typed line after its prompt.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { forEachEngine, kNativeProgram, openBrowser, openPage } from './browser.mjs';

const kSession = readFileSync(fileURLToPath(new URL('every_command.txt', import.meta.url)), 'utf8');
const kSettings = '; LM317 in a TO-220 case\nVref=1.25\ndvMin=3\ndvMax=40\n';
const kEnded = 'The session ended. Press Enter to start a new one.';

// Where `shown` stops being `transcript` with each of `lines` and a line end put in, in order,
// each where a prompt waits (where the transcript's line has not ended): -1 when it is that.
export function mismatch(shown, transcript, lines) {
  // offset[k]: what the first k lines add to the screen.
  const offset = [0];
  for (const line of lines) offset.push(offset.at(-1) + line.length + 1);
  const seen = new Set();
  const pending = [[0, 0]];
  let furthest = 0;
  while (pending.length > 0) {
    const [i, k] = pending.pop();
    const key = i * (lines.length + 1) + k;
    if (seen.has(key)) continue;
    seen.add(key);
    const at = i + offset[k];
    furthest = Math.max(furthest, at);
    if (i === transcript.length && k === lines.length && at === shown.length) return -1;
    if (i < transcript.length && transcript[i] === shown[at]) pending.push([i + 1, k]);
    if (k < lines.length && (i === 0 || transcript[i - 1] !== '\n') && shown.startsWith(`${lines[k]}\n`, at)) {
      pending.push([i, k + 1]);
    }
  }
  return furthest;
}

// The native program's transcript, in a folder whose tarvex.dir holds the settings file.
const folder = mkdtempSync(join(tmpdir(), 'tarvex-native-'));
process.on('exit', () => rmSync(folder, { recursive: true, force: true }));
mkdirSync(join(folder, 'tarvex.dir'));
const settingsFile = join(folder, 'tarvex.dir', 'Regler-ü.vrg');  // a name that is not ASCII
writeFileSync(settingsFile, kSettings);
const transcript = execFileSync(kNativeProgram, { cwd: folder, input: kSession, encoding: 'utf8' });

forEachEngine('a session of every command shows the native program\'s output with the typed lines, without an error', async (engine) => {
  const browser = await openBrowser({ engine });
  try {
    const page = await openPage(browser);
    await page.setInputFiles('#files input[type=file]', [settingsFile]);
    await page.waitFor(() => document.querySelector('#files [role=status]').textContent === 'Regler-ü.vrg was added.');
    await page.type(kSession);
    await page.waitForLastLine(kEnded, 60000);
    const shown = `${(await page.screen()).slice(0, -kEnded.length)}`;
    const lines = kSession.split('\n').slice(0, -1);
    const at = mismatch(shown, transcript, lines);
    assert.equal(at, -1, `the screen differs from the native program's output here:\n` +
      `${shown.slice(Math.max(0, at - 300), at)}<<<HERE>>>${shown.slice(at, at + 200)}`);
    console.log(`screenshot: ${await page.saveScreenshot(`session-${engine}`)}`);
    // A new session after the program's exit, and its exit again.
    await page.press('Enter');
    await page.waitForLastLine('Tarvex>');
    await page.type('exit\n');
    await page.waitForLastLine(kEnded);
    assert.deepEqual(await page.errors(), []);
    assert.equal(await page.isVisible('#update'), false);  // a first visit has no update to offer
  } finally {
    await browser.close();
  }
});
