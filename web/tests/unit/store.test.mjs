// The settings files' store without a browser (fake-indexeddb): two tabs' stores changing files in
// every order, and each way the browser's storage can fail. Whatever happens, every failure is
// said, the next change still runs, and `ready` resolves, so that the program starts.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { IDBFactory, IDBObjectStore, forceCloseDatabase } from 'fake-indexeddb';
import { SettingsStore } from '../../store.js';

const kMaxSize = 1 << 20;
const kDatabase = '/tarvex/tarvex.dir';
const kStore = 'FILE_DATA';

const settingsFile = (name, text = `; ${name}\nVref=1.25\n`) => new File([text], name);
const names = (files) => files.map((file) => file.name);
const nextTurn = () => new Promise((resolve) => setImmediate(resolve));

// BroadcastChannel-like ends, one per tab: a message reaches every other end on a later turn.
function linkedChannels(count) {
  let inFlight = 0;
  const ends = Array.from({ length: count }, () => ({
    listeners: [],
    addEventListener(type, listener) {
      if (type === 'message') this.listeners.push(listener);
    },
    postMessage(data) {
      for (const end of ends) {
        if (end === this) continue;
        ++inFlight;
        setImmediate(() => {
          --inFlight;
          for (const listener of end.listeners) listener({ data });
        });
      }
    },
  }));
  return { ends, busy: () => inFlight > 0 };
}

// A store as a tab has it, recording what it hands on and says.
function openStore({ indexedDB, channel, onFiles = () => {}, openTimeoutMs, maxFileSize = kMaxSize } = {}) {
  const tab = { said: [], handedOn: [] };
  tab.store = new SettingsStore({
    indexedDB,
    channel,
    maxFileSize,
    onFiles: (files) => {
      tab.handedOn.push(names(files));
      onFiles(files);
    },
    say: (text) => tab.said.push(text),
    openTimeoutMs,
  });
  return tab;
}

// Until no message is on its way and no store has a change left.
async function settle(stores, channels) {
  do {
    await nextTurn();
    await Promise.all(stores.map((store) => store.settled()));
  } while (channels?.busy());
}

