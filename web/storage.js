// The data directory: tarvex.dir kept in the browser's storage for this page (IndexedDB through
// Emscripten's IDBFS), and the controls that add, list, download and delete its settings files.
// The program only reads the directory; these controls are the only writers.

// The largest settings file the program reads (1 MiB); it refuses larger ones.
export const kMaxSettingsFileSize = 1 << 20;

const kHome = '/tarvex';
const kDataDirectory = `${kHome}/tarvex.dir`;
const kExtension = '.vrg';

// "1,048,576 bytes": a size in plain words.
function sizeText(bytes) {
  return `${bytes.toLocaleString('en')} ${bytes === 1 ? 'byte' : 'bytes'}`;
}

export class DataDirectory {
  #module = null;
  #list;
  #status;
  #syncing = Promise.resolve();  // the writes to the browser's storage, one after the other
  #stored = true;  // whether the browser keeps the files for later visits
  #channel = 'BroadcastChannel' in globalThis ? new BroadcastChannel('tarvex.dir') : null;

  constructor(panel) {
    this.#list = panel.querySelector('ul');
    this.#status = panel.querySelector('[role=status]');
    const chooser = panel.querySelector('input[type=file]');
    chooser.addEventListener('change', () => {
      this.add([...chooser.files]);
      chooser.value = '';
    });
    this.#acceptDrops(document.documentElement, panel);
    // Another tab of the page changed the files: read them again.
    this.#channel?.addEventListener('message', () => this.#load().then(() => this.#show()));
  }

  // Mounts the directory in a new program instance, before it starts (from its preRun): the
  // program's current directory holds tarvex.dir, filled from the browser's storage.
  mount(module) {
    this.#module = module;
    const { FS, IDBFS } = module;
    FS.mkdir(kHome);
    FS.mkdir(kDataDirectory);
    FS.mount(IDBFS, {}, kDataDirectory);
    FS.chdir(kHome);
    module.addRunDependency('tarvex.dir');
    this.#load().then(() => {
      this.#show();
      module.removeRunDependency('tarvex.dir');
    });
  }

  // Adds settings files to the directory, refusing those the program would not take.
  async add(files) {
    if (!this.#module || files.length === 0) return;
    const { FS } = this.#module;
    const messages = [];
    for (const file of files) {
      if (!file.name.endsWith(kExtension)) {
        messages.push(`${file.name} was not added: vreg offers only files whose names end in ${kExtension}.`);
      } else if (file.size > kMaxSettingsFileSize) {
        messages.push(
          `${file.name} was not added: it is ${sizeText(file.size)}, and a settings file may be ` +
            `at most 1 MiB (${sizeText(kMaxSettingsFileSize)}).`,
        );
      } else {
        const replaced = this.#names().includes(file.name);
        FS.writeFile(`${kDataDirectory}/${file.name}`, new Uint8Array(await file.arrayBuffer()));
        messages.push(`${file.name} was ${replaced ? 'replaced' : 'added'}.`);
      }
    }
    this.#say(messages.join(' '));
    await this.#save();
  }

  async remove(name) {
    this.#module.FS.unlink(`${kDataDirectory}/${name}`);
    this.#say(`${name} was deleted.`);
    await this.#save();
  }

  download(name) {
    const bytes = this.#module.FS.readFile(`${kDataDirectory}/${name}`);
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'text/plain' }));
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
  }

  // The entries in the order the program's listing gives them.
  #names() {
    return this.#module.FS.readdir(kDataDirectory).filter((name) => name !== '.' && name !== '..');
  }

  // Fills the directory from the browser's storage, after any write still under way.
  #load() {
    const module = this.#module;
    this.#syncing = this.#syncing.then(
      () =>
        new Promise((resolve) => {
          module.FS.syncfs(true, (error) => {
            if (error) {
              this.#stored = false;
              this.#say('This browser keeps no files for the page: settings files added now last only for this visit.');
            }
            resolve();
          });
        }),
    );
    return this.#syncing;
  }

  // Writes the directory to the browser's storage and tells the page's other tabs.
  #save() {
    this.#show();
    const module = this.#module;
    this.#syncing = this.#syncing.then(
      () =>
        new Promise((resolve) => {
          if (!this.#stored) return resolve();
          module.FS.syncfs(false, (error) => {
            if (error) this.#say(`The browser did not store the change: ${error.message ?? error}.`);
            else this.#channel?.postMessage('changed');
            resolve();
          });
        }),
    );
    return this.#syncing;
  }

  #say(text) {
    this.#status.textContent = text;
  }

  #show() {
    const { FS } = this.#module;
    const items = this.#names().map((name) => {
      const item = document.createElement('li');
      const label = document.createElement('span');
      label.className = 'name';
      label.textContent = name;
      const size = document.createElement('span');
      size.className = 'size';
      size.textContent = sizeText(FS.stat(`${kDataDirectory}/${name}`).size);
      const download = document.createElement('button');
      download.type = 'button';
      download.textContent = 'Download';
      download.setAttribute('aria-label', `Download ${name}`);
      download.addEventListener('click', () => this.download(name));
      const remove = document.createElement('button');
      remove.type = 'button';
      remove.textContent = 'Delete';
      remove.setAttribute('aria-label', `Delete ${name}`);
      remove.addEventListener('click', () => this.remove(name));
      item.append(label, size, download, remove);
      return item;
    });
    if (items.length === 0) {
      const empty = document.createElement('li');
      empty.className = 'empty';
      empty.textContent = 'No settings files yet.';
      items.push(empty);
    }
    this.#list.replaceChildren(...items);
  }

  // Files dropped anywhere on the page are added; the panel shows where they go.
  #acceptDrops(area, panel) {
    const carriesFiles = (event) => event.dataTransfer?.types.includes('Files');
    area.addEventListener('dragover', (event) => {
      if (!carriesFiles(event)) return;
      event.preventDefault();
      event.dataTransfer.dropEffect = 'copy';
      panel.classList.add('dropping');
    });
    area.addEventListener('dragleave', (event) => {
      if (event.relatedTarget === null) panel.classList.remove('dropping');
    });
    area.addEventListener('drop', (event) => {
      if (!carriesFiles(event)) return;
      event.preventDefault();
      panel.classList.remove('dropping');
      this.add([...event.dataTransfer.files]);
    });
  }
}
