// The site's server (web/tools/serve.mjs): a request it cannot answer gets its status, and the
// server goes on serving; a client that takes gzip gets the files compressed, as from any host.
// Requests go out raw over a socket, so that no client tidies their paths or their headers.

import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { connect } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { gunzipSync } from 'node:zlib';
import { serve } from '../../tools/serve.mjs';

const kPng = Buffer.from('89504e470d0a1a0a0000000d49484452', 'hex');
let folder;
let server;
let port;

before(async () => {
  folder = mkdtempSync(join(tmpdir(), 'tarvex-serve-'));
  writeFileSync(join(folder, 'index.html'), '<!doctype html><title>Tarvex</title>\n');
  writeFileSync(join(folder, 'main.js'), 'export {};\n');
  writeFileSync(join(folder, 'icon.png'), kPng);
  ({ server } = await serve(folder, 0));
  port = server.address().port;
});

after(async () => {
  server.closeAllConnections();
  await new Promise((done) => server.close(done));
  rmSync(folder, { recursive: true, force: true });
});

// Sends `path` as it is in one GET request, with the headers given; resolves with the status and
// the body (with the headers too when asked).
function get(path, headers = {}, { withHeaders = false } = {}) {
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
      const at = reply.indexOf('\r\n\r\n');
      const [head, body] = at < 0 ? [reply, ''] : [reply.slice(0, at), reply.slice(at + 4)];
      const status = head.match(/^HTTP\/1\.1 (\d{3}) /);
      if (!status) return fail(new Error(`no HTTP answer to ${path}: ${JSON.stringify(reply)}`));
      const answer = { status: Number(status[1]), body };
      if (withHeaders) {
        answer.headers = Object.fromEntries(head.split('\r\n').slice(1).map((line) => {
          const colon = line.indexOf(':');
          return [line.slice(0, colon).toLowerCase(), line.slice(colon + 1).trim()];
        }));
      }
      done(answer);
    });
    const lines = Object.entries(headers).map(([name, value]) => `${name}: ${value}\r\n`).join('');
    socket.write(`GET ${path} HTTP/1.1\r\nHost: 127.0.0.1\r\n${lines}Connection: close\r\n\r\n`);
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

test('a client that takes gzip gets the text files and the program compressed, and each file whole', async () => {
  const cases = [
    { path: '/main.js', accept: undefined, gzip: false },
    { path: '/main.js', accept: 'gzip, deflate, br, zstd', gzip: true },
    { path: '/main.js', accept: 'deflate, GZIP;q=0.5', gzip: true },
    { path: '/main.js', accept: '*', gzip: true },
    { path: '/main.js', accept: 'gzip;q=0, br', gzip: false },
    { path: '/main.js', accept: 'br', gzip: false },
    { path: '/', accept: 'gzip', gzip: true },
    { path: '/icon.png', accept: 'gzip', gzip: false },  // compressed already
  ];
  const files = { '/main.js': Buffer.from('export {};\n'), '/': Buffer.from('<!doctype html><title>Tarvex</title>\n'), '/icon.png': kPng };
  for (const { path, accept, gzip } of cases) {
    const how = `${path} with ${accept ?? 'no Accept-Encoding'}`;
    const { status, headers, body } = await get(path, accept === undefined ? {} : { 'Accept-Encoding': accept }, { withHeaders: true });
    assert.equal(status, 200, how);
    const bytes = Buffer.from(body, 'latin1');
    assert.equal(Number(headers['content-length']), bytes.length, how);
    assert.equal(headers['content-encoding'], gzip ? 'gzip' : undefined, how);
    assert.deepEqual(gzip ? gunzipSync(bytes) : bytes, files[path], how);
  }
});