// The records as the database holds them: key → text of the contents.
async function records(indexedDB) {
  const database = await new Promise((resolve, reject) => {
    const request = indexedDB.open(kDatabase);
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
  const store = database.transaction(kStore).objectStore(kStore);
  const [keys, values] = await Promise.all([store.getAllKeys(), store.getAll()].map((request) =>
    new Promise((resolve) => { request.onsuccess = () => resolve(request.result); })));
  database.close();
  return Object.fromEntries(keys.map((key, i) => [key, new TextDecoder().decode(values[i].contents)]));
}

function permutations(items) {
  if (items.length <= 1) return [items];
  return items.flatMap((item, i) =>
    permutations([...items.slice(0, i), ...items.slice(i + 1)]).map((rest) => [item, ...rest]));
}

test('two tabs that add and delete files in every order end with the same files, as stored', async () => {
  // Each tab adds one file and deletes one it had; the changes start in every order, all at once
  // or each after the one before.
  const changes = [
    ['A', (store) => store.add([settingsFile('a.vrg')])],
    ['B', (store) => store.add([settingsFile('b.vrg')])],
    ['A', (store) => store.remove('old-a.vrg')],
    ['B', (store) => store.remove('old-b.vrg')],
  ];
  const expected = ['a.vrg', 'b.vrg', 'kept.vrg'];
  for (const order of permutations([0, 1, 2, 3])) {
    for (const awaited of [false, true]) {
      const label = `${order.join('')}${awaited ? ', each after the one before' : ', all at once'}`;
      const indexedDB = new IDBFactory();
      const seed = openStore({ indexedDB });
      await seed.store.add(['kept.vrg', 'old-a.vrg', 'old-b.vrg'].map((name) => settingsFile(name)));
      const channels = linkedChannels(2);
      const tabs = { A: openStore({ indexedDB, channel: channels.ends[0] }), B: openStore({ indexedDB, channel: channels.ends[1] }) };
      await Promise.all([tabs.A.store.ready, tabs.B.store.ready]);
      const running = [];
      for (const i of order) {
        const [tab, change] = changes[i];
        running.push(change(tabs[tab].store));
        if (awaited) await running.at(-1);
      }
      await Promise.all(running);
      await settle([tabs.A.store, tabs.B.store], channels);
      for (const tab of ['A', 'B']) {
        assert.deepEqual(names(tabs[tab].store.files), expected, `${label}: tab ${tab}`);
        assert.deepEqual(tabs[tab].handedOn.at(-1), expected, `${label}: tab ${tab} handed on`);
      }
      assert.deepEqual(Object.keys(await records(indexedDB)), expected.map((name) => `${kDatabase}/${name}`), label);
    }
  }
});

test('a file added in two tabs at once is one file, alike in both', async () => {
  const indexedDB = new IDBFactory();
  const channels = linkedChannels(2);
  const tabs = [openStore({ indexedDB, channel: channels.ends[0] }), openStore({ indexedDB, channel: channels.ends[1] })];
  await Promise.all(tabs.map((tab) => tab.store.ready));
  await Promise.all(tabs.map((tab, i) => tab.store.add([settingsFile('same.vrg', `; tab ${i}\n`)])));
  await settle(tabs.map((tab) => tab.store), channels);
  const stored = (await records(indexedDB))[`${kDatabase}/same.vrg`];
  for (const tab of tabs) {
    assert.deepEqual(names(tab.store.files), ['same.vrg']);
    assert.equal(new TextDecoder().decode(tab.store.files[0].bytes), stored);
  }
});

test('records of earlier versions are read, and only files of the data directory are listed', async () => {
  const indexedDB = new IDBFactory();
  // As Emscripten's file system left them: a directory's record and a file's, beside a stray key.
  await new Promise((resolve) => {
    const request = indexedDB.open(kDatabase, 21);
    request.onupgradeneeded = () => {
      const store = request.result.createObjectStore(kStore);
      store.createIndex('timestamp', 'timestamp', { unique: false });
      store.put({ timestamp: new Date(0), mode: 0o40777 }, kDatabase);
      store.put({ timestamp: new Date(0), mode: 0o100644, contents: new TextEncoder().encode('Vref=1.2\n') }, `${kDatabase}/old.vrg`);
      store.put({ timestamp: new Date(0), mode: 0o100644, contents: new Uint8Array(1) }, '/elsewhere/x.vrg');
    };
    request.onsuccess = () => {
      request.result.close();
      resolve();
    };
  });
  const tab = openStore({ indexedDB });
  await tab.store.ready;
  assert.deepEqual(names(tab.store.files), ['old.vrg']);
  await tab.store.add([settingsFile('new.vrg')]);
  const record = (await records(indexedDB))[`${kDatabase}/new.vrg`];
  assert.equal(record, '; new.vrg\nVref=1.25\n');
});

test('a change the browser does not store is said, and the next change goes on', async () => {
  const put = IDBObjectStore.prototype.put;
  const cases = [
    { how: 'a put that throws', put() { throw new DOMException('The quota has been exceeded.', 'QuotaExceededError'); },
      says: 'full.vrg was not added: the browser did not store it (The quota has been exceeded).' },
    { how: 'a transaction that is abandoned', put(...args) { put.apply(this, args); this.transaction.abort(); },
      says: 'full.vrg was not added: the browser did not store it (the change was abandoned).' },
  ];
  try {
    for (const { how, put: failingPut, says } of cases) {
      const tab = openStore({ indexedDB: new IDBFactory() });
      await tab.store.ready;
      IDBObjectStore.prototype.put = failingPut;
      await tab.store.add([settingsFile('full.vrg')]);
      IDBObjectStore.prototype.put = put;
      assert.deepEqual(tab.said, [says], how);
      assert.deepEqual(names(tab.store.files), [], how);
      assert.equal(await tab.store.add([settingsFile('next.vrg')]), 1, how);
      assert.deepEqual(tab.said.at(-1), 'next.vrg was added.', how);
      assert.deepEqual(tab.handedOn.at(-1), ['next.vrg'], how);
    }
  } finally {
    IDBObjectStore.prototype.put = put;
  }
});

test('a read that fails after a change is said after it, and the other files and changes go on', async () => {
  const getAll = IDBObjectStore.prototype.getAll;
  const tab = openStore({ indexedDB: new IDBFactory() });
  await tab.store.ready;
  let stored;
  try {
    IDBObjectStore.prototype.getAll = () => {
      throw new DOMException('The read failed.', 'UnknownError');
    };
    stored = await tab.store.add([settingsFile('a.vrg'), settingsFile('b.txt'), settingsFile('c.vrg')]);
  } finally {
    IDBObjectStore.prototype.getAll = getAll;
  }
  const unread = 'The settings files could not be read again: The read failed.';
  assert.deepEqual(tab.said, [`a.vrg was added. ${unread} b.txt was not added: vreg offers only files whose names end ` +
    `in .vrg. c.vrg was added. ${unread}`]);
  assert.equal(stored, 2);
  await tab.store.remove('a.vrg');
  assert.deepEqual(tab.said.at(-1), 'a.vrg was deleted.');
  assert.deepEqual(tab.handedOn.at(-1), ['c.vrg']);
});

test('a browser that keeps nothing for the page: the files last for the visit, and the program gets them', async () => {
  const cases = [
    { how: 'no IndexedDB', indexedDB: undefined },
    { how: 'an open that throws', indexedDB: { open() { throw new DOMException('The operation is insecure.', 'SecurityError'); } } },
    { how: 'an open that fails', indexedDB: { open() {
      const request = {};
      setImmediate(() => request.onerror?.({}));
      Object.defineProperty(request, 'error', { value: new DOMException('No space.', 'UnknownError') });
      return request;
    } } },
  ];
  for (const { how, indexedDB } of cases) {
    const tab = openStore({ indexedDB });
    await tab.store.ready;
    assert.deepEqual(tab.said, ['This browser keeps no files for the page: settings files added now last only for this visit.'], how);
    assert.deepEqual(tab.handedOn, [[]], how);
    assert.equal(tab.store.kept, false, how);
    assert.equal(await tab.store.add([settingsFile('b.vrg'), settingsFile('a.vrg')]), 0, how);
    assert.equal(tab.said.at(-1), 'b.vrg was added for this visit only. a.vrg was added for this visit only.', how);
    await tab.store.remove('b.vrg');
    assert.deepEqual(tab.handedOn, [[], ['a.vrg', 'b.vrg'], ['a.vrg']], how);
  }
});

test('an open that hangs or is blocked gives up with a message, and the program starts without files', async () => {
  const says = 'The browser\'s storage did not answer (another tab of the page may be holding it): settings ' +
    'files added now last only for this visit.';
  // Blocked: a tab of an older version holds the database and does not let it go.
  const blockedFactory = new IDBFactory();
  const older = await new Promise((resolve) => {
    const request = blockedFactory.open(kDatabase, 20);
    request.onsuccess = () => resolve(request.result);
  });
  const cases = [
    { how: 'an open that never answers', indexedDB: { open: () => ({}) } },
    { how: 'an open blocked by another tab', indexedDB: blockedFactory },
  ];
  for (const { how, indexedDB } of cases) {
    const tab = openStore({ indexedDB, openTimeoutMs: 20 });
    await tab.store.ready;
    assert.deepEqual(tab.said, [says], how);
    assert.deepEqual(tab.handedOn, [[]], how);
    await tab.store.add([settingsFile('a.vrg')]);
    assert.equal(tab.said.at(-1), 'a.vrg was added for this visit only.', how);
  }
  // The open that comes through after the store gave up is closed again: the database is free.
  older.close();
  await new Promise((resolve) => setTimeout(resolve, 20));
  const deleted = await new Promise((resolve) => {
    const request = blockedFactory.deleteDatabase(kDatabase);
    request.onsuccess = () => resolve(true);
    request.onblocked = () => resolve(false);
  });
  assert.equal(deleted, true);
});

test('a connection the browser closed is opened again once, and the change is made once', async () => {
  const indexedDB = new IDBFactory();
  const connections = [];
  let refuse = false;
  const watched = {
    open(...args) {
      if (refuse) throw new DOMException('The connection to the storage was lost.', 'UnknownError');
      const request = indexedDB.open(...args);
      request.addEventListener('success', () => connections.push(request.result));
      return request;
    },
  };
  const tab = openStore({ indexedDB: watched });
  await tab.store.ready;
  for (const [i, close] of [(database) => forceCloseDatabase(database), (database) => database.close()].entries()) {
    close(connections.at(-1));
    await tab.store.add([settingsFile(`after-${i}.vrg`)]);
    assert.equal(tab.said.at(-1), `after-${i}.vrg was added.`);
    assert.equal(connections.length, 2 + i);
  }
  assert.deepEqual(Object.keys(await records(indexedDB)), [`${kDatabase}/after-0.vrg`, `${kDatabase}/after-1.vrg`]);

  // A connection that cannot be had again: the change is said to have failed, and the next one
  // tries again.
  connections.at(-1).close();
  refuse = true;
  await tab.store.remove('after-0.vrg');
  assert.equal(tab.said.at(-1), 'after-0.vrg was not deleted: the browser\'s storage failed (The connection to the storage was lost).');
  refuse = false;
  await tab.store.remove('after-1.vrg');
  assert.equal(tab.said.at(-1), 'after-1.vrg was deleted.');
  assert.deepEqual(tab.handedOn.at(-1), ['after-0.vrg']);
});

test('a throw while the files are handed to the program is said, and the next change and the start go on', async () => {
  let throws = 2;
  const tab = openStore({
    indexedDB: new IDBFactory(),
    onFiles: () => {
      if (throws-- > 0) throw new Error('FS error');
    },
  });
  await tab.store.ready;
  assert.deepEqual(tab.said, ['The settings files could not be given to the program: FS error.']);
  await tab.store.add([settingsFile('a.vrg')]);
  assert.equal(tab.said.at(-1), 'a.vrg was added. The settings files could not be given to the program: FS error.');
  await tab.store.add([settingsFile('b.vrg')]);
  assert.equal(tab.said.at(-1), 'b.vrg was added.');
  assert.deepEqual(tab.handedOn, [[], ['a.vrg'], ['a.vrg', 'b.vrg']]);
});

test('files the program would not take are refused, each with its reason', async () => {
  const tab = openStore({ indexedDB: new IDBFactory() });
  await tab.store.ready;
  const unreadable = { name: 'gone.vrg', size: 4, arrayBuffer: () => Promise.reject(new DOMException('The file was moved.', 'NotFoundError')) };
  const stored = await tab.store.add([
    new File([new Uint8Array(kMaxSize + 1)], 'big.vrg'),
    settingsFile('notes.txt'),
    settingsFile('LM317.VRG'),
    unreadable,
    new File([new Uint8Array(kMaxSize)], 'largest.vrg'),
  ]);
  assert.equal(stored, 1);
  assert.equal(tab.said.at(-1), [
    'big.vrg was not added: it is 1,048,577 bytes, and a settings file may be at most 1 MiB (1,048,576 bytes).',
    'notes.txt was not added: vreg offers only files whose names end in .vrg.',
    'LM317.VRG was not added: vreg offers only files whose names end in .vrg.',
    'gone.vrg was not added: the browser could not read it (The file was moved).',
    'largest.vrg was added.',
  ].join(' '));
  assert.deepEqual(names(tab.store.files), ['largest.vrg']);
});

test('a file added before the program says its limit waits for it, and is refused when the program did not start', async () => {
  let limit = new Promise(() => {});
  let say;
  const tab = openStore({ indexedDB: new IDBFactory(), maxFileSize: () => limit });
  await tab.store.ready;
  limit = new Promise((resolve, reject) => (say = { resolve, reject }));
  const waiting = tab.store.add([settingsFile('early.vrg')]);
  await nextTurn();
  assert.deepEqual(tab.said, []);
  say.reject(new Error('the program did not start'));
  assert.equal(await waiting, 0);
  assert.equal(tab.said.at(-1), 'early.vrg was not added: the program did not start.');
  // The store goes on: with the limit known, the next file is taken.
  limit = kMaxSize;
  assert.equal(await tab.store.add([settingsFile('later.vrg')]), 1);
  assert.deepEqual(names(tab.store.files), ['later.vrg']);
});
