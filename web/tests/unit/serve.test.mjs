// The site's server (web/tools/serve.mjs): a request it cannot answer gets its status, and the
// server goes on serving. Requests go out raw over a socket, so that no client tidies their paths.

import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { connect } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { serve } from '../../tools/serve.mjs';

let folder;
let server;
let port;

before(async () => {
  folder = mkdtempSync(join(tmpdir(), 'tarvex-serve-'));
  writeFileSync(join(folder, 'index.html'), '<!doctype html><title>Tarvex</title>\n');
  writeFileSync(join(folder, 'main.js'), 'export {};\n');
  ({ server } = await serve(folder, 0));
  port = server.address().port;
});

after(async () => {
  server.closeAllConnections();
  await new Promise((done) => server.close(done));
  rmSync(folder, { recursive: true, force: true });
});

// Sends `path` as it is in one GET request; resolves with the status and the body.
function get(path) {
  return new Promise((done, fail) => {
    const socket = connect(port, '127.0.0.1');
    let reply = '';
    socket.setEncoding('latin1');
    socket.on('data', (data) => (reply += data));
    socket.on('error', fail);
    // A server that died or hung answers nothing: the test fails instead of waiting for ever.
    socket.setTimeout(5000, () => {
      socket.destroy();
      fail(new Error(`no answer to ${path} within 5 s`));
    });
    socket.on('end', () => {
      const [head, body = ''] = reply.split('\r\n\r\n');
      const status = head.match(/^HTTP\/1\.1 (\d{3}) /);
      if (!status) return fail(new Error(`no HTTP answer to ${path}: ${JSON.stringify(reply)}`));
      done({ status: Number(status[1]), body });
    });
    socket.write(`GET ${path} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n`);
  });
}

test('a path the server cannot take is refused with its status, and the next request is served', async () => {
  const cases = [
    { path: '/%E0%A4%A', status: 400 },  // an escape cut short
    { path: '/%', status: 400 },
    { path: '/%ZZ.js', status: 400 },
    { path: '/%C0%AF', status: 400 },  // an overlong UTF-8 form of /
    { path: '/..%2f..%2fetc%2fpasswd', status: 403 },  // out of the folder once decoded
    { path: '/missing.js', status: 404 },
  ];
  for (const { path, status } of cases) {
    assert.equal((await get(path)).status, status, path);
    const index = await get('/');
    assert.equal(index.status, 200, `after ${path}`);
    assert.match(index.body, /<title>Tarvex<\/title>/, `after ${path}`);
  }
  assert.deepEqual(await get('/main.js'), { status: 200, body: 'export {};\n' });
});
