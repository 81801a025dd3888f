// Settings files in the browser: added with the file chooser or by dropping, used by vreg, kept
// across a reload, downloaded and deleted; files the program would not take are refused.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { unzipSync } from 'fflate';
import { eachEngine, forEachEngine, openBrowser, openPage, openSite } from './browser.mjs';

const kSettings = '; LM317 in a TO-220 case\nVref=1.25\ndvMin=3\ndvMax=40\n';
const kPicker = 'Load settings for LM317(y for yes, n for no, f from a file, or x for exit):f\n' +
  'Files ending with .vrg in tarvex.dir :\n';
const kMiB = 1 << 20;
const kChooser = '#files input[type=file]';

// The panel's message, once it says `expected` (or what it says after a while).
async function status(page, expected) {
  const shows = (text) => document.querySelector('#files [role=status]').textContent === text;
  await page.waitFor(shows, expected, 5000).catch(() => {});
  return page.text('#files [role=status]');
}
const listed = (page) => page.texts('#files li .name');

// Types `lines` at the command prompt; returns what the screen shows from that prompt on, once it
// shows `expected` there (or after a while).
async function run(page, lines, expected) {
  const shown = await page.screen();
  const before = shown.slice(0, shown.length - 'Tarvex>'.length);
  await page.click('#terminal');
  await page.type(lines);
  return (await page.waitForScreen(before + expected)).slice(before.length);
}

