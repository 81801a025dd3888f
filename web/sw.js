// Keeps the site in the browser's cache so that the page works offline once it has been opened.
// The build writes the site's version and its files below. A new version is fetched whole into a
// cache of its own, then waits until the page asks for it (or until no tab uses the old one), so
// that a page never mixes files of two versions.

const kVersion = 'development';
const kFiles = ['./'];

const kCache = `tarvex-${kVersion}`;

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches.open(kCache).then((cache) => cache.addAll(kFiles.map((file) => new Request(file, { cache: 'reload' })))),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    (async () => {
      for (const key of await caches.keys()) {
        if (key.startsWith('tarvex-') && key !== kCache) await caches.delete(key);
      }
      await self.clients.claim();
    })(),
  );
});

self.addEventListener('message', (event) => {
  if (event.data === 'activate') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(
    caches
      .open(kCache)
      .then((cache) => cache.match(event.request, { ignoreSearch: true }))
      .then((cached) => cached ?? fetch(event.request)),
  );
});
