// Registers the service worker that keeps the site for use offline. A new version that the
// worker has fetched waits until a tab asks for it: the note offers the update. When it takes
// over, every open tab of the page reloads once, so that none runs the old code with the new
// files; the page never reloads by itself otherwise.

export function registerServiceWorker(note) {
  if (!('serviceWorker' in navigator)) return;
  // The first worker taking over a page that had none is not a new version.
  let controlled = navigator.serviceWorker.controller !== null;
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (controlled) location.reload();
    controlled = true;
  });
  // Asks the browser afresh: WebKit may tell of a worker that has just been installed after it
  // has already taken over.
  const offer = async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    if (!registration?.waiting || !registration.active || !navigator.serviceWorker.controller) return;
    note.hidden = false;
    note.querySelector('button').onclick = () => {
      // Another tab may have taken it already: then this one reloads on its own.
      registration.waiting?.postMessage('activate');
    };
  };
  navigator.serviceWorker
    .register('sw.js')
    .then((registration) => {
      offer();
      registration.addEventListener('updatefound', () => {
        const worker = registration.installing;
        worker?.addEventListener('statechange', () => {
          if (worker.state === 'installed') offer();
        });
      });
    })
    .catch(() => {});  // without a worker the page still works, online
}