eachEngine((engine) => {
  let browser;
  let page;
  before(async () => ({ browser, page } = await openSite(engine)));
  after(() => browser?.close());

  test('a settings file added with the file chooser is used by vreg, and is there after a reload', async () => {
    await page.setInputFiles(kChooser, [{ name: 'lm317.vrg', content: kSettings }]);
    assert.equal(await status(page, 'lm317.vrg was added.'), 'lm317.vrg was added.');
    assert.deepEqual(await listed(page), ['lm317.vrg']);
    const picked = 'Tarvex>vreg\n' + kPicker + '0. lm317.vrg\nEnter number  or  -1 to cancel: 0\n' +
      'Voltage In:12\nR1:240\nLeave one answer blank\nVoltage Out:\nR2:720\nVout:5.000 \nTarvex>';
    assert.equal(await run(page, 'vreg\nf\n0\n12\n240\n\n720\n', picked), picked);

    await page.reload();
    await page.waitFor(() => document.querySelector('#files li .name') !== null);
    assert.deepEqual(await listed(page), ['lm317.vrg']);
    assert.equal(await run(page, 'vreg\nf\n0\n12\n240\n\n720\n', picked), picked);
  });

  test('a settings file downloads as it was added', async () => {
    // What the page hands the browser to save: the link's name and the bytes behind it.
    await page.evaluate(() => {
      globalThis.tarvexDownloads = [];
      HTMLAnchorElement.prototype.click = function () {
        globalThis.tarvexDownloads.push(fetch(this.href).then((response) => response.text())
          .then((text) => ({ name: this.download, text })));
      };
    });
    await page.click('#files button[aria-label="Download lm317.vrg"]');
    const downloads = await page.evaluate(() => Promise.all(globalThis.tarvexDownloads));
    assert.deepEqual(downloads, [{ name: 'lm317.vrg', text: kSettings }]);
  });

  test('a file dropped on the page is added beside the others', async () => {
    await page.evaluate((text) => {
      const dataTransfer = new DataTransfer();
      dataTransfer.items.add(new File([text], 'bench.vrg', { type: 'text/plain' }));
      const terminal = document.querySelector('#terminal');
      for (const type of ['dragover', 'drop']) {
        terminal.dispatchEvent(new DragEvent(type, { dataTransfer, bubbles: true, cancelable: true }));
      }
    }, kSettings.replace('Vref=1.25', 'Vref=1.2'));
    assert.equal(await status(page, 'bench.vrg was added.'), 'bench.vrg was added.');
    // Listed by name, as the program's picker then lists them.
    assert.deepEqual(await listed(page), ['bench.vrg', 'lm317.vrg']);
    const picked = 'Tarvex>vreg\n' + kPicker + '0. bench.vrg\n1. lm317.vrg\nEnter number  or  -1 to cancel: 0\n' +
      'Voltage In:12\nR1:240\nLeave one answer blank\nVoltage Out:\nR2:720\nVout:4.800 \nTarvex>';
    assert.equal(await run(page, 'vreg\nf\n0\n12\n240\n\n720\n', picked), picked);
  });

  test('every settings file downloads at once, in one zip of a folder tarvex.dir', async () => {
    await page.evaluate(() => {
      globalThis.tarvexLinks = [];
      HTMLAnchorElement.prototype.click = function () {
        globalThis.tarvexLinks.push({ name: this.download, href: this.href });
      };
    });
    await page.click('#files .download-all');
    await page.waitFor(() => globalThis.tarvexLinks.length === 1);
    // Read a while after the click, as Safari may read it: the download's address still holds it.
    await new Promise((done) => setTimeout(done, 1000));
    const { name, base64 } = await page.evaluate(async () => {
      const [{ name, href }] = globalThis.tarvexLinks;
      const bytes = new Uint8Array(await (await fetch(href)).arrayBuffer());
      return { name, base64: btoa(Array.from(bytes, (byte) => String.fromCharCode(byte)).join('')) };
    });
    assert.equal(name, 'tarvex.dir.zip');
    const entries = Object.entries(unzipSync(Buffer.from(base64, 'base64')))
      .map(([path, bytes]) => [path, Buffer.from(bytes).toString()]);
    assert.deepEqual(entries, [
      ['tarvex.dir/bench.vrg', kSettings.replace('Vref=1.25', 'Vref=1.2')],
      ['tarvex.dir/lm317.vrg', kSettings],
    ]);
  });

  test('files that the program would not take are refused, with the reason', async () => {
    const cases = [
      { name: 'big.vrg', size: kMiB + 1, says: 'big.vrg was not added: it is 1,048,577 bytes, and a settings file may be at most 1 MiB (1,048,576 bytes).' },
      { name: 'notes.txt', size: 10, says: 'notes.txt was not added: vreg offers only files whose names end in .vrg.' },
      { name: 'LM317.VRG', size: 10, says: 'LM317.VRG was not added: vreg offers only files whose names end in .vrg.' },
      { name: 'largest.vrg', size: kMiB, says: 'largest.vrg was added.' },
    ];
    for (const { name, size, says } of cases) {
      await page.setInputFiles(kChooser, [{ name, content: Buffer.alloc(size, 0x3b) }]);
      assert.equal(await status(page, says), says);
    }
    assert.deepEqual(await listed(page), ['bench.vrg', 'largest.vrg', 'lm317.vrg']);
  });

  test('a file the browser does not store is said so, and not listed', async () => {
    // The second message is Firefox's own, with a blank after its full stop.
    for (const [message, name, reason] of [
      ['The quota has been exceeded.', 'QuotaExceededError', 'The quota has been exceeded'],
      ['The operation was aborted. ', 'AbortError', 'The operation was aborted'],
    ]) {
      await page.evaluate((message, name) => {
        globalThis.tarvexPut ??= IDBObjectStore.prototype.put;
        IDBObjectStore.prototype.put = () => {
          throw new DOMException(message, name);
        };
      }, message, name);
      await page.setInputFiles(kChooser, [{ name: 'full.vrg', content: kSettings }]);
      const says = `full.vrg was not added: the browser did not store it (${reason}).`;
      assert.equal(await status(page, says), says);
    }
    await page.evaluate(() => {
      IDBObjectStore.prototype.put = globalThis.tarvexPut;
    });
    assert.deepEqual(await listed(page), ['bench.vrg', 'largest.vrg', 'lm317.vrg']);
  });

  test('deleted files are gone from the list, from vreg, and after a reload', async () => {
    for (const name of ['lm317.vrg', 'bench.vrg', 'largest.vrg']) {
      await page.click(`#files button[aria-label="Delete ${name}"]`);
      assert.equal(await status(page, `${name} was deleted.`), `${name} was deleted.`);
    }
    assert.deepEqual(await listed(page), []);
    const notFound = `Tarvex>vreg\n${kPicker}File  not found\nTarvex>`;
    assert.equal(await run(page, 'vreg\nf\n', notFound), notFound);
    await page.reload();
    await page.waitFor(() => document.querySelector('#files li') !== null);
    assert.equal(await page.text('#files li'), 'No settings files yet.');
    assert.equal(await run(page, 'vreg\nf\n', notFound), notFound);
  });
});

forEachEngine('after the first file is kept, the browser is asked to keep the files, and its answer is said', { skip: {
  firefox: 'Firefox asks the user, in a prompt that the headless browser leaves unanswered',
  webkit: 'WebKitGTK under its driver grants no permission to keep a site\'s storage' } }, async (engine) => {
  const cases = [
    { granted: true, says: 'The browser keeps these files until you delete them.' },
    { granted: false, says: 'The browser may delete these files when it runs short of space; download them to keep a copy.' },
  ];
  for (const { granted, says } of cases) {
    const browser = await openBrowser({ engine });
    try {
      if (granted) {
        await browser.driver.browser.defaultBrowserContext().overridePermissions(browser.url, ['persistent-storage']);
      }
      const page = await openPage(browser);
      // Asked once, after the first file is kept, whatever the browser answers.
      await page.evaluate(() => {
        const persist = navigator.storage.persist.bind(navigator.storage);
        globalThis.tarvexPersistAsked = 0;
        navigator.storage.persist = () => {
          ++globalThis.tarvexPersistAsked;
          return persist();
        };
      });
      for (const name of ['lm317.vrg', 'bench.vrg']) {
        await page.setInputFiles(kChooser, [{ name, content: kSettings }]);
        assert.equal(await status(page, `${name} was added.`), `${name} was added.`);
      }
      await page.waitFor((says) => document.querySelector('#files .keeping').textContent === says, says, 5000).catch(() => {});
      assert.equal(await page.text('#files .keeping'), says, `granted: ${granted}`);
      assert.equal(await page.isVisible('#files .keeping'), true, `granted: ${granted}`);
      assert.equal(await page.evaluate(() => globalThis.tarvexPersistAsked), 1, `granted: ${granted}`);
    } finally {
      await browser.close();
    }
  }
});

