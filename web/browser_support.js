// Says so in the terminal's place when this browser cannot run the page: without import maps (and
// the newest language features the page and xterm.js use) the page's modules fail before they can
// say anything. A classic script in the oldest syntax, so that every browser can run it.
(function () {
  'use strict';
  var supported = typeof HTMLScriptElement !== 'undefined' &&
    typeof HTMLScriptElement.supports === 'function' && HTMLScriptElement.supports('importmap') &&
    typeof Array.prototype.findLast === 'function';
  if (supported) return;
  var terminal = document.getElementById('terminal');
  if (!terminal) return;
  var message = document.createElement('div');
  message.id = 'unsupported';
  message.setAttribute('role', 'alert');
  message.style.cssText = 'flex: 1; padding: 1rem; background: var(--panel); border-radius: 4px;';
  message.textContent = 'This browser is too old for Tarvex. It needs Safari 16.4 or later (on an ' +
    'iPhone or iPad, iOS or iPadOS 16.4), Chrome or Edge 97, or Firefox 108, or a later version ' +
    'of one of them.';
  terminal.parentNode.insertBefore(message, terminal);
  terminal.style.display = 'none';
})();
