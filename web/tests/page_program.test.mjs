// The page's program run under Node, without a browser, on the built site's program: it reads
// its data directory from the files the page gives it (src/console/page_files_web.js, in place of
// Emscripten's file system), listing them in the order given, reading them whole, and answering
// as the native program does with the same files on the disk; and the exceptions that it catches,
// which it alone throws (cmake/WebAssembly.cmake), are caught: Ctrl-C leaves the dialogue for the
// prompt, and a failed read ends the session with the program's message and status.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { engines, kNativeProgram, kSite } from './browser.mjs';

const kGlue = join(kSite, 'tarvex_web.js');
// Once in a run of the browser tests, which runs these once per engine.
const skip = !existsSync(kGlue) ? `the page's program is not built (${kGlue}): scripts/web --build`
  : !engines.includes('chromium') ? 'needs no browser: run with the tests in Chromium' : false;
const kPicker = 'Load settings for LM317(y for yes, n for no, f from a file, or x for exit):' +
  'Files ending with .vrg in tarvex.dir :\n';
const encode = (text) => new TextEncoder().encode(text);

// Runs one session of the page's program on `lines` (each a line, or an answer of the page's such
// as { interrupted: true } for Ctrl-C), the page giving `files` ({ name, bytes }) as its data
// directory when the program names it (none given: null); `onRead(prompt, module)` may change
// them. Resolves with what the program showed, prompts included, typed lines not, and its status.
async function runInPage(lines, files, onRead = () => {}) {
  const { default: createTarvex } = await import(pathToFileURL(kGlue).href);
  const wasm = readFileSync(join(kSite, 'tarvex_web.wasm'));
  const decoder = new TextDecoder();
  const queue = [...lines];
  let shown = '';
  return new Promise((done, fail) => {
    const module = {
      tarvexWrite: (bytes) => (shown += decoder.decode(bytes, { stream: true })),
      tarvexReadLine: async (prompt) => {
        shown += prompt;
        onRead(prompt, module);
        return queue.length > 0 ? queue.shift() : null;
      },
      tarvexSetContract: (json) => {
        if (files) module.tarvexFiles = { directory: JSON.parse(json).dataDirectory, files };
      },
      tarvexSetWords: () => {},
      tarvexFigure: () => {},
      tarvexExited: (status) => done({ shown, status }),
      print: (line) => (shown += `${line}\n`),
      printErr: (line) => (shown += `${line}\n`),
      onAbort: (what) => fail(new Error(`the program aborted: ${what}`)),
      instantiateWasm: (imports, receive) => {
        WebAssembly.instantiate(wasm, imports).then(({ instance, module: compiled }) => receive(instance, compiled), fail);
        return {};
      },
    };
    createTarvex(module).catch(fail);
  });
}

