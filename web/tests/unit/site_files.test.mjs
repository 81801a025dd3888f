// The site's list of files (web/site_files.mjs) against the page's modules: every module that the
// first visit loads is preloaded, and every page file the modules import is copied.

import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { test } from 'node:test';
import { kFirstVisitModules, kPageFiles } from '../../site_files.mjs';

const web = new URL('../../', import.meta.url);
const read = (path) => readFileSync(new URL(path, web), 'utf8');
const importMap = JSON.parse(read('index.html').match(/<script type="importmap">([^]*?)<\/script>/)[1]).imports;

// What a module imports: statically, and (in main.js, whose imports all run at once) dynamically.
function importsOf(path) {
  if (!existsSync(new URL(path, web))) return [];  // built: tarvex_web.js, vendor/
  const source = read(path);
  const specifiers = [...source.matchAll(/^\s*import\s[^'"]*?from\s+'([^']+)'/gm)].map((match) => match[1]);
  if (path === 'main.js') specifiers.push(...[...source.matchAll(/\bimport\('([^']+)'\)/g)].map((match) => match[1]));
  return specifiers.map((specifier) => (specifier in importMap ? importMap[specifier] : specifier).replace(/^\.\//, ''));
}

test('every module of the first visit is preloaded, and only those', () => {
  const loaded = new Set();
  const pending = ['main.js'];
  while (pending.length > 0) {
    const path = pending.pop();
    if (loaded.has(path)) continue;
    loaded.add(path);
    pending.push(...importsOf(path));
  }
  assert.deepEqual([...loaded].sort(), [...kFirstVisitModules].sort());
});

test('the page\'s own modules are copied into the site, and exist', () => {
  for (const path of kFirstVisitModules.filter((path) => !path.startsWith('vendor/'))) {
    if (path === 'tarvex_web.js') continue;  // built
    assert.ok(kPageFiles.includes(path), path);
  }
  for (const path of kPageFiles) assert.ok(existsSync(new URL(path, web)), path);
});