// The settings file of the reload test: the regulator's values after many comment lines, so
// that reading it takes a while.
const kLongSettings = `${'; a comment line to make the file longer\n'.repeat(5000)}Vref=1.2\ndvMin=3\ndvMax=40\n`;

forEachEngine('a settings file is whole after each of ten reloads', async (engine) => {
  const browser = await openBrowser({ engine });
  try {
    const page = await openPage(browser);
    await page.setInputFiles(kChooser, [{ name: 'long.vrg', content: kLongSettings }]);
    assert.equal(await status(page, 'long.vrg was added.'), 'long.vrg was added.');
    const size = `${kLongSettings.length.toLocaleString('en')} bytes`;
    const picked = 'Tarvex>vreg\n' + kPicker + '0. long.vrg\nEnter number  or  -1 to cancel: 0\n' +
      'Voltage In:12\nR1:240\nLeave one answer blank\nVoltage Out:\nR2:720\nVout:4.800 \nTarvex>';
    for (let reload = 1; reload <= 10; ++reload) {
      await page.reload();
      assert.equal(await run(page, 'vreg\nf\n0\n12\n240\n\n720\n', picked), picked, `reload ${reload}`);
      assert.deepEqual(await page.texts('#files li .size'), [size], `reload ${reload}`);
      assert.equal(await page.text('#files [role=status]'), '', `reload ${reload}`);
    }
  } finally {
    await browser.close();
  }
});

// Drops a settings file on the page at the time `at` (Date.now() in the browser and here).
function dropAt(page, at, name) {
  return page.evaluate((at, name) => {
    setTimeout(() => {
      const dataTransfer = new DataTransfer();
      dataTransfer.items.add(new File([`; ${name}\nVref=1.25\n`], name, { type: 'text/plain' }));
      document.querySelector('#terminal').dispatchEvent(new DragEvent('drop', { dataTransfer, bubbles: true, cancelable: true }));
    }, at - Date.now());
  }, at, name);
}

// Clicks a file's Delete button at the time `at`.
function deleteAt(page, at, name) {
  return page.evaluate((at, name) => {
    setTimeout(() => document.querySelector(`#files button[aria-label="Delete ${name}"]`).click(), at - Date.now());
  }, at, name);
}

// Waits until both pages list `names`; returns both lists.
async function listsOf(pages, names) {
  for (const page of pages) {
    await page.waitFor((names) => JSON.stringify([...document.querySelectorAll('#files li .name')].map((item) => item.textContent)) === names,
      JSON.stringify(names), 5000).catch(() => {});
  }
  return Promise.all(pages.map(listed));
}

forEachEngine('two tabs that add files at nearly the same time keep both, and list them alike', async (engine) => {
  const browser = await openBrowser({ engine });
  try {
    const pages = [await openPage(browser), await openPage(browser)];
    const expected = [];
    for (const [i, apart] of [0, 5, 10, 20, 40, 70, 100].entries()) {
      for (const [first, second] of [[0, 1], [1, 0]]) {
        const names = [`${i}-${first}-first.vrg`, `${i}-${second}-second.vrg`];
        const at = Date.now() + 300;
        await Promise.all([dropAt(pages[first], at, names[0]), dropAt(pages[second], at + apart, names[1])]);
        expected.push(...names);
        expected.sort();
        assert.deepEqual(await listsOf(pages, expected), [expected, expected], `${apart} ms apart`);
      }
    }
    // A delete in one tab while the other adds.
    const remaining = [...expected];
    for (const [i, apart] of [-20, 0, 20].entries()) {
      const [gone] = remaining.splice(0, 1);
      const added = `${i}-added-while-deleting.vrg`;
      const at = Date.now() + 300;
      await Promise.all([deleteAt(pages[0], at, gone), dropAt(pages[1], at + apart, added)]);
      remaining.push(added);
      remaining.sort();
      assert.deepEqual(await listsOf(pages, remaining), [remaining, remaining], `delete and add ${apart} ms apart`);
    }
  } finally {
    await browser.close();
  }
});
