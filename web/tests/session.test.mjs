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
const kBanner = 'Brindlewick Tarvex v1.0\nFor a list of commands type "help"\n';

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

// Ways a session fails, each forced in the page: the failure is said, and Enter starts a new
// session that works.
const kFailures = [
  {
    how: 'Emscripten aborts while the program runs',
    // The next session's imports, each of which calls Emscripten's abort once armed; armed at the
    // prompt, so that the program aborts as it takes the next line.
    prepare: () => {
      const instantiate = WebAssembly.instantiate;
      WebAssembly.instantiate = (module, imports) => {
        WebAssembly.instantiate = instantiate;
        const abort = Object.values(imports).flatMap((space) => Object.values(space))
          .find((value) => typeof value === 'function' && value.name === '_abort');
        if (!abort) throw new Error('the program imports no _abort');
        const wrapped = {};
        for (const [space, functions] of Object.entries(imports)) {
          wrapped[space] = {};
          for (const [name, value] of Object.entries(functions)) {
            wrapped[space][name] = typeof value !== 'function' ? value : (...args) => {
              if (globalThis.tarvexAbortArmed) {
                globalThis.tarvexAbortArmed = false;
                abort();
              }
              return value(...args);
            };
          }
        }
        return instantiate.call(WebAssembly, module, wrapped);
      };
    },
    restart: true,
    arm: () => {
      globalThis.tarvexAbortArmed = true;
    },
    lines: 'ohmslaw\n',
    says: 'Tarvex failed: the program aborted.',
  },
  {
    how: 'what the program calls throws',
    prepare: () => {},
    restart: false,
    // The page's terminal fails as it is given the program's next text (xterm.js itself draws
    // later, from a queue, where a throw cannot reach the program).
    arm: () => {
      const terminal = globalThis.tarvex.pageTerminal;
      terminal.write = function (text) {
        if (text.includes('Leave one answer blank')) {
          delete terminal.write;
          throw new Error('the terminal failed');
        }
        return Object.getPrototypeOf(terminal).write.call(this, text);
      };
    },
    lines: 'ohmslaw\n',
    says: 'Tarvex failed: the terminal failed.',
  },
  {
    how: 'a read fails',
    prepare: () => {},
    restart: false,
    // The program waits for the command word already: the read that fails is the next, inside
    // the dialogue. The program ends as on a failed read of its input, with its message and status.
    arm: () => {
      const terminal = globalThis.tarvex.pageTerminal;
      terminal.readLine = function () {
        delete terminal.readLine;
        return Promise.reject(new Error('the keyboard failed'));
      };
    },
    lines: 'fuse\n',
    says: 'tarvex: cannot read input: I/O error',
  },
  {
    how: 'a C++ exception leaves the program',
    prepare: () => {},
    restart: false,
    // As Emscripten throws it from the program's code resumed after a read: its address, a
    // number, as the reason of a promise that nothing handles. From a script of the page's own, as
    // the program's glue is: Chromium tells the page of no rejection in a script a driver runs.
    arm: () => {
      const script = document.createElement('script');
      script.textContent = `{
        const terminal = globalThis.tarvex.pageTerminal;
        terminal.readLine = function (...args) {
          delete terminal.readLine;
          Promise.reject(1234);
          return Object.getPrototypeOf(terminal).readLine.apply(this, args);
        };
      }`;
      document.head.append(script);
      // The next session starts slowly: what is typed meanwhile is not for the read that was
      // left unanswered.
      const instantiate = WebAssembly.instantiate;
      WebAssembly.instantiate = (...args) => {
        WebAssembly.instantiate = instantiate;
        return new Promise((wait) => setTimeout(wait, 1000)).then(() => instantiate(...args));
      };
    },
    lines: 'ohmslaw\n',
    says: 'Tarvex failed: an exception left the program.',
  },
  {
    how: 'the program cannot be instantiated',
    prepare: () => {},
    restart: false,
    arm: () => {
      const instantiate = WebAssembly.instantiate;
      WebAssembly.instantiate = () => {
        WebAssembly.instantiate = instantiate;
        return Promise.reject(new Error('out of memory'));
      };
    },
    lines: null,  // a new session
    says: 'Tarvex could not start: out of memory.',
  },
];

forEachEngine('a session that fails says so, and Enter starts a new one that works', async (engine) => {
  const browser = await openBrowser({ engine });
  try {
    const page = await openPage(browser);
    const newSession = async (prompt = true) => {
      await page.type('exit\n');
      await page.waitForLastLine(kEnded);
      await page.press('Enter');
      if (prompt) await page.waitForLastLine('Tarvex>');
    };
    for (const { how, prepare, restart, arm, lines, says } of kFailures) {
      await page.evaluate(prepare);
      if (restart) await newSession();
      await page.evaluate(arm);
      if (lines) await page.type(lines);
      else await newSession(false);
      const stopped = 'Tarvex stopped with status 1. Press Enter to start a new one.';
      await page.waitForLastLine(stopped);
      assert.deepEqual((await page.screen()).split('\n').slice(-2), [says, stopped], how);

      // Typed at once, while the new session starts: the lines wait for its reads.
      const before = await page.screen();
      await page.press('Enter');
      await page.type('fuse\n12\n2\n');
      const fuse = `${kBanner}Tarvex>fuse\nEnter Voltage:12\nEnter Amps:2\nFuse Rating: 3.0A\nTarvex>`;
      const shown = await page.waitForScreen(`${before}\n${fuse}`);
      assert.equal(shown.slice(before.length + 1), fuse, how);
      // Firefox reports the abort's own error, and the exception's, although the page handles
      // them; nothing else may fail.
      const handled = /RuntimeError: Aborted\(\)|uncaught exception: 1234/;
      assert.deepEqual((await page.errors()).filter((error) => !handled.test(error)), [], how);
    }
  } finally {
    await browser.close();
  }
});

// A host that fails: the program's download, then one of the page's modules.
forEachEngine('a program that could not be downloaded is downloaded again by the next session', async (engine) => {
  let refusing = true;
  const browser = await openBrowser({ engine, refuse: (path) => refusing && path.endsWith('/tarvex_web.wasm') && 503 });
  try {
    const page = await openPage(browser, { prompt: false });
    const stopped = 'Tarvex stopped with status 1. Press Enter to start a new one.';
    await page.waitForLastLine(stopped);
    assert.deepEqual((await page.screen()).split('\n').slice(-2), ['Tarvex could not start: tarvex_web.wasm: HTTP 503.', stopped]);
    refusing = false;
    await page.press('Enter');
    await page.waitForLastLine('Tarvex>');
    await page.type('fuse\n12\n2\n');
    await page.waitForScreenEnd('Tarvex>fuse\nEnter Voltage:12\nEnter Amps:2\nFuse Rating: 3.0A\nTarvex>');
  } finally {
    await browser.close();
  }
});

forEachEngine('a module of the page that does not arrive is said where the terminal would be', async (engine) => {
  const browser = await openBrowser({ engine, refuse: (path) => path.endsWith('/figures.js') && 503 });
  try {
    const page = await openPage(browser, { prompt: false });
    await page.waitFor(() => document.getElementById('not-loaded') !== null);
    assert.match(await page.text('#not-loaded'), /^Tarvex could not be loaded: .+\. Reload the page to try again\.$/);
    assert.equal(await page.isVisible('#terminal'), false);
  } finally {
    await browser.close();
  }
});
