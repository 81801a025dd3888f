// Registers the service worker that keeps the site for use offline. A new version that the
// worker has fetched waits until a tab asks for it: the note offers the update. When it takes
// over, every open tab of the page reloads once, so that none runs the old code with the new
// files; the page never reloads by itself otherwise. A tab whose program is in the middle of a
// dialogue when another tab takes the update reloads at its next command prompt, so that the
// answers given so far are not lost; the tab that asked reloads at once.
//
//   registerServiceWorker(note)   registers the worker; `note` (#update, with its button) offers
//                                 a new version
//   setAtCommandPrompt(atPrompt)  whether the program now reads at its command prompt (true) or
//                                 in a dialogue (false): the page calls it at every read, from the
//                                 read's kind (kind === 'command'). Until the first call the page
//                                 counts as at its prompt.

// The browser looks for a new version when the page is opened; a page left open, or an app
// brought back to the front, is looked at again when it is shown, at most this often.
const kUpdateCheckInterval = 10 * 60 * 1000;
// How long the tab that asked for the update waits to hear that the new version took over before
// it reloads anyway (WebKit does not always tell).
const kTakeOverTimeout = 5000;

let atCommandPrompt = true;
let reloadDue = false;  // a new version took over while the program was in a dialogue
let reloading = false;

export function setAtCommandPrompt(atPrompt) {
  atCommandPrompt = atPrompt;
  if (atPrompt && reloadDue) reload();
}

function reload() {
  if (reloading) return;
  reloading = true;
  location.reload();
}

// A new version took over: reload now, or at the next command prompt when the program is in a
// dialogue that the user did not leave by asking for the update.
function newVersionActive({ asked }) {
  if (asked || atCommandPrompt) reload();
  else reloadDue = true;
}

export function registerServiceWorker(note) {
  if (!('serviceWorker' in navigator)) return;
  let asked = false;
  // The first worker taking over a page that had none is not a new version.
  let controlled = navigator.serviceWorker.controller !== null;
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (controlled) newVersionActive({ asked });
    controlled = true;
  });
  // The waiting worker's own news of its taking over, heard whether or not the browser sends
  // controllerchange.
  const watched = new WeakSet();
  const watch = (worker) => {
    if (watched.has(worker)) return;
    watched.add(worker);
    worker.addEventListener('statechange', () => {
      if (worker.state === 'activated') newVersionActive({ asked });
    });
  };
  // Asks the browser afresh: WebKit may tell of a worker that has just been installed after it
  // has already taken over.
  const offer = async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    const waiting = registration?.waiting;
    if (!waiting || !registration.active || !navigator.serviceWorker.controller) return;
    watch(waiting);
    note.hidden = false;
    note.querySelector('button').onclick = () => {
      asked = true;
      // Another tab may have taken it already: then this one reloads on its own.
      registration.waiting?.postMessage('activate');
      setTimeout(reload, kTakeOverTimeout);
    };
  };
  const registered = navigator.serviceWorker.register('sw.js');
  registered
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
  // Brought back to the front (an app on a phone, a tab left open for days): look for a new
  // version, which the note then offers.
  let lastCheck = -Infinity;
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState !== 'visible' || Date.now() - lastCheck < kUpdateCheckInterval) return;
    lastCheck = Date.now();
    registered.then((registration) => registration.update()).catch(() => {});
  });
}
