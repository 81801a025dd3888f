// The settings files' panel beside the terminal: adds files (a file chooser, or dropped on the
// page), lists them, downloads and deletes them, and says what happened. The files themselves are
// kept by the store (store.js); the panel only shows them and hands it the user's changes.

import { sizeText } from './store.js';

// How long a download's address stays valid: Safari may read it well after the click.
const kDownloadUrlLifeMs = 40000;

// Whether this is Safari in a tab, whose storage goes after seven days without a visit: not an
// app added to the Home Screen (which keeps its own), not another browser's engine.
export function isSafariTab(userAgent, standalone) {
  return /\bVersion\/[\d.]+.*\bSafari\//.test(userAgent) &&
    !/\b(Chrome|Chromium|CriOS|FxiOS|EdgiOS|Edg|Android)\b/.test(userAgent) && !standalone;
}

// Hands the browser bytes to save under a name.
function saveAs(name, bytes, type) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([bytes], { type }));
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), kDownloadUrlLifeMs);
}

export class FilesPanel {
  #list;
  #status;
  #keeping;
  #downloadAll;
  #store = null;
  #askedToKeep = false;
  #persisted = null;  // the browser's answer to keeping the files (null: not known)

  constructor(panel) {
    this.#list = panel.querySelector('ul');
    this.#status = panel.querySelector('[role=status]');
    this.#keeping = panel.querySelector('.keeping');
    this.#downloadAll = panel.querySelector('.download-all');
    this.#downloadAll.addEventListener('click', () => this.downloadAll());
    const chooser = panel.querySelector('input[type=file]');
    chooser.addEventListener('change', () => {
      this.#add([...chooser.files]);
      chooser.value = '';
    });
    this.#acceptDrops(document.documentElement, panel);
  }

  // The store whose files the panel shows and changes.
  use(store) {
    this.#store = store;
    store.ready.then(() => this.#showKeeping());
    navigator.storage?.persisted?.().then((persisted) => {
      if (persisted) this.#persisted = true;
      this.#showKeeping();
    }, () => {});
  }

  say(text) {
    this.#status.textContent = text;
  }

  // Shows the files, in the store's order.
  show(files) {
    const items = files.map(({ name, bytes }) => {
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
      download.addEventListener('click', () => saveAs(name, bytes, 'text/plain'));
      const remove = document.createElement('button');
      remove.type = 'button';
      remove.textContent = 'Delete';
      remove.setAttribute('aria-label', `Delete ${name}`);
      remove.addEventListener('click', () => this.#store?.remove(name));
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
    this.#downloadAll.hidden = files.length === 0;
  }

  // Every file in one zip, in a folder tarvex.dir as the program reads it.
  async downloadAll() {
    const files = this.#store?.files ?? [];
    if (files.length === 0) return;
    try {
      const { zipSync } = await import('fflate');
      const entries = {};
      for (const { name, bytes, timestamp } of files) {
        entries[`tarvex.dir/${name}`] = [bytes, { mtime: timestamp instanceof Date ? timestamp : new Date() }];
      }
      saveAs('tarvex.dir.zip', zipSync(entries), 'application/zip');
    } catch (error) {
      this.say(`The files could not be put in one download (${String(error?.message ?? error).replace(/\.$/, '')}).`);
    }
  }

  async #add(files) {
    if (!this.#store) return;
    const stored = await this.#store.add(files);
    // After the first file kept, the browser is asked to keep the files even when space runs short.
    if (stored > 0 && !this.#askedToKeep) {
      this.#askedToKeep = true;
      if (!navigator.storage?.persist) return;
      try {
        this.#persisted = await navigator.storage.persist();
      } catch {}
      this.#showKeeping();
    }
  }

  // Says how long the browser keeps the files.
  #showKeeping() {
    const sentences = [];
    if (!this.#store?.kept) {
      this.#keeping.hidden = true;  // the store's own message says that files last for this visit
      return;
    }
    if (this.#persisted === true) {
      sentences.push('The browser keeps these files until you delete them.');
    } else if (this.#persisted === false) {
      sentences.push('The browser may delete these files when it runs short of space; download them to keep a copy.');
    }
    const standalone = matchMedia('(display-mode: standalone)').matches || navigator.standalone === true;
    if (isSafariTab(navigator.userAgent, standalone)) {
      sentences.push('Safari deletes them after seven days without a visit to this page; an app added to the ' +
        'Home Screen keeps files of its own.');
    }
    if (sentences.length === 0) return;
    this.#keeping.textContent = sentences.join(' ');
    this.#keeping.hidden = false;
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
      this.#add([...event.dataTransfer.files]);
    });
  }
}
