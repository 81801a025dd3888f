// The settings files kept in the browser's storage: one IndexedDB record per file, changed one file
// at a time (an add puts one record, a delete removes one), so that two tabs of the page never
// undo each other's changes. After each change the files are read again, whole and in the
// store's order (by name), handed on (onFiles) and the other tabs told to do the same. IndexedDB
// and the channel between tabs are handed in, so that the store runs under `node --test` too.
//
// The records are those that earlier versions of the page wrote through Emscripten's IDBFS (its
// database, store and record format), so that files kept by them are still there.
//
// Nothing here rejects: every change runs after those before it, each failure is said (say), and
// `ready` always resolves, with the files or without them.

const kDatabase = '/tarvex/tarvex.dir';  // IDBFS named its database after its mount point
const kDatabaseVersion = 21;
const kStore = 'FILE_DATA';
const kKeyPrefix = `${kDatabase}/`;
const kFileMode = 0o100644;
const kExtension = '.vrg';
// How long an open may take before the page goes on without the browser's storage.
const kOpenTimeoutMs = 5000;

// "1,048,576 bytes": a size in plain words.
export function sizeText(bytes) {
  return `${bytes.toLocaleString('en')} ${bytes === 1 ? 'byte' : 'bytes'}`;
}

// An error's message without its full stop, to go inside a sentence (Firefox ends some with a
// blank after the stop: "The operation was aborted. ").
export const errorText = (error) =>
  String(error?.message || error?.name || error).trim().replace(/\.$/, '');

const byName = (a, b) => (a.name < b.name ? -1 : a.name > b.name ? 1 : 0);

