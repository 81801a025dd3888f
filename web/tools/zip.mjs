// Writes a folder as a zip file whose bytes depend only on the files' names and contents and on
// the date given: entries sorted by name, every entry with that date (UTC) and fixed permissions.
//   usage: node zip.mjs ZIPFILE FOLDER PREFIX EPOCH_SECONDS
// The entries are PREFIX/ followed by the folder's files and sub-folders.

import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { deflateRawSync } from 'node:zlib';

const kCrcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let crc = 0xffffffff;
  for (const byte of bytes) crc = kCrcTable[(crc ^ byte) & 0xff] ^ (crc >>> 8);
  return (crc ^ 0xffffffff) >>> 0;
}

// The entries under `folder`: sub-folders end in a slash; every name in byte order.
function entries(folder, prefix) {
  const list = [{ name: `${prefix}/` }];
  for (const entry of readdirSync(folder, { withFileTypes: true })) {
    const path = join(folder, entry.name);
    const name = `${prefix}/${entry.name}`;
    if (entry.isDirectory()) list.push(...entries(path, name));
    else list.push({ name, data: readFileSync(path) });
  }
  return list;
}

function writeZip(file, folder, prefix, epoch) {
  const date = new Date(epoch * 1000);
  const dosTime = (date.getUTCHours() << 11) | (date.getUTCMinutes() << 5) | (date.getUTCSeconds() >> 1);
  const dosDate = ((date.getUTCFullYear() - 1980) << 9) | ((date.getUTCMonth() + 1) << 5) | date.getUTCDate();
  const list = entries(folder, prefix).sort((a, b) => Buffer.compare(Buffer.from(a.name), Buffer.from(b.name)));

  const parts = [];
  const central = [];
  let offset = 0;
  for (const { name, data } of list) {
    const nameBytes = Buffer.from(name);
    const isFolder = data === undefined;
    const raw = isFolder ? Buffer.alloc(0) : data;
    const packed = isFolder ? raw : deflateRawSync(raw, { level: 9 });
    const method = isFolder ? 0 : 8;
    const crc = crc32(raw);
    const header = Buffer.alloc(30);
    header.writeUInt32LE(0x04034b50, 0);
    header.writeUInt16LE(20, 4);  // version needed: 2.0
    header.writeUInt16LE(0x0800, 6);  // names in UTF-8
    header.writeUInt16LE(method, 8);
    header.writeUInt16LE(dosTime, 10);
    header.writeUInt16LE(dosDate, 12);
    header.writeUInt32LE(crc, 14);
    header.writeUInt32LE(packed.length, 18);
    header.writeUInt32LE(raw.length, 22);
    header.writeUInt16LE(nameBytes.length, 26);
    header.writeUInt16LE(0, 28);
    parts.push(header, nameBytes, packed);

    const entry = Buffer.alloc(46);
    entry.writeUInt32LE(0x02014b50, 0);
    entry.writeUInt16LE((3 << 8) | 20, 4);  // made on Unix, zip 2.0
    entry.writeUInt16LE(20, 6);
    entry.writeUInt16LE(0x0800, 8);
    entry.writeUInt16LE(method, 10);
    entry.writeUInt16LE(dosTime, 12);
    entry.writeUInt16LE(dosDate, 14);
    entry.writeUInt32LE(crc, 16);
    entry.writeUInt32LE(packed.length, 20);
    entry.writeUInt32LE(raw.length, 24);
    entry.writeUInt16LE(nameBytes.length, 28);
    // Unix permissions in the high half: rwxr-xr-x folders, rw-r--r-- files.
    entry.writeUInt32LE(((isFolder ? 0o40755 : 0o100644) << 16 | (isFolder ? 0x10 : 0)) >>> 0, 38);
    entry.writeUInt32LE(offset, 42);
    central.push(entry, nameBytes);
    offset += header.length + nameBytes.length + packed.length;
  }
  const centralSize = central.reduce((sum, part) => sum + part.length, 0);
  const end = Buffer.alloc(22);
  end.writeUInt32LE(0x06054b50, 0);
  end.writeUInt16LE(list.length, 8);
  end.writeUInt16LE(list.length, 10);
  end.writeUInt32LE(centralSize, 12);
  end.writeUInt32LE(offset, 16);
  writeFileSync(file, Buffer.concat([...parts, ...central, end]));
}

const [file, folder, prefix, epoch] = process.argv.slice(2);
if (!file || !folder || !prefix || !/^\d+$/.test(epoch ?? '')) {
  console.error('usage: node zip.mjs ZIPFILE FOLDER PREFIX EPOCH_SECONDS');
  process.exit(2);
}
writeZip(file, folder, prefix, Number(epoch));
