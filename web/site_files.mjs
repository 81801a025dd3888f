// The site's own files, listed once: scripts/web copies them from web/ (run this file to list
// them), and web/tools/stamp.mjs writes the preloads of the first visit's modules into the page.
// Every other file of the site is built or generated (the program, the icons, the
// manual, the vendor folder); the service worker keeps every file the built site holds.

import { pathToFileURL } from 'node:url';

// Copied from web/ as they are (index.html gets the version and the preloads).
export const kPageFiles = [
  'index.html', 'style.css', 'manifest.json', 'browser_support.js',
  'main.js', 'program.js', 'terminal.js', 'line_editor.js', 'key_bar.js', 'store.js', 'storage.js', 'offline.js', 'figures.js',
  'circuits.js', 'circuit_parts.js', 'plots.js', 'edited_line.js', 'text_size.js', 'screen_reader_log.js', 'viewport_follower.js',
];

// Every module that the page's first visit loads, preloaded by index.html so that none waits for
// the one that imports it. Modules loaded only on request (vendor/fflate.mjs, for "Download all")
// are not among them.
export const kFirstVisitModules = [
  'main.js', 'terminal.js', 'line_editor.js', 'key_bar.js', 'program.js', 'store.js', 'storage.js',
  'offline.js', 'figures.js', 'circuits.js', 'circuit_parts.js', 'plots.js', 'edited_line.js', 'text_size.js',
  'screen_reader_log.js', 'viewport_follower.js', 'vendor/xterm.mjs', 'vendor/addon-fit.mjs', 'tarvex_web.js',
];

if (process.argv[1] && import.meta.url === pathToFileURL(process.argv[1]).href) {
  console.log(kPageFiles.join('\n'));
}
