// The data directory: tarvex.dir kept in the browser's storage for this page, one IndexedDB record
// per settings file, and the controls that add, list, download and delete them. The program only
// reads the directory; these controls are the only writers.
//
// The store is changed one file at a time (an add puts one record, a delete removes one), so that
// two tabs of the page never undo each other's changes; each tab's directory is then filled again
// from the store, whole and in the store's order (by name), and the other tabs are told to do the
// same. The records are those that earlier versions of the page wrote through Emscripten's IDBFS
// (its database, store and record format), so files kept by them are still there.

import { kMaxSettingsFileSize } from './limits.js';

export { kMaxSettingsFileSize };

const kHome = '/tarvex';
const kDataDirectory = `${kHome}/tarvex.dir`;
const kExtension = '.vrg';
const kDatabase = kDataDirectory;  // IDBFS names its database after the mount point
const kDatabaseVersion = 21;
const kStore = 'FILE_DATA';
const kFileMode = 0o100644;

// "1,048,576 bytes": a size in plain words.
function sizeText(bytes) {
  return `${bytes.toLocaleString('en')} ${bytes === 1 ? 'byte' : 'bytes'}`;
}

// IndexedDB's requests and transactions as promises.
function done(request) {
  return new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

function finished(transaction) {
  return new Promise((resolve, reject) => {
    transaction.oncomplete = () => resolve();
    transaction.onerror = () => reject(transaction.error);
    transaction.onabort = () => reject(transaction.error ?? new Error('the change was abandoned'));
  });
}

function openDatabase() {
  const request = indexedDB.open(kDatabase, kDatabaseVersion);
  request.onupgradeneeded = () => {
    const { result: database, transaction } = request;
    const store = database.objectStoreNames.contains(kStore)
      ? transaction.objectStore(kStore)
      : database.createObjectStore(kStore);
    if (!store.indexNames.contains('timestamp')) store.createIndex('timestamp', 'timestamp', { unique: false });
  };
  return done(request).then((database) => {
    // Another version of the page that needs a newer database: let it have it.
    database.onversionchange = () => database.close();
    return database;
  });
}

const pathOf = (name) => `${kDataDirectory}/${name}`;
// An error's message without its full stop, to go inside a sentence (Firefox ends some with a
// blank after the stop: "The operation was aborted. ").
const errorText = (error) => String(error?.message || error?.name || error).trim().replace(/\.$/, '');

export class DataDirectory {
  #module = null;
  #list;
  #status;
  #database = null;  // null: this browser keeps no files for the page
  #files = [];  // { name, bytes, timestamp }, in the store's order: what every tab shows
  #shown = null;  // the files written into the program's directory
  #queue;  // the changes and reads of the store, one after the other
  #channel = 'BroadcastChannel' in globalThis ? new BroadcastChannel('tarvex.dir') : null;

  // Starts reading the store at once, while the program loads.
  constructor(panel) {
    this.#list = panel.querySelector('ul');
    this.#status = panel.querySelector('[role=status]');
    const chooser = panel.querySelector('input[type=file]');
    chooser.addEventListener('change', () => {
      this.add([...chooser.files]);
      chooser.value = '';
    });
    this.#acceptDrops(document.documentElement, panel);
    this.#queue = openDatabase()
      .then((database) => {
        this.#database = database;
        return this.#read();
      })
      .catch(() => {
        this.#say('This browser keeps no files for the page: settings files added now last only for this visit.');
        this.#show();
      });
    // Another tab of the page changed the store: read it again.
    this.#channel?.addEventListener('message', () => this.#enqueue(() => this.#read()));
  }

  // Gives a new program instance the directory, from its preRun (when its memory exists): the
  // program's current directory holds tarvex.dir, with the files once the store has been read.
  mount(module) {
    const { FS } = module;
    FS.mkdir(kHome);
    FS.mkdir(kDataDirectory);
    FS.chdir(kHome);
    this.#module = module;
    this.#shown = null;
    module.addRunDependency('tarvex.dir');
    this.#queue.then(() => {
      this.#fill();
      module.removeRunDependency('tarvex.dir');
    });
  }

  // Adds settings files, refusing those the program would not take.
  add(files) {
    return this.#enqueue(async () => {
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
          let bytes;
          try {
            bytes = new Uint8Array(await file.arrayBuffer());
          } catch (error) {
            messages.push(`${file.name} was not added: the browser could not read it (${errorText(error)}).`);
            continue;
          }
          messages.push(await this.#put(file.name, bytes));
        }
      }
      this.#say(messages.join(' '));
    });
  }

  remove(name) {
    return this.#enqueue(async () => {
      if (!this.#database) {
        this.#files = this.#files.filter((file) => file.name !== name);
        this.#say(`${name} was deleted.`);
        return;
      }
      try {
        const transaction = this.#database.transaction(kStore, 'readwrite');
        transaction.objectStore(kStore).delete(pathOf(name));
        await finished(transaction);
        this.#say(`${name} was deleted.`);
      } catch (error) {
        this.#say(`${name} was not deleted: the browser's storage failed (${errorText(error)}).`);
      }
      await this.#read();
      this.#channel?.postMessage('changed');
    });
  }

  download(name) {
    const file = this.#files.find((file) => file.name === name);
    if (!file) return;
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([file.bytes], { type: 'text/plain' }));
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
  }

  // Runs `change` after those before it; the panel and the program's directory then show the result.
  #enqueue(change) {
    this.#queue = this.#queue.then(change).then(
      () => this.#fill(),
      (error) => {
        this.#say(`The browser's storage failed: ${errorText(error)}.`);
        this.#fill();
      },
    );
    return this.#queue;
  }

  // Stores one file; the message says what happened to it.
  async #put(name, bytes) {
    const replaced = this.#files.some((file) => file.name === name);
    if (!this.#database) {
      const file = { name, bytes, timestamp: new Date() };
      this.#files = [...this.#files.filter((other) => other.name !== name), file]
        .sort((a, b) => (a.name < b.name ? -1 : a.name > b.name ? 1 : 0));
      return `${name} was ${replaced ? 'replaced' : 'added'} for this visit only.`;
    }
    let message;
    try {
      const transaction = this.#database.transaction(kStore, 'readwrite');
      transaction.objectStore(kStore).put({ timestamp: new Date(), mode: kFileMode, contents: bytes }, pathOf(name));
      await finished(transaction);
      message = `${name} was ${replaced ? 'replaced' : 'added'}.`;
    } catch (error) {
      message = `${name} was not added: the browser did not store it (${errorText(error)}).`;
    }
    await this.#read();
    this.#channel?.postMessage('changed');
    return message;
  }

  // Reads every file from the store, in its order (by name).
  async #read() {
    if (!this.#database) return;
    const transaction = this.#database.transaction(kStore, 'readonly');
    const store = transaction.objectStore(kStore);
    const [keys, values] = await Promise.all([done(store.getAllKeys()), done(store.getAll())]);
    const prefix = `${kDataDirectory}/`;
    const files = [];
    keys.forEach((key, i) => {
      const name = typeof key === 'string' && key.startsWith(prefix) ? key.slice(prefix.length) : '';
      const { contents, timestamp } = values[i] ?? {};
      if (name !== '' && !name.includes('/') && contents instanceof Uint8Array) files.push({ name, bytes: contents, timestamp });
    });
    this.#files = files;
  }

  // Makes the program's directory and the panel show this.#files, rewriting the directory only
  // when something changed: files in the order of the list, as the program's listing gives them.
  #fill() {
    this.#show();
    const module = this.#module;
    if (!module || this.#shown === this.#files) return;
    const { FS } = module;
    for (const name of FS.readdir(kDataDirectory)) {
      if (name !== '.' && name !== '..') FS.unlink(pathOf(name));
    }
    for (const { name, bytes } of this.#files) FS.writeFile(pathOf(name), bytes);
    this.#shown = this.#files;
  }

  #say(text) {
    this.#status.textContent = text;
  }

  #show() {
    const items = this.#files.map(({ name, bytes }) => {
      const item = document.createElement('li');
      const label = document.createElement('span');
      label.className = 'name';
      label.textContent = name;
      const size = document.createElement('span');
      size.className = 'size';
      size.textContent = sizeText(bytes.length);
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
