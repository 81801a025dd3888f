// Registers the service worker that keeps the site for use offline. A new version that the
// worker has fetched waits until the page asks for it: the note offers the update, and the page
// reloads once, when the new worker has taken over, never by itself.

export function registerServiceWorker(note) {
  if (!('serviceWorker' in navigator)) return;
  const offer = (registration) => {
    if (!registration.waiting || !navigator.serviceWorker.controller) return;
    note.hidden = false;
    note.querySelector('button').onclick = () => {
      navigator.serviceWorker.addEventListener('controllerchange', () => location.reload(), { once: true });
      registration.waiting.postMessage('activate');
    };
  };
  navigator.serviceWorker
    .register('sw.js')
    .then((registration) => {
      offer(registration);
      registration.addEventListener('updatefound', () => {
        const worker = registration.installing;
        worker?.addEventListener('statechange', () => {
          if (worker.state === 'installed') offer(registration);
        });
      });
    })
    .catch(() => {});  // without a worker the page still works, online
}
