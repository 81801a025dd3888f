// Settings files in the browser: added with the file chooser or by dropping, used by vreg, kept
// across a reload, downloaded and deleted; files the program would not take are refused.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { after, before, test } from 'node:test';
import { openBrowser, openPage, screen, type, waitForLastLine, waitForScreen } from './browser.mjs';

const kSettings = '; LM317 in a TO-220 case\nVref=1.25\ndvMin=3\ndvMax=40\n';
const kPicker = 'Load settings for LM317(y for yes, n for no, f from a file, or x for exit):f\n' +
  'Files ending with .vrg in tarvex.dir :\n';
const kMiB = 1 << 20;

let browser;
let page;
before(async () => {
  browser = await openBrowser();
  page = await openPage(browser);
});
after(() => browser?.close());

const chooser = () => page.locator('#files input[type=file]');
// The panel's message, once it says `expected` (or what it says after a while).
async function status(expected) {
  const shows = (text) => document.querySelector('#files [role=status]').textContent === text;
  await page.waitForFunction(shows, expected, { timeout: 5000 }).catch(() => {});
  return page.locator('#files [role=status]').textContent();
}
const listed = () => page.locator('#files li .name').allTextContents();

// Types `lines` at the command prompt; returns what the screen shows from that prompt on, once it
// shows `expected` there (or after a while).
async function run(lines, expected) {
  const shown = await screen(page);
  const before = shown.slice(0, shown.length - 'Tarvex>'.length);
  await page.locator('#terminal').click();
  await type(page, lines);
  return (await waitForScreen(page, before + expected)).slice(before.length);
}

test('a settings file added with the file chooser is used by vreg, and is there after a reload', async () => {
  await chooser().setInputFiles({ name: 'lm317.vrg', mimeType: 'text/plain', buffer: Buffer.from(kSettings) });
  assert.equal(await status('lm317.vrg was added.'), 'lm317.vrg was added.');
  assert.deepEqual(await listed(), ['lm317.vrg']);
  const picked = 'Tarvex>vreg\n' + kPicker + '0. lm317.vrg\nEnter number  or  -1 to cancel: 0\n' +
    'Voltage In:12\nR1:240\nLeave one answer blank\nVoltage Out:\nR2:720\nVout:5.000 \nTarvex>';
  assert.equal(await run('vreg\nf\n0\n12\n240\n\n720\n', picked), picked);

  await page.reload();
  await waitForLastLine(page, 'Tarvex>');
  await page.locator('#files li .name').first().waitFor();
  assert.deepEqual(await listed(), ['lm317.vrg']);
  assert.equal(await run('vreg\nf\n0\n12\n240\n\n720\n', picked), picked);
});

test('a settings file downloads as it was added', async () => {
  const [download] = await Promise.all([
    page.waitForEvent('download'),
    page.getByRole('button', { name: 'Download lm317.vrg' }).click(),
  ]);
  assert.equal(download.suggestedFilename(), 'lm317.vrg');
  assert.equal(readFileSync(await download.path(), 'utf8'), kSettings);
});

test('a file dropped on the page is added beside the others', async () => {
  const dataTransfer = await page.evaluateHandle((text) => {
    const transfer = new DataTransfer();
    transfer.items.add(new File([text], 'bench.vrg', { type: 'text/plain' }));
    return transfer;
  }, kSettings.replace('Vref=1.25', 'Vref=1.2'));
  await page.dispatchEvent('#terminal', 'dragover', { dataTransfer });
  await page.dispatchEvent('#terminal', 'drop', { dataTransfer });
  await page.getByText('bench.vrg was added.').waitFor();
  assert.deepEqual(await listed(), ['lm317.vrg', 'bench.vrg']);
  const picked = 'Tarvex>vreg\n' + kPicker + '0. lm317.vrg\n1. bench.vrg\nEnter number  or  -1 to cancel: 1\n' +
    'Voltage In:12\nR1:240\nLeave one answer blank\nVoltage Out:\nR2:720\nVout:4.800 \nTarvex>';
  assert.equal(await run('vreg\nf\n1\n12\n240\n\n720\n', picked), picked);
});

test('files that the program would not take are refused, with the reason', async () => {
  const cases = [
    { name: 'big.vrg', size: kMiB + 1, says: 'big.vrg was not added: it is 1,048,577 bytes, and a settings file may be at most 1 MiB (1,048,576 bytes).' },
    { name: 'notes.txt', size: 10, says: 'notes.txt was not added: vreg offers only files whose names end in .vrg.' },
    { name: 'LM317.VRG', size: 10, says: 'LM317.VRG was not added: vreg offers only files whose names end in .vrg.' },
    { name: 'largest.vrg', size: kMiB, says: 'largest.vrg was added.' },
  ];
  for (const { name, size, says } of cases) {
    await chooser().setInputFiles({ name, mimeType: 'text/plain', buffer: Buffer.alloc(size, 0x3b) });
    assert.equal(await status(says), says);
  }
  assert.deepEqual(await listed(), ['lm317.vrg', 'bench.vrg', 'largest.vrg']);
});

test('deleted files are gone from the list, from vreg, and after a reload', async () => {
  for (const name of ['lm317.vrg', 'bench.vrg', 'largest.vrg']) {
    await page.getByRole('button', { name: `Delete ${name}` }).click();
    assert.equal(await status(`${name} was deleted.`), `${name} was deleted.`);
  }
  assert.deepEqual(await listed(), []);
  const notFound = `Tarvex>vreg\n${kPicker}File  not found\nTarvex>`;
  assert.equal(await run('vreg\nf\n', notFound), notFound);
  await page.reload();
  await waitForLastLine(page, 'Tarvex>');
  assert.equal(await page.locator('#files li').textContent(), 'No settings files yet.');
  assert.equal(await run('vreg\nf\n', notFound), notFound);
});
