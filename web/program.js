// The page's side of the program: creates the WebAssembly module, one instance per session, and
// owns everything the program calls on it, the data directory's place in its files, its start,
// its exit and its failures. No other module of the page touches the module.
//
// What the page takes from the program instead of keeping copies of its own arrives at each
// session's start, before its first read, as one JSON text: Module.tarvexSetContract(json) with
//   {"readKinds":["command","quantity","number",...],"dataDirectory":"tarvex.dir",
//    "maxSettingsFileSize":1048576}
// Each picture arrives as one JSON text too (Module.tarvexFigure(json), figures.js describes the
// record; "null" when the answer has none).
//
// A session ends when the program's main returns, or when it fails: Emscripten aborts (onAbort),
// the module cannot be instantiated, something the program calls throws, or a trap leaves it. A
// failure is said in the terminal; either way the terminal then offers a new session.

import createTarvex from './tarvex_web.js';

// The program's contract, checked: a text that is not one ends the session.
function parseContract(json) {
  const contract = JSON.parse(json);
  const { readKinds, dataDirectory, maxSettingsFileSize } = contract ?? {};
  if (!Array.isArray(readKinds) || !readKinds.every((kind) => typeof kind === 'string') ||
      typeof dataDirectory !== 'string' || !/^[^/]+$/.test(dataDirectory) || dataDirectory === '.' || dataDirectory === '..' ||
      !Number.isSafeInteger(maxSettingsFileSize) || maxSettingsFileSize < 0) {
    throw new Error(`the program's contract is not one the page reads: ${json}`);
  }
  return { readKinds, dataDirectory, maxSettingsFileSize };
}

// The program is compiled once, first of all, while the rest of the page loads; each session is a
// fresh instance of it. A compile that failed (the network was down, say) is not kept: the next
// session tries again.
const wasmUrl = new URL('tarvex_web.wasm', import.meta.url);
let compiled = null;

async function compileProgram() {
  try {
    return await WebAssembly.compileStreaming(fetch(wasmUrl));
  } catch {
    // A host that does not serve .wasm as application/wasm: compile from the bytes.
    const response = await fetch(wasmUrl);
    if (!response.ok) throw new Error(`${wasmUrl.pathname.split('/').pop()}: HTTP ${response.status}`);
    return WebAssembly.compile(await response.arrayBuffer());
  }
}

function compiledProgram() {
  if (!compiled) {
    const attempt = compileProgram();
    compiled = attempt;
    attempt.catch(() => {
      if (compiled === attempt) compiled = null;  // said by the session that needed it
    });
  }
  return compiled;
}
compiledProgram();

const detailOf = (error) => String(error?.message ?? error ?? '').trim().replace(/\.$/, '');

// What the terminal says of a session that failed.
function failureText(error, started) {
  const detail = detailOf(error);
  if (!started) return `Tarvex could not start${detail ? `: ${detail}` : ''}.`;
  return `Tarvex failed${detail ? `: ${detail}` : ''}.`;
}

export class Program {
  #terminal;
  #showFigure;
  #onFirstPrompt;
  #onRead;
  #onContract;
  #onSessionStart;
  #onSessionEnd;
  #files = [];  // { name, bytes }: the data directory's files
  #filesReady = Promise.resolve();
  #session = null;  // the session under way: { module, directory, end(status, error) }
  #prompted = false;
  #failures = new WeakSet();  // errors that ended a session, handled there

