// Serves a folder over HTTP on the loopback interface, as any static host would: the files as
// they are, with their types, compressed with gzip for a client that takes it, and nothing else.
//   usage: node serve.mjs FOLDER [PORT]      (PORT 8000 unless given; 0 picks a free one)

import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import { gzip } from 'node:zlib';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.json': 'application/json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.txt': 'text/plain; charset=utf-8',
};
// What a host compresses: all but the pictures that are compressed already.
const kCompressed = new Set(['.html', '.js', '.mjs', '.css', '.wasm', '.json', '.svg', '.txt']);
const gzipped = promisify(gzip);

// Whether the request's Accept-Encoding takes gzip (not refused with q=0).
function takesGzip(request) {
  return (request.headers['accept-encoding'] ?? '').split(',').some((part) => {
    const [coding, ...parameters] = part.trim().split(';').map((text) => text.trim());
    const quality = parameters.find((parameter) => parameter.startsWith('q='));
    return ['gzip', '*'].includes(coding.toLowerCase()) && !(quality && Number(quality.slice(2)) === 0);
  });
}

// Starts serving `folder`; resolves with the server and its address once it listens. For tests:
// onRequest(path) hears of each request, refuse(path) may answer a status (a host that fails)
// instead of the file, and headScript goes into each HTML page's head.
export function serve(folder, port = 0, { onRequest, refuse, headScript } = {}) {
  const root = resolve(folder);
  const server = createServer(async (request, response) => {
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    } catch {
      return end(response, 400);  // a malformed escape (%E0%A4%A) or no URL at all
    }
    onRequest?.(path);
    const refused = refuse?.(path);
    if (refused) return end(response, refused);
    let file = normalize(join(root, path));
    if (file !== root && !file.startsWith(root + sep)) return end(response, 403);
    try {
      if ((await stat(file)).isDirectory()) file = join(file, 'index.html');
      let body = await readFile(file);
      // Only into pages the browser opens: what a script fetches stays as it is on the disk.
      if (headScript && extname(file) === '.html' && request.headers.accept?.includes('text/html')) {
        body = Buffer.from(body.toString('utf8').replace('<head>', `<head><script>${headScript}</script>`));
      }
      const type = kTypes[extname(file)] ?? 'application/octet-stream';
      const headers = { 'Content-Type': type, 'Cache-Control': 'no-cache' };
      if (kCompressed.has(extname(file))) {
        headers.Vary = 'Accept-Encoding';
        if (takesGzip(request)) {
          body = await gzipped(body, { level: 9 });
          headers['Content-Encoding'] = 'gzip';
        }
      }
      headers['Content-Length'] = body.length;
      response.writeHead(200, headers);
      response.end(request.method === 'HEAD' ? undefined : body);
    } catch {
      end(response, 404);
    }
  });
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () => done({ server, url: `http://127.0.0.1:${server.address().port}/` }));
  });
}

function end(response, status) {
  response.writeHead(status, { 'Content-Type': 'text/plain' });
  response.end(`${status}\n`);
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [folder, port = '8000'] = process.argv.slice(2);
  try {
    const { server } = await serve(folder, Number(port));
    console.log(`Serving ${folder} on http://localhost:${server.address().port}/ (Ctrl-C stops)`);
  } catch (error) {
    console.error(`Cannot serve on port ${port}: ${error.code === 'EADDRINUSE' ? 'another program uses it' : error.message}`);
    process.exit(1);
  }
}