// The native program's output for `lines`, in a folder whose tarvex.dir holds `files`.
function runNative(lines, files) {
  const folder = mkdtempSync(join(tmpdir(), 'tarvex-files-'));
  try {
    mkdirSync(join(folder, 'tarvex.dir'));
    for (const { name, bytes } of files) writeFileSync(join(folder, 'tarvex.dir', name), bytes);
    return execFileSync(kNativeProgram, { cwd: folder, input: lines.map((line) => `${line}\n`).join('') }).toString('utf8');
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

const kBanner = 'Brindlewick Tarvex v1.0\nFor a list of commands type "help"\n';
const kSettings = '; LM317 in a TO-220 case\nVref=1.2\ndvMin=3\ndvMax=40\n';
const kLong = `${'; a comment line to make the file longer than a block\n'.repeat(200)}Vref=1.3\ndvMin=2\ndvMax=30\n`;
const kNotFound = 'Enter number  or  -1 to cancel: File  not found\nTarvex>';

test('the program lists the data directory in the order the page gives, and reads a file whole', { skip }, async () => {
  const files = [
    { name: 'zener.vrg', bytes: encode(kSettings) },
    { name: 'notes.txt', bytes: encode('not a settings file') },
    { name: 'Regler-ü.vrg', bytes: encode(kLong) },
    { name: 'a.vrg', bytes: encode('') },
  ];
  const cases = [
    { how: 'cancelled', lines: ['vreg', 'f', '-1'], shows: `${kPicker}0. zener.vrg\n1. Regler-ü.vrg\n2. a.vrg\n${kNotFound}` },
    { how: 'past the list', lines: ['vreg', 'f', '3'], shows: `${kPicker}0. zener.vrg\n1. Regler-ü.vrg\n2. a.vrg\n${kNotFound}` },
  ];
  for (const { how, lines, shows } of cases) {
    const { shown, status } = await runInPage([...lines, 'exit'], files);
    assert.equal(shown, `${kBanner}Tarvex>${shows}`, how);
    assert.equal(status, 0, how);
  }
  // Each file picked answers as the native program does with that file alone on the disk.
  for (const [index, file] of files.filter(({ name }) => name.endsWith('.vrg')).entries()) {
    const lines = ['vreg', 'f', String(index), '12', '240', '', '720', 'exit'];
    const { shown } = await runInPage(lines, files);
    const native = runNative(lines.map((line, at) => (at === 2 ? '0' : line)), [file]);
    assert.equal(shown.replace(/\d\. .*\n/g, ''), native.replace(/\d\. .*\n/g, ''), file.name);
  }
});

test('a directory with nothing in it, or one that the page never gave, lists no file', { skip }, async () => {
  for (const files of [[], null]) {
    const { shown } = await runInPage(['vreg', 'f', 'exit'], files);
    assert.equal(shown, `${kBanner}Tarvex>${kPicker}File  not found\nTarvex>`, JSON.stringify(files));
  }
});

test('a file that the page takes away after the listing is not found, and one it adds is listed next time', { skip }, async () => {
  const lm317 = { name: 'lm317.vrg', bytes: encode(kSettings) };
  const added = { name: 'added.vrg', bytes: encode(kSettings) };
  let reads = 0;
  // At the file's number, as from another tab: the file is deleted and another added.
  const { shown } = await runInPage(['vreg', 'f', '0', 'vreg', 'f', '-1', 'exit'], [lm317], (prompt, module) => {
    if (prompt.startsWith('Enter number') && reads++ === 0) module.tarvexFiles = { ...module.tarvexFiles, files: [added] };
  });
  assert.equal(shown, `${kBanner}Tarvex>${kPicker}0. lm317.vrg\n${kNotFound}${kPicker}0. added.vrg\n${kNotFound}`);
});

test('Ctrl-C leaves the dialogue for the prompt, however often, and a failed read ends the session', { skip }, async () => {
  const interrupt = { interrupted: true };
  const cases = [
    { how: 'Ctrl-C at the first question', lines: ['ohmslaw', interrupt, 'fuse', '12', '2', 'exit'],
      shows: 'Tarvex>Leave one answer blank\nEnter Voltage:Tarvex>Enter Voltage:Enter Amps:Fuse Rating: 3.0A\nTarvex>', status: 0 },
    { how: 'Ctrl-C at the prompt', lines: [interrupt, 'exit'], shows: 'Tarvex>Tarvex>', status: 0 },
    { how: 'Ctrl-C a thousand times, inside a list of values', lines: [...Array(1000).fill(['sresistor', '1k', interrupt]).flat(), 'exit'],
      shows: `Tarvex>${'Enter a blank value when done\nValue#1:Value#2:Tarvex>'.repeat(1000)}`, status: 0 },
    { how: 'a read that fails inside a dialogue', lines: ['ohmslaw', '12', { failed: 'the keyboard failed' }],
      shows: 'Tarvex>Leave one answer blank\nEnter Voltage:Enter Current:tarvex: cannot read input: I/O error\n', status: 1 },
  ];
  for (const { how, lines, shows, status } of cases) {
    const session = await runInPage(lines, []);
    assert.deepEqual(session, { shown: `${kBanner}${shows}`, status }, how);
  }
});