  //   terminal      write(text), readLine(prompt, kind), setWords(words), sessionEnded(status)
  //   showFigure    shows what the program reported (a figure or null)
  //   onFirstPrompt called once, when the program first waits for a line
  //   onRead(kind)  called at every read, with what the program reads ('command', 'quantity', …)
  //   onContract({ readKinds, dataDirectory, maxSettingsFileSize })  what the program told the
  //                 page at a session's start; a throw ends the session (a kind the page cannot read)
  //   onSessionStart()  a session begins: its program is being downloaded or started
  //   onSessionEnd(told)  the session is over; told: whether its program gave its contract
  constructor({ terminal, showFigure, onFirstPrompt = () => {}, onRead = () => {},
    onContract = () => {}, onSessionStart = () => {}, onSessionEnd = () => {} }) {
    this.#terminal = terminal;
    this.#showFigure = showFigure;
    this.#onFirstPrompt = onFirstPrompt;
    this.#onRead = onRead;
    this.#onContract = onContract;
    this.#onSessionStart = onSessionStart;
    this.#onSessionEnd = onSessionEnd;
    // A trap reaches the page from the program's resumed code: it ends the session under way. So
    // does a C++ exception that left the program, which Emscripten throws as its address, a number
    // (nothing in the page throws one). Emscripten's own throw after an abort (onAbort has ended
    // that session) is handled too.
    const caught = (event, error) => {
      if (this.#failures.has(error)) {
        event.preventDefault();
      } else if (error instanceof WebAssembly.RuntimeError) {
        event.preventDefault();
        if (!/^Aborted\(/.test(error.message)) this.#session?.end(1, error);
      } else if (typeof error === 'number' && this.#session) {
        event.preventDefault();
        this.#session.end(1, new Error('an exception left the program'));
      }
    };
    addEventListener('unhandledrejection', (event) => caught(event, event.reason));
    addEventListener('error', (event) => caught(event, event.error));
  }

  // The data directory's files ({ name, bytes }, in the order the program lists them): the
  // program's now, and each new session's.
  setFiles(files) {
    this.#files = files;
    const session = this.#session;
    if (session?.directory) this.#give(session);
  }

  // Runs sessions one after the other, each when the user asks for it after the one before; the
  // first starts once `filesReady` has settled.
  start(filesReady) {
    this.#filesReady = Promise.resolve(filesReady).catch(() => {});
    this.#run();
  }

  #run() {
    const decoder = new TextDecoder();
    const terminal = this.#terminal;
    // directory: the data directory's name, once the program has named it.
    // told: the program gave its contract.
    const session = { module: null, directory: null, started: false, told: false, over: false, end: null };
    session.end = (status, error) => {
      if (session.over) return;
      session.over = true;
      if (this.#session === session) this.#session = null;
      let text = decoder.decode();
      if (error !== undefined) {
        if (error !== null && typeof error === 'object') this.#failures.add(error);
        console.warn('Tarvex:', error);
        text += `\n${failureText(error, session.started)}\n`;
      }
      terminal.write(text);
      // A picture is of an answer of this session.
      this.#showFigure(null);
      this.#onSessionEnd(session.told);
      terminal.sessionEnded(status).then(() => this.#run());
    };
    this.#session = session;
    this.#onSessionStart();
    // A call from a session that is over does nothing; one that throws ends the session.
    const guard = (call, otherwise) => (...args) => {
      if (session.over) return otherwise;
      try {
        return call(...args);
      } catch (error) {
        session.end(1, error);
        return otherwise;
      }
    };
    // An instance whose session is over waits for a line for ever, and is forgotten.
    const never = new Promise(() => {});
    const module = {
      tarvexWrite: guard((bytes) => terminal.write(decoder.decode(bytes, { stream: true }))),
      tarvexReadLine: guard((prompt, kind) => {
        if (!session.directory) throw new Error('the program did not say what it reads before its first read');
        session.started = true;
        const first = !this.#prompted;
        this.#prompted = true;
        // The page's business, not the session's: a throw here is only reported.
        try {
          if (first) this.#onFirstPrompt();
          this.#onRead(kind);
        } catch (error) {
          console.warn('Tarvex:', error);
        }
        // A read that fails is answered as such: the program then ends with its own message.
        return Promise.resolve()
          .then(() => terminal.readLine(prompt, kind))
          .catch((error) => ({ failed: detailOf(error) }))
          .then((answer) => (session.over ? never : answer));
      }, never),
      tarvexSetWords: guard((words) => terminal.setWords(words)),
      tarvexSetContract: guard((json) => this.#takeContract(session, parseContract(json))),
      tarvexFigure: guard((json) => this.#showFigure(json === null ? null : JSON.parse(json))),
      // The program's main tells its status as it returns (it does not exit, which would throw).
      tarvexExited: guard((status) => session.end(status)),
      print: guard((line) => terminal.write(`${line}\n`)),
      printErr: guard((line) => terminal.write(`${line}\n`)),
      onAbort: (what) => session.end(1, what || 'the program aborted'),
      // The program starts once the files are read from the browser's storage (a run dependency,
      // which needs the runtime: preRun, not preInit, which is before).
      preRun: [() => this.#waitForFiles(session)],
      instantiateWasm: (imports, receiveInstance) => {
        compiledProgram()
          .then((wasm) => WebAssembly.instantiate(wasm, imports).then((instance) => {
            if (!session.over) receiveInstance(instance, wasm);
          }))
          .catch((error) => session.end(1, error));
        return {};
      },
    };
    session.module = module;
    try {
      createTarvex(module).catch((error) => session.end(1, error));
    } catch (error) {
      session.end(1, error);
    }
  }

  #waitForFiles(session) {
    const { module } = session;
    module.addRunDependency('settings files');
    this.#filesReady.then(() => {
      if (session.over) return;
      // The program's start runs from here, up to its first read.
      try {
        module.removeRunDependency('settings files');
      } catch (error) {
        session.end(1, error);
      }
    });
  }

  // The program has named its data directory (and what it reads, and its limits), at its start,
  // before it reads anything: the directory is there from now on, with the files in it.
  #takeContract(session, contract) {
    this.#onContract(contract);
    session.told = true;
    if (session.directory) return;
    session.directory = contract.dataDirectory;
    this.#give(session);
  }

  // The session's data directory holds this.#files, in the order given, as the program's listing
  // gives them (its files, src/console/page_files_web.js, read Module.tarvexFiles at each call).
  #give(session) {
    session.module.tarvexFiles = { directory: session.directory, files: this.#files };
  }
}
