// Turns the frame buffer Xvfb writes with -fbdir (an XWD image, 24-bit colour
// in 32-bit pixels) into a PNG, cut to a rectangle. Enough for screenshots of
// our own window without an image tool on the machine.
import { readFileSync, writeFileSync } from 'node:fs';
import { deflateSync } from 'node:zlib';

function crcTable() {
  const t = new Uint32Array(256);
  for (let n = 0; n < 256; n++) {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    t[n] = c >>> 0;
  }
  return t;
}
const table = crcTable();
function crc32(buf) {
  let c = 0xffffffff;
  for (const b of buf) c = table[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const len = Buffer.alloc(4);
  len.writeUInt32BE(data.length);
  const body = Buffer.concat([Buffer.from(type, 'ascii'), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(body));
  return Buffer.concat([len, body, crc]);
}

export function xwdToPng(xwdPath, pngPath, rect) {
  const f = readFileSync(xwdPath);
  const be = f.readUInt32BE(28) === 1; // byte order of the pixels
  const headerSize = f.readUInt32BE(0);
  const width = f.readUInt32BE(16);
  const height = f.readUInt32BE(20);
  const bitsPerPixel = f.readUInt32BE(44);
  const bytesPerLine = f.readUInt32BE(48);
  const colormapEntries = f.readUInt32BE(76);
  if (bitsPerPixel !== 32) throw new Error(`expected 32 bits per pixel, got ${bitsPerPixel}`);
  const start = headerSize + colormapEntries * 12;
  const r = rect ?? { x: 0, y: 0, width, height };
  const x0 = Math.max(0, r.x), y0 = Math.max(0, r.y);
  const w = Math.min(width - x0, r.width), h = Math.min(height - y0, r.height);
  const raw = Buffer.alloc((w * 3 + 1) * h);
  for (let y = 0; y < h; y++) {
    const row = start + (y0 + y) * bytesPerLine;
    const out = y * (w * 3 + 1);
    raw[out] = 0;
    for (let x = 0; x < w; x++) {
      const p = row + (x0 + x) * 4;
      const v = be ? f.readUInt32BE(p) : f.readUInt32LE(p);
      raw[out + 1 + x * 3] = (v >> 16) & 0xff;
      raw[out + 2 + x * 3] = (v >> 8) & 0xff;
      raw[out + 3 + x * 3] = v & 0xff;
    }
  }
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(w, 0);
  ihdr.writeUInt32BE(h, 4);
  ihdr[8] = 8; // bit depth
  ihdr[9] = 2; // truecolour
  writeFileSync(
    pngPath,
    Buffer.concat([
      Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
      chunk('IHDR', ihdr),
      chunk('IDAT', deflateSync(raw)),
      chunk('IEND', Buffer.alloc(0)),
    ]),
  );
}