// IndexedDB's requests and transactions as promises.
function done(request) {
  return new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

function finished(transaction) {
  return new Promise((resolve, reject) => {
    // A request's error reaches the transaction before it aborts, whose error is null when it
    // was abandoned rather than failed.
    const failed = () => reject(transaction.error ?? new Error('the change was abandoned'));
    transaction.oncomplete = () => resolve();
    transaction.onerror = failed;
    transaction.onabort = failed;
  });
}

class OpenTimedOut extends Error {}

// Opens the database, or rejects: at once when the browser refuses, after `timeoutMs` when the
// open neither succeeds nor fails (blocked by another tab, or a browser that never answers). A
// connection that comes after that is closed again.
function openDatabase(indexedDB, timeoutMs) {
  return new Promise((resolve, reject) => {
    let gaveUp = false;
    const timer = setTimeout(() => {
      gaveUp = true;
      reject(new OpenTimedOut('the browser\'s storage did not answer'));
    }, timeoutMs);
    const request = indexedDB.open(kDatabase, kDatabaseVersion);
    request.onupgradeneeded = () => {
      const { result: database, transaction } = request;
      const store = database.objectStoreNames.contains(kStore)
        ? transaction.objectStore(kStore)
        : database.createObjectStore(kStore);
      if (!store.indexNames.contains('timestamp')) store.createIndex('timestamp', 'timestamp', { unique: false });
    };
    request.onsuccess = () => {
      clearTimeout(timer);
      if (gaveUp) request.result.close();
      else resolve(request.result);
    };
    request.onerror = () => {
      clearTimeout(timer);
      reject(request.error);
    };
  });
}

// A connection that the browser closed (WebKit does so for a page left in the background): the
// change is tried again once on a new one.
const isLostConnection = (error) => error?.name === 'InvalidStateError' || error?.name === 'UnknownError';

export class SettingsStore {
  #indexedDB;
  #channel;
  #maxFileSize;
  #onFiles;
  #say;
  #openTimeoutMs;
  #database = null;  // null: the files last only for this visit
  #closed = false;  // the browser closed the connection
  #files = [];  // { name, bytes, timestamp }, in the store's order: what every tab shows
  #handedOn = null;  // the files last handed to onFiles
  #queue = Promise.resolve();  // the changes and reads, one after the other; never rejected

  // Resolves once the files have been read, or the store has given up on the browser's storage.
  ready;

  //   indexedDB    the browser's IndexedDB (undefined: none)
  //   channel      a BroadcastChannel-like channel to the other tabs (undefined: none)
  //   maxFileSize  the largest settings file the program reads, or a function that gives it or a
  //                promise of it (a file is checked once the program has said it); a promise that
  //                rejects refuses the file with the error's message as the reason
  //   onFiles(files)  the files, after each change; may throw, which is said
  //   say(text)    shows what happened to a change
  constructor({ indexedDB, channel, maxFileSize, onFiles, say, openTimeoutMs = kOpenTimeoutMs }) {
    this.#indexedDB = indexedDB;
    this.#channel = channel ?? null;
    this.#maxFileSize = maxFileSize;
    this.#onFiles = onFiles;
    this.#say = say;
    this.#openTimeoutMs = openTimeoutMs;
    this.ready = this.#enqueue(async () => {
      try {
        await this.#connect();
      } catch (error) {
        return error instanceof OpenTimedOut
          ? 'The browser\'s storage did not answer (another tab of the page may be holding it): settings ' +
              'files added now last only for this visit.'
          : 'This browser keeps no files for the page: settings files added now last only for this visit.';
      }
      await this.#read();
      return '';
    });
    // Another tab of the page changed the store: read it again.
    this.#channel?.addEventListener('message', () => this.#enqueue(async () => {
      if (this.#database) await this.#read();
      return '';
    }));
  }

  get files() {
    return this.#files;
  }

  // Resolves once every change asked for so far has run.
  settled() {
    return this.#queue;
  }

  // Whether the files are kept in the browser's storage (not only for this visit).
  get kept() {
    return this.#database !== null;
  }

  // Adds settings files ({ name, size, arrayBuffer() }, as File has them), refusing those the
  // program would not take. Resolves with how many were stored in the browser's storage.
  add(files) {
    let stored = 0;
    return this.#enqueue(async () => {
      const messages = [];
      for (const file of files) {
        if (!file.name.endsWith(kExtension)) {
          messages.push(`${file.name} was not added: vreg offers only files whose names end in ${kExtension}.`);
          continue;
        }
        let maxFileSize;
        try {
          const limit = this.#maxFileSize;
          maxFileSize = await (typeof limit === 'function' ? limit() : limit);
        } catch (error) {
          messages.push(`${file.name} was not added: ${errorText(error)}.`);
          continue;
        }
        if (file.size > maxFileSize) {
          messages.push(
            `${file.name} was not added: it is ${sizeText(file.size)}, and a settings file may be ` +
              `at most 1 MiB (${sizeText(maxFileSize)}).`,
          );
          continue;
        }
        let bytes;
        try {
          bytes = new Uint8Array(await file.arrayBuffer());
        } catch (error) {
          messages.push(`${file.name} was not added: the browser could not read it (${errorText(error)}).`);
          continue;
        }
        const { message, kept } = await this.#put(file.name, bytes);
        if (kept) ++stored;
        messages.push(message);
      }
      return messages.join(' ');
    }).then(() => stored);
  }

  remove(name) {
    return this.#enqueue(async () => {
      if (!this.#database) {
        this.#files = this.#files.filter((file) => file.name !== name);
        return `${name} was deleted.`;
      }
      try {
        await this.#change((store) => store.delete(kKeyPrefix + name));
      } catch (error) {
        await this.#readAfterFailure();
        return `${name} was not deleted: the browser's storage failed (${errorText(error)}).`;
      }
      return `${name} was deleted.${await this.#readAndTell()}`;
    });
  }

  // Runs `change` (which resolves with what to say) after those before it; then hands the files
  // on if they changed. A failure anywhere is said, and the next change runs all the same.
  #enqueue(change) {
    const run = this.#queue.then(async () => {
      const messages = [];
      try {
        messages.push(await change());
      } catch (error) {
        messages.push(`The browser's storage failed: ${errorText(error)}.`);
      }
      if (this.#handedOn !== this.#files) {
        this.#handedOn = this.#files;
        try {
          this.#onFiles(this.#files);
        } catch (error) {
          messages.push(`The settings files could not be given to the program: ${errorText(error)}.`);
        }
      }
      const text = messages.filter((message) => message).join(' ');
      if (text) this.#say(text);
    });
    this.#queue = run.catch(() => {});  // a panel that cannot show a message stops no change
    return this.#queue;
  }

  async #connect() {
    if (!this.#indexedDB) throw new Error('no IndexedDB');
    try {
      this.#database?.close();
    } catch {}
    const database = await openDatabase(this.#indexedDB, this.#openTimeoutMs);
    this.#database = database;
    this.#closed = false;
    database.onclose = () => {
      this.#closed = true;
    };
    // Another version of the page that needs a newer database: let it have it.
    database.onversionchange = () => database.close();
  }

  // One transaction on the store, tried again once on a new connection when the browser has
  // closed this one. `body` makes the requests; resolves with what it returned, once committed.
  async #transact(mode, body) {
    for (let attempt = 1; ; ++attempt) {
      try {
        const transaction = this.#database.transaction(kStore, mode);
        const result = body(transaction.objectStore(kStore));
        await finished(transaction);
        return result;
      } catch (error) {
        if (attempt > 1 || !(this.#closed || isLostConnection(error))) throw error;
        await this.#connect();
      }
    }
  }

  #change(body) {
    return this.#transact('readwrite', body);
  }

  // Stores one file; says what happened to it, and whether the browser's storage keeps it.
  async #put(name, bytes) {
    const replaced = this.#files.some((file) => file.name === name);
    if (!this.#database) {
      const file = { name, bytes, timestamp: new Date() };
      this.#files = [...this.#files.filter((other) => other.name !== name), file].sort(byName);
      return { message: `${name} was ${replaced ? 'replaced' : 'added'} for this visit only.`, kept: false };
    }
    try {
      await this.#change((store) =>
        store.put({ timestamp: new Date(), mode: kFileMode, contents: bytes }, kKeyPrefix + name));
    } catch (error) {
      await this.#readAfterFailure();
      return { message: `${name} was not added: the browser did not store it (${errorText(error)}).`, kept: false };
    }
    return { message: `${name} was ${replaced ? 'replaced' : 'added'}.${await this.#readAndTell()}`, kept: true };
  }

  // After a change that was made: the files read again, and the other tabs told to do the same.
  // A read that fails then is said after the change, which was made all the same (the empty
  // string when it did not fail).
  async #readAndTell() {
    this.#channel?.postMessage('changed');
    try {
      await this.#read();
      return '';
    } catch (error) {
      return ` The settings files could not be read again: ${errorText(error)}.`;
    }
  }

  // After a change that failed, the files as they are (another tab may have changed them); the
  // change's failure is what is said, not that of this read too.
  async #readAfterFailure() {
    try {
      await this.#read();
    } catch {}
  }

  // Reads every file from the store, in its order (by name).
  async #read() {
    const [keys, values] = await this.#transact('readonly', (store) => [store.getAllKeys(), store.getAll()])
      .then((requests) => requests.map((request) => request.result));
    const files = [];
    keys.forEach((key, i) => {
      const name = typeof key === 'string' && key.startsWith(kKeyPrefix) ? key.slice(kKeyPrefix.length) : '';
      const { contents, timestamp } = values[i] ?? {};
      if (name !== '' && !name.includes('/') && contents instanceof Uint8Array) files.push({ name, bytes: contents, timestamp });
    });
    this.#files = files;
  }
}
