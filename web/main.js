// The page: runs the WebAssembly program in the terminal, one session after another, with the
// data directory from the browser's storage.

// The program is compiled once, first of all, while the rest of the page loads; each session is a
// fresh instance of it.
const wasmUrl = new URL('tarvex_web.wasm', import.meta.url);
const compiled = WebAssembly.compileStreaming(fetch(wasmUrl)).catch(() =>
  // A host that does not serve .wasm as application/wasm: compile from the bytes.
  fetch(wasmUrl).then((response) => response.arrayBuffer()).then((bytes) => WebAssembly.compile(bytes)),
);

const [{ default: createTarvex }, { TarvexTerminal }, { DataDirectory }, { registerServiceWorker }, { drawFigure }] =
  await Promise.all([
    import('./tarvex_web.js'),
    import('./terminal.js'),
    import('./storage.js'),
    import('./offline.js'),
    import('./figures.js'),
  ]);

const terminal = new TarvexTerminal(document.getElementById('terminal'));
const dataDirectory = new DataDirectory(document.getElementById('files'));
// For the browser's console and the page's tests.
globalThis.tarvex = { terminal: terminal.xterm };

// Shows the drawing of what the program reported (a decoded colour code, a 555's times) beside
// the terminal; a figure that cannot be drawn (null: a code that did not decode) hides it.
const picture = document.getElementById('picture');
function showFigure(figure) {
  const drawn = drawFigure(figure);
  picture.hidden = drawn === null;
  picture.querySelector('.drawing').innerHTML = drawn?.svg ?? '';
  picture.querySelector('figcaption').textContent = drawn?.caption ?? '';
}

function fail(error) {
  terminal.write(`\nTarvex could not start: ${error?.message ?? error}\n`);
}

function runSession() {
  const decoder = new TextDecoder();
  const module = {
    tarvexWrite: (bytes) => terminal.write(decoder.decode(bytes, { stream: true })),
    tarvexReadLine: (prompt, kind) => {
      // The first prompt: the page is ready for keys (bench/web_load.mjs reads the mark). Only now
      // the service worker starts, so that its download of the site does not slow the start.
      if (performance.getEntriesByName('tarvex-interactive').length === 0) {
        performance.mark('tarvex-interactive');
        registerServiceWorker(document.getElementById('update'));
      }
      return terminal.readLine(prompt, kind === 'command');
    },
    tarvexSetWords: (words) => terminal.setWords(words),
    tarvexFigure: showFigure,
    // The program's main tells its status as it returns (it does not exit, which would throw).
    tarvexExited: (status) => {
      terminal.write(decoder.decode());
      terminal.sessionEnded(status).then(runSession);
    },
    print: (line) => terminal.write(`${line}\n`),
    printErr: (line) => terminal.write(`${line}\n`),
    // The data directory is read from the browser's storage while the program loads, and written
    // into the program's files only once its memory exists (preRun; not preInit, which is before).
    preRun: [() => dataDirectory.mount(module)],
    instantiateWasm: (imports, receiveInstance) => {
      compiled
        .then((module) => WebAssembly.instantiate(module, imports).then((instance) => receiveInstance(instance, module)))
        .catch(fail);
      return {};
    },
  };
  createTarvex(module).catch(fail);
}

runSession();
