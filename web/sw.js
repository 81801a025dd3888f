// Keeps the site in the browser's cache so that the page works offline once it has been opened.
// The build puts kSite before this code: the site's version and its files, each with its SHA-256
// sum. A new version is fetched whole into a cache of its own, then waits until a page asks for it
// (or until no tab uses the old one), so that a page never mixes files of two versions.

const kCache = `tarvex-${kSite.version}`;

// The bytes of `url`, checked against their sum: from the browser's HTTP cache when the page has
// just loaded them (a first visit downloads each file once), else from the network.
async function verifiedBytes(url, sha256) {
  for (const cache of ['force-cache', 'reload']) {
    const response = await fetch(new Request(url, { cache }));
    if (!response.ok) continue;
    const bytes = await response.arrayBuffer();
    const sum = [...new Uint8Array(await crypto.subtle.digest('SHA-256', bytes))]
      .map((byte) => byte.toString(16).padStart(2, '0'))
      .join('');
    if (sum === sha256) return { bytes, headers: response.headers };
  }
  throw new Error(`${url} is not the file of version ${kSite.version}`);
}

self.addEventListener('install', (event) => {
  event.waitUntil(
    (async () => {
      const cache = await caches.open(kCache);
      await Promise.all(
        kSite.files.map(async ({ path, sha256 }) => {
          // The page is opened as ./ (which the host answers with index.html): one download for both.
          const { bytes, headers } = await verifiedBytes(path === 'index.html' ? './' : path, sha256);
          const keys = path === 'index.html' ? ['./', path] : [path];
          await Promise.all(keys.map((key) => cache.put(key, new Response(bytes, { headers }))));
        }),
      );
    })(),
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
