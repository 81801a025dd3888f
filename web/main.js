// The page: wires the terminal, the program (one session after another), the settings files'
// store and panel, the picture beside the terminal and the offline worker.

// A module that did not arrive (the network dropped during a first visit, say) leaves no page to
// speak: this says so where the terminal would be.
function sayNotLoaded(error) {
  const terminal = document.getElementById('terminal');
  const message = document.createElement('div');
  message.id = 'not-loaded';
  message.setAttribute('role', 'alert');
  message.style.cssText = 'flex: 1; padding: 1rem; background: var(--panel); border-radius: 4px;';
  const detail = String(error?.message ?? error).trim().replace(/\.$/, '');
  message.textContent = `Tarvex could not be loaded: ${detail}. Reload the page to try again.`;
  terminal.before(message);
  terminal.style.display = 'none';
}

// program.js first: it starts compiling the program as soon as it is loaded, while the rest loads.
const modules = await Promise.all([
  import('./program.js'),
  import('./terminal.js'),
  import('./line_editor.js'),
  import('./store.js'),
  import('./storage.js'),
  import('./offline.js'),
  import('./figures.js'),
]).catch((error) => {
  sayNotLoaded(error);
  throw error;
});
const [{ Program }, { TarvexTerminal }, { unknownReadKinds }, { SettingsStore }, { FilesPanel },
  { registerServiceWorker, setAtCommandPrompt }, { drawFigure }] = modules;

// The terminal is made in a task of its own: the modules' evaluation, xterm.js's above all, is one
// long task already, which the page's first keys would wait behind.
await new Promise((resolve) => setTimeout(resolve));
const terminal = new TarvexTerminal(document.getElementById('terminal'));
// For the browser's console and the page's tests.
globalThis.tarvex = { terminal: terminal.xterm, pageTerminal: terminal };

const picture = document.getElementById('picture');
// Where the picture goes below the terminal (a phone; the layout of style.css), a button says it
// is there and scrolls to it; a tap on it leaves the focus in the terminal, so that the on-screen
// keyboard stays open.
const showPicture = document.getElementById('show-picture');
const pictureStatus = document.getElementById('picture-status');
const pictureBelow = matchMedia('(max-width: 700px), (pointer: coarse) and (max-height: 500px)');
const offerPicture = () => (showPicture.hidden = picture.hidden || !pictureBelow.matches);
pictureBelow.addEventListener('change', offerPicture);
for (const type of ['pointerdown', 'mousedown']) showPicture.addEventListener(type, (event) => event.preventDefault());
showPicture.addEventListener('click', () => picture.scrollIntoView({ block: 'nearest' }));

// Shows the drawing of what the program reported after an answer (the command's circuit, the
// decoded resistor, a 555's output) and the standard parts to buy, beside the terminal; a record
// that cannot be drawn, or none (null: a command without a picture, a session's end), takes the
// old picture away.
function showFigure(figure) {
  globalThis.tarvex.figure = figure;  // the record as the program reported it
  const drawn = drawFigure(figure);
  picture.hidden = drawn === null;
  picture.querySelector('.drawing').innerHTML = drawn?.svg ?? '';
  picture.querySelector('figcaption').textContent = drawn?.caption ?? '';
  picture.querySelector('.standard-parts').innerHTML = drawn?.table ?? '';
  offerPicture();
  // Screen readers hear that a picture is there, not the whole of it (it is the next thing after
  // the terminal's controls).
  pictureStatus.textContent = drawn ? `Picture: ${drawn.name}.` : '';
}

const panel = new FilesPanel(document.getElementById('files'));
// The largest settings file the program reads, as the program says at its start. A file added
// before that waits for it; when the session ends without saying it (its program could not be
// downloaded, say), the file is refused with the reason, as is one added until the next session
// starts.
let settingsFileLimit = null;
let limitWaiters = [];
let programFailed = false;
const kProgramDidNotStart = 'the program did not start, and it says how large a settings file may be; ' +
  'Enter in the terminal starts it again';
function maxSettingsFileSize() {
  if (settingsFileLimit !== null) return settingsFileLimit;
  if (programFailed) return Promise.reject(new Error(kProgramDidNotStart));
  return new Promise((resolve, reject) => limitWaiters.push({ resolve, reject }));
}
function settleLimitWaiters(settle) {
  const waiters = limitWaiters;
  limitWaiters = [];
  for (const waiter of waiters) settle(waiter);
}
const program = new Program({
  terminal,
  showFigure,
  // The first prompt: the page is ready for keys (bench/web_load.mjs reads the mark). Only now the
  // service worker starts, so that its download of the site does not slow the start.
  onFirstPrompt: () => {
    performance.mark('tarvex-interactive');
    registerServiceWorker(document.getElementById('update'));
  },
  // A new version that another tab took reloads this one only at its command prompt.
  onRead: (kind) => setAtCommandPrompt(kind === 'command'),
  // A kind of read the page does not know would be read as any answer, with the wrong keys: the
  // session ends instead, saying so.
  onContract: ({ readKinds, maxSettingsFileSize: limit }) => {
    const unknown = unknownReadKinds(readKinds);
    if (unknown.length > 0) throw new Error(`the page does not know the program's reads ${unknown.join(', ')}`);
    settingsFileLimit = limit;
    settleLimitWaiters(({ resolve }) => resolve(limit));
  },
  onSessionStart: () => (programFailed = false),
  onSessionEnd: (told) => {
    if (told || settingsFileLimit !== null) return;
    programFailed = true;
    settleLimitWaiters(({ reject }) => reject(new Error(kProgramDidNotStart)));
  },
});
const store = new SettingsStore({
  indexedDB: globalThis.indexedDB,
  channel: 'BroadcastChannel' in globalThis ? new BroadcastChannel('tarvex.dir') : undefined,
  maxFileSize: maxSettingsFileSize,
  onFiles: (files) => {
    panel.show(files);
    program.setFiles(files);
  },
  say: (text) => panel.say(text),
});
panel.use(store);
// The store reads the files while the program loads; the program starts with them.
program.start(store.ready);
